/*
 * Checks how a popup spreads its strings over pages, hides on a tap and styles its texts.
 * PopupScene builds a canvas with a ListPopup and feeds it numbered lines; opening it generates
 * the strings, and each NextPage call then lays out one page. The expected texts are worked out
 * apart from the popup, from the same line and kindOf helpers that feed it, and compared with what
 * shownTexts reads from the panel. A harness step follows the popup calls before the views are
 * read. A second fixture, onePage, builds one page of each popup kind to compare fonts, sizes and
 * colours.
 */
#include "tests/game/popups/popup_fixture.hpp"

#include "engine/core/app.hpp"
#include "game/popups/inconsistencies_popup.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace game;
using namespace game::testing;
using engine::testing::Harness;
using engine::View;
using STRING_TYPE = Popup::STRING_TYPE;

namespace {

// The number is the zero-based place in the whole list, so it tells strings apart across pages,
// where the view names start again from 1.
std::string line(int index)
{
    return "ligne " + std::to_string(index);
}

// Every third line is an indented sub-line.
STRING_TYPE kindOf(int index)
{
    return index % 3 == 2 ? STRING_TYPE::SECONDARY : STRING_TYPE::PRIMARY;
}

// A canvas with a popup on a folder: its buttons and documents beside it,
// its next-page button in its bottom corner.
struct PopupScene {
    // Members are destroyed in reverse order, so the reference to the popup goes before the
    // harness that runs its scene.
    Harness harness;
    engine::Ref<ListPopup> popup;

    // The scene callback keeps this and runs inside start(0), so popup is set once the constructor
    // returns. A PopupScene must stay where it was built, since the callback holds its address.
    explicit PopupScene(int count)
    {
        harness.app().registerScene(0, [this, count](engine::Scene& scene) {
            addSoundManager(scene);
            View* canvas = scene.addRoot("Canvas");
            canvas->setSize(engine::testing::kCanvasSize);
            View* buttons = addArea(canvas, "Buttons", {0, -800}, {200, 100});
            View* documents = addArea(canvas, "Documents", {0, 800}, {200, 100});
            View* panel = addArea(canvas, "Popup", {-500, 700}, {1000, 1400});
            // With the pivot at the top left, the position {-500, 700} names that corner, and a
            // size of 1000 by 1400 reaches down to {500, -700}. The expected text positions count
            // down from the same corner, hence their negative y.
            panel->setPivot({0, 1});
            View* next = addArea(panel, "Next", {900, -1300}, {100, 100});
            popup = panel->add<ListPopup>([&](ListPopup& p) {
                p._nextPopupPageButton = next;
                p._buttons = buttons;
                p._documents = documents;
                p._title = "Titre";
                p._startMessage = "Début";
                p._endMessage = "Fin";
                for (int i = 0; i < count; ++i)
                    p.lines.emplace_back(line(i), kindOf(i));
            });
        });
        harness.app().start(0);
        harness.step();
    }

    View* panel() { return harness.view("Canvas/Popup"); }
    View* next() { return harness.view("Canvas/Popup/Next"); }

    // As a caller shows a popup from its beginning.
    void open()
    {
        popup->DestroyPopupStringsAndViews();
        // The reset leaves _firstTime as it was, and it is false once pages have been shown.
        // Without this line a reopened popup would not start over with its title and opening
        // sentence.
        popup->_firstTime = true;
        // The strings come from lines and must exist before NextPage lays them out; the reset
        // above has just emptied the list.
        popup->GenerateStrings();
        popup->NextPage();
        harness.step();
    }

    void nextPage()
    {
        popup->NextPage();
        harness.step();
    }
};

// The string views of one page: `count` lines from `first`, numbered from 1 on the page.
std::vector<std::string> strings(int first, int count, int top)
{
    std::vector<std::string> out;
    for (int c = 0; c < count; ++c) {
        // The kind follows the place in the whole list, not on the page: on a second page starting
        // at string 6, the indented lines are its third and sixth, strings 8 and 11.
        int x = kindOf(first + c) == STRING_TYPE::SECONDARY ? 130 : 50;
        out.push_back("inconsistency " + std::to_string(c + 1) + " (" + std::to_string(x) + ", "
            + std::to_string(top - 75 * c) + ") " + line(first + c));
    }
    return out;
}

// What one page must show: count strings from the zero-based index first, then the closing
// sentence at height endY. An empty endY means that the page has no closing sentence because more
// pages follow.
struct Page {
    int first;
    int count;
    std::optional<int> endY;
    bool nextActive;
};

// A number of strings and the pages they must fill, in the order NextPage shows them.
struct PagingCase {
    int strings;
    std::vector<Page> pages;
};

// Gives the texts in the order of the panel's views: title and opening sentence on the first page,
// then the strings, then the closing sentence if the page has one.
std::vector<std::string> expectedTexts(const Page& page, bool firstPage)
{
    std::vector<std::string> out;
    if (firstPage) {
        out.push_back("TitlePopup (ListPopup) (70, -20) Titre");
        out.push_back("StartPopup (ListPopup) (50, -162) Début");
    }
    // The title and opening sentence push the first string down to -290; a later page starts at
    // -40. Lines are 75 apart, so the third string of the first page sits at -290 - 150 = -440.
    for (std::string& s : strings(page.first, page.count, firstPage ? -290 : -40))
        out.push_back(std::move(s));
    if (page.endY)
        out.push_back("EndPopup (ListPopup) (50, " + std::to_string(*page.endY) + ") Fin");
    return out;
}

class Paging : public ::testing::TestWithParam<PagingCase> { };

}

TEST_P(Paging, ShowsEachPageWithItsViewsAndTheNextButtonWhileStringsRemain)
{
    const PagingCase& c = GetParam();
    PopupScene s(c.strings);
    s.open();
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        // open has already shown the first page, so asking again here would skip it.
        if (p > 0)
            s.nextPage();
        EXPECT_EQ(shownTexts(*s.panel()), expectedTexts(c.pages[p], p == 0));
        EXPECT_EQ(s.next()->activeSelf(), c.pages[p].nextActive);
        EXPECT_TRUE(s.panel()->activeSelf());
        // Despite its name, the counter holds the zero-based number of the page shown: 0 after
        // opening, 1 after one more page.
        EXPECT_EQ(s.popup->popupSinglePageStringsCounter, static_cast<int>(p));
    }
}

// The first page holds six strings and a later one ten. A full page leaves no room for the closing
// sentence, so 6 strings need a second page with that sentence alone, and 16 need a third. The
// sentence stands at -310 - 75 * n on the first page and -40 - 75 * n on a later one: five strings
// give -685, one string on a second page gives -115.
INSTANTIATE_TEST_SUITE_P(Popup, Paging,
    ::testing::Values(
        PagingCase {0, {{0, 0, -310, false}}},
        PagingCase {5, {{0, 5, -685, false}}},
        PagingCase {6, {{0, 6, std::nullopt, true}, {6, 0, -40, false}}},
        PagingCase {7, {{0, 6, std::nullopt, true}, {6, 1, -115, false}}},
        PagingCase {16, {{0, 6, std::nullopt, true}, {6, 10, std::nullopt, true}, {16, 0, -40, false}}},
        PagingCase {17, {{0, 6, std::nullopt, true}, {6, 10, std::nullopt, true}, {16, 1, -115, false}}}),
    [](const auto& test) { return std::to_string(test.param.strings) + "Strings"; });

TEST(Popup, FiveStringsSpanTheFirstPageFromBelowTheOpeningSentence)
{
    PopupScene s(5);
    s.open();
    auto texts = shownTexts(*s.panel());
    // Title, opening sentence, five strings and closing sentence make eight; the assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[2], "inconsistency 1 (50, -290) ligne 0");
    EXPECT_EQ(texts[4], "inconsistency 3 (130, -440) ligne 2");
    EXPECT_EQ(texts[6], "inconsistency 5 (50, -590) ligne 4");
    EXPECT_EQ(texts[7], "EndPopup (ListPopup) (50, -685) Fin");
}

TEST(Popup, APageAskedForPastTheLastShowsTheClosingSentenceAlone)
{
    PopupScene s(17);
    s.open();
    s.nextPage();
    s.nextPage();
    // The 17 strings fill three pages of 6, 10 and 1, so this call asks for a fourth. It finds no
    // strings left and puts the closing sentence where the first line would stand.
    s.nextPage();
    EXPECT_EQ(shownTexts(*s.panel()), std::vector<std::string> {"EndPopup (ListPopup) (50, -40) Fin"});
    EXPECT_FALSE(s.next()->activeSelf());
}

TEST(Popup, ResetEmptiesTheListsAndTheDebugMessageButKeepsThePageCounters)
{
    PopupScene s(7);
    s.open();
    s.nextPage();
    s.popup->_debugMessage = "raisons";
    s.popup->DestroyPopupStringsAndViews();
    s.harness.step();
    EXPECT_TRUE(s.popup->popupStringList.empty());
    EXPECT_TRUE(s.popup->popupViews.empty());
    EXPECT_EQ(s.popup->popupAllStringViewsCounter, 0);
    EXPECT_EQ(s.popup->_debugMessage, "");
    // The reset does not bring back the first-page state; whoever reopens the popup has to set
    // _firstTime, as open does.
    EXPECT_FALSE(s.popup->_firstTime);
    // One page after the first leaves the counter at 1, and the reset keeps it there.
    EXPECT_EQ(s.popup->popupSinglePageStringsCounter, 1);
    EXPECT_TRUE(shownTexts(*s.panel()).empty());
    // The reset takes away the text views but must spare the next button, which is a child of the
    // same panel and is needed again for the next opening.
    ASSERT_EQ(s.panel()->childCount(), 1u);
    EXPECT_EQ(s.panel()->child(0), s.next());
}

TEST(Popup, ReopeningFromTheFirstPageStartsOverWithoutTheOldViews)
{
    PopupScene s(17);
    s.open();
    s.nextPage();
    // Opened again from the second page, with the views of that page still in place.
    s.open();
    EXPECT_EQ(shownTexts(*s.panel()), expectedTexts({0, 6, std::nullopt, true}, true));
    // The reset alone keeps this counter, so its return to 0 comes from showing the first page
    // again.
    EXPECT_EQ(s.popup->popupSinglePageStringsCounter, 0);
}

TEST(Popup, TappingItHidesItAndShowsTheFolderAgain)
{
    PopupScene s(3);
    // Both areas are hidden first, so that finding them active after the tap proves that the popup
    // showed them.
    s.harness.view("Canvas/Buttons")->setActive(false);
    s.harness.view("Canvas/Documents")->setActive(false);
    s.open();
    s.harness.tap("Canvas/Popup");
    EXPECT_FALSE(s.panel()->activeSelf());
    EXPECT_TRUE(s.harness.view("Canvas/Buttons")->activeSelf());
    EXPECT_TRUE(s.harness.view("Canvas/Documents")->activeSelf());
    EXPECT_EQ(soundsPlayed(s.harness), std::vector<std::string> {"CloseDocument"});
    // Hiding is not a reset: the three strings stay, and so do the six views, made of title,
    // opening sentence, three strings and closing sentence.
    EXPECT_EQ(s.popup->popupStringList.size(), 3u);
    EXPECT_EQ(shownTexts(*s.panel()).size(), 6u);
}

TEST(MasterPopup, TappingItOnlyHidesIt)
{
    Harness harness;
    harness.app().registerScene(0, [](engine::Scene& scene) {
        addSoundManager(scene);
        View* canvas = scene.addRoot("Canvas");
        addArea(canvas, "Popup", {0, 0}, {1000, 1400})->add<ListMasterPopup>();
    });
    harness.app().start(0);
    harness.step();
    auto* popup = harness.view("Canvas/Popup")->get<ListMasterPopup>();
    // The lines are given after the scene has started; they count from the next GenerateStrings
    // call on.
    popup->lines = {{"a", MasterPopup::STRING_TYPE::PRIMARY}, {"b", MasterPopup::STRING_TYPE::SECONDARY}};
    popup->GenerateStrings();
    popup->NextPage();
    harness.step();
    // No title or messages were set, so those three texts end in an empty string after the space.
    // The closing sentence follows the same rule as in the other popup: -310 - 75 * 2 = -460.
    EXPECT_EQ(shownTexts(*harness.view("Canvas/Popup")),
        (std::vector<std::string> {"TitlePopup (ListMasterPopup) (70, -20) ",
            "StartPopup (ListMasterPopup) (50, -162) ", "inconsistency 1 (50, -290) a", "inconsistency 2 (130, -365) b",
            "EndPopup (ListMasterPopup) (50, -460) "}));
    harness.tap("Canvas/Popup");
    EXPECT_FALSE(harness.view("Canvas/Popup")->activeSelf());
    EXPECT_EQ(soundsPlayed(harness), std::vector<std::string> {"CloseDocument"});
}

namespace {

// The popup kind to build and the two things that differ between kinds: the text colour and the
// size of a string's view.
struct StyleCase {
    const char* kind;
    engine::Color color;
    engine::Vec2 stringSize;
};

class TextStyle : public ::testing::TestWithParam<StyleCase> { };

// Each grey channel is 50 / 255; the colour is compared exactly, so the digits matter.
const engine::Color kGrey {0.1960784f, 0.1960784f, 0.1960784f, 1.0f};

// One page of each popup kind, with one string, built on a live canvas.
View* onePage(Harness& harness, std::string_view kind)
{
    harness.app().registerScene(0, [kind](engine::Scene& scene) {
        View* panel = scene.addRoot("Canvas")->addChild("Popup");
        if (kind == "Popup")
            panel->add<ListPopup>();
        else if (kind == "MasterPopup")
            panel->add<ListMasterPopup>();
        else
            panel->add<InconsistenciesPopup>();
    });
    harness.app().start(0);
    harness.step();
    View* panel = harness.view("Canvas/Popup");
    // The component found on the panel decides how the page is built. The list is filled directly,
    // without GenerateStrings, so that the page holds exactly one string.
    if (auto* popup = panel->get<Popup>()) {
        popup->popupStringList = {{"x", STRING_TYPE::PRIMARY}};
        popup->NextPage();
    } else {
        auto* master = panel->get<MasterPopup>();
        master->popupStringList = {{"x", MasterPopup::STRING_TYPE::PRIMARY}};
        master->NextPage();
    }
    harness.step();
    return panel;
}

}

TEST_P(TextStyle, TextViewsCarryTheirFontsSizesColoursAndLayout)
{
    const StyleCase& c = GetParam();
    Harness harness;
    View* panel = onePage(harness, c.kind);
    // Title, opening sentence, one string and closing sentence, in that order. No next button is
    // added here, so the child index matches the index into the expected table.
    ASSERT_EQ(panel->childCount(), 4u);
    struct Expected {
        const char* font;
        int fontSize;
        engine::TextAlignment alignment;
        engine::Vec2 size;
        bool wrap;
    };
    // One row per child in view order. The closing sentence is 235 high and the opening one 238,
    // and the title alone is centred and does not wrap.
    const Expected expected[] {
        {"Passport Bold", 65, engine::TextAlignment::MiddleCenter, {1032, 238}, false},
        {"Passport_Mono_Bold", 75, engine::TextAlignment::MiddleLeft, {1100, 238}, true},
        {"Passport_Mono_Bold", 75, engine::TextAlignment::MiddleLeft, c.stringSize, true},
        {"Passport_Mono_Bold", 75, engine::TextAlignment::MiddleLeft, {1100, 235}, true},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(panel->child(i)->name());
        const View* view = panel->child(i);
        const auto* text = view->get<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->font, expected[i].font);
        EXPECT_EQ(text->fontSize, expected[i].fontSize);
        EXPECT_EQ(text->alignment, expected[i].alignment);
        EXPECT_EQ(text->wrap, expected[i].wrap);
        EXPECT_EQ(text->color, c.color);
        EXPECT_FLOAT_EQ(text->lineSpacing, 1.4f);
        EXPECT_EQ(view->rect().size, expected[i].size);
        EXPECT_EQ(view->layer(), 10);
        // At half scale, a view 1100 wide covers 550 units of the panel.
        EXPECT_EQ(view->localScale(), (engine::Vec2 {0.5f, 0.5f}));
        EXPECT_EQ(view->rotation(), 0.0f);
        EXPECT_EQ(view->rect().anchorMin, (engine::Vec2 {0, 1}));
        EXPECT_EQ(view->rect().anchorMax, (engine::Vec2 {0, 1}));
        EXPECT_EQ(view->rect().pivot, (engine::Vec2 {0, 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(Popups, TextStyle,
    ::testing::Values(StyleCase {"Popup", kGrey, {1071, 140}},
        StyleCase {"InconsistenciesPopup", {1, 1, 1, 1}, {1071, 140}},
        StyleCase {"MasterPopup", kGrey, {1070, 140}}),
    [](const auto& test) { return std::string(test.param.kind); });

TEST(Popup, FirstFrameLoadsTheSharedFontNames)
{
    // The names are static and shared by popups, so they are emptied first; otherwise values
    // loaded by an earlier test would let this one pass.
    Popup::arial = Popup::blkchcry = Popup::passport_Mono_Bold = Popup::passport_Bold = "";
    Harness harness;
    onePage(harness, "Popup");
    EXPECT_EQ(Popup::arial, "Arial.ttf");
    EXPECT_EQ(Popup::blkchcry, "BLKCHCRY");
    EXPECT_EQ(Popup::passport_Mono_Bold, "Passport_Mono_Bold");
    EXPECT_EQ(Popup::passport_Bold, "Passport Bold");
}
