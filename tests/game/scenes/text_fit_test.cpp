#include "tests/game/scenes/desk.hpp"
#include "tests/game/scenes/screens.hpp"

#include "app/desktop_game.hpp"
#include "engine/ui/text.hpp"
#include "game/data/app_names.hpp"
#include "game/play/buttons.hpp"
#include "game/popups/inconsistencies_popup.hpp"
#include "game/popups/instructions_popup.hpp"
#include "game/popups/notification_popup.hpp"
#include "game/progress/settings.hpp"
#include "game/scenes/canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace game;

namespace {

constexpr int kLevels = 7;
// In pixels of the full-size canvas, where one pixel is one canvas unit.
constexpr int kSmallestValue = 28;
constexpr int kSmallestLabel = 20;
constexpr int kSmallestPopupLine = 28;
// Capitals at least 36 tall: 0.73 of the font size.
constexpr int kSmallestFolderLabel = 50;

std::string pathOf(const engine::View& view)
{
    return view.parent() ? pathOf(*view.parent()) + "/" + view.name() : view.name();
}

void eachText(engine::View& view, const std::function<void(engine::View&)>& visit)
{
    if (const auto* text = view.get<engine::Text>(); text && !text->text.empty())
        visit(view);
    for (auto& child : view.children())
        eachText(*child, visit);
}

// The desk drawn offscreen at the canvas's own size, so that the fonts lay
// every text out exactly as a player's screen shows it.
class TextFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_backend = engine::SdlBackend::open(
            desktop::Game::offscreen(static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)));
        ASSERT_TRUE(m_backend);
        m_app = std::make_unique<engine::App>(*m_backend);
        startGame(*m_app, game::testing::content(), kDeskScene);
        step(3);
    }

    void TearDown() override { ReadingComfort::apply({}); }

    void step(int frames) { driver().step(frames); }

    void startLevel(int level)
    {
        engine::FrameDriver frames = driver();
        ASSERT_TRUE(GameManager::instance->restartLevel(level, frames));
        step(1);
    }

    engine::FrameDriver driver() { return {*m_app, m_clock}; }

    // Fails on a text of the view's tree that is cut, smaller than `smallest`
    // or drawn in another font than the one the reading settings choose.
    void expectWhole(engine::View& root, int smallest)
    {
        eachText(root, [&](engine::View& view) {
            std::optional<engine::TextFit> fit = m_backend->textFit(view);
            const std::string& text = engine::testing::componentOf<engine::Text>(&view).text;
            ASSERT_TRUE(fit) << pathOf(view);
            ++m_checked;
            EXPECT_FALSE(fit->cut) << pathOf(view) << ": \"" << text << "\" is cut";
            const std::string& font = engine::testing::componentOf<engine::Text>(&view).shownFont();
            EXPECT_TRUE(m_backend->fontCovers(font, text)) << pathOf(view) << ": \"" << text << "\" is not in " << font;
            const int floor = view.name().starts_with("Label_") ? std::min(kSmallestLabel, smallest) : smallest;
            if (m_checkSmallest) {
                EXPECT_GE(fit->pixelSize, floor) << pathOf(view) << ": \"" << text << "\"";
            }
        });
    }

    // Every page of the popup, from its first, filled by `fill`.
    template<typename P>
    void expectPagesWhole(P& popup, const std::function<void()>& fill)
    {
        firstPage(popup, fill);
        expectLaterPagesWhole(popup);
    }

    // The popup emptied, filled by `fill` and turned to its first page.
    template<typename P>
    static void firstPage(P& popup, const std::function<void()>& fill)
    {
        popup.DestroyPopupStringsAndViews();
        popup._firstTime = true;
        fill();
        popup.NextPage();
    }

    // Fails when two lines of the page shown, its sentences and strings, are drawn at different sizes.
    template<typename P>
    void expectOneLineSize(P& popup)
    {
        std::optional<int> pageSize;
        for (const auto& ref : popup.popupViews) {
            const engine::Text& line = engine::testing::componentOf<engine::Text>(ref.get());
            const engine::View& view = *line.view();
            if (view.name().starts_with("Title"))
                continue;
            std::optional<engine::TextFit> fit = m_backend->textFit(view);
            ASSERT_TRUE(fit) << pathOf(view);
            if (!pageSize)
                pageSize = fit->pixelSize;
            EXPECT_EQ(fit->pixelSize, *pageSize)
                << pathOf(view) << ": \"" << line.text << "\" beside lines of " << *pageSize;
        }
    }

    // The page shown and every page after it.
    template<typename P>
    void expectLaterPagesWhole(P& popup)
    {
        for (int page = 0; page < 10; ++page) {
            expectWhole(*popup.view(), kSmallestPopupLine);
            expectOneLineSize(popup);
            engine::View* next = popup._nextPopupPageButton.get();
            if (!next || !next->activeSelf())
                return;
            popup.NextPage();
        }
        ADD_FAILURE() << "the popup pages on and on";
    }

    void expectEveryPopupWhole();

    template<typename P>
    void expectPagesOnPanel(P& popup, const char* closeButton, const std::function<void()>& showFirstPage);

    engine::ManualClock m_clock;
    engine::ScopedClock m_scopedClock {m_clock};
    engine::testing::TempDataDir m_dataDir;
    engine::ScopedToday m_today {engine::Date(2026, 12, 23)};
    engine::LogCapture m_log;
    std::unique_ptr<engine::SdlBackend> m_backend;
    std::unique_ptr<engine::App> m_app;
    int m_checked = 0;
    // Off where the player chose a larger text or another font, which may shrink where it must.
    bool m_checkSmallest = true;
};

}

// The popups of every level, each page.
void TextFit::expectEveryPopupWhole()
{
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        startLevel(level);
        for (const auto& ref : GameManager::instance->_allFolders) {
            engine::View& folder = *ref.get();
            auto& instructions = engine::testing::componentOf<InstructionsPopup>(folder.find("Popups/Instructions"));
            expectPagesWhole(instructions, [&] { instructions.GenerateStrings(); });
            auto& report = engine::testing::componentOf<InconsistenciesPopup>(folder.find("Popups/Report"));
            for (auto button : {Buttons::BUTTON::ACCEPTBUTTON, Buttons::BUTTON::REJECTBUTTON})
                expectPagesWhole(report, [&] { report.GenerateStrings(button); });
            if (!m_checkSmallest)
                expectWhole(*folder.find("Documents/Opened"), 1);
        }
        NotificationPopup& notification = *NotificationPopup::instance.get();
        notification.GenerateNotification(level - 1);
        expectLaterPagesWhole(notification);
    }
}

std::string nameOf(const ::testing::TestParamInfo<Settings>& info)
{
    static constexpr const char* kSizes[] = {"NormalSize", "LargeSize", "VeryLargeSize"};
    const Settings& settings = info.param;
    return std::string(kSizes[static_cast<int>(settings.textSize)]) + (settings.readingFont ? "ReadingFont" : "OwnFont")
        + (settings.highContrast ? "HighContrast" : "");
}

class PopupPages
    : public TextFit
    , public ::testing::WithParamInterface<Settings> { };

// Each page's lines keep one size in every text setting; the smallest sizes
// hold in the default one, where nothing needs to shrink past them.
TEST_P(PopupPages, EachPageKeepsOneLineSizeAndEveryTextShowsWhole)
{
    m_checkSmallest = GetParam() == Settings {};
    ReadingComfort::apply(GetParam());
    expectEveryPopupWhole();
    EXPECT_GT(m_checked, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    EveryTextSetting, PopupPages, ::testing::ValuesIn(game::testing::everyReadingSetting()), nameOf);

// Every word printed on a paper document and every value the writers fill
// shows whole on every folder's desk, opened and closed.
TEST_F(TextFit, EveryPaperDocumentShowsWhole)
{
    for (int level = 2; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        startLevel(level);
        for (const auto& ref : GameManager::instance->_allFolders) {
            for (const char* layer : {"Documents/Closed", "Documents/Opened"}) {
                for (const auto& document : ref.get()->find(layer)->children()) {
                    // Level 1's residence permit, laid out again in level 5, is one of level 1's documents.
                    const std::string& name = document->name();
                    if (name != "ResidencePermitClosed" && name != "ResidencePermitOpened")
                        expectWhole(*document, kSmallestValue);
                }
            }
        }
    }
    EXPECT_GT(m_checked, 2000);
}

// The entry documents' fields and labels, and every level's folder label on
// the closed folder and on the desk.
TEST_F(TextFit, EveryEntryDocumentAndFolderLabelShowsWhole)
{
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        startLevel(level);
        for (const auto& ref : GameManager::instance->_allFolders) {
            if (level == 1)
                expectWhole(*ref->find("Documents"), kSmallestValue);
            expectWhole(*ref->find("Buttons/ClosedFolder"), kSmallestFolderLabel);
            expectWhole(*ref->find("Buttons/DecisionButtons"), kSmallestValue);
        }
    }
    EXPECT_GT(m_checked, 250);
}

namespace {

// Where a popup's title may be drawn: on its header band, right of the
// emblem, left of the close button and above the band's gold edge.
engine::Rect titleBand(const engine::View& header, const engine::View& close)
{
    const engine::Rect band = engine::testing::worldRect(header);
    const float left = band.x + 0.1f * band.width;
    const float right = engine::testing::worldRect(close).x - 8.0f;
    return {left, band.y + 0.1f * band.height, right - left, 0.9f * band.height};
}

}

// Every page of the popup, from the first one `showFirstPage` shows: every
// line is drawn in the font the settings choose, the title keeps to its
// band, the lines below it lie under the band and on the panel.
template<typename P>
void TextFit::expectPagesOnPanel(P& popup, const char* closeButton, const std::function<void()>& showFirstPage)
{
    showFirstPage();
    const engine::View& header = *popup._firstPageHeader.get();
    const engine::Rect band = engine::testing::worldRect(header);
    const engine::Rect panel = engine::testing::worldRect(*popup.view());
    const engine::Rect title = titleBand(header, *popup.view()->find(closeButton));
    for (int page = 0; page < 10; ++page) {
        for (const auto& ref : popup.popupViews) {
            const engine::View& line = *ref.get();
            const engine::Rect ink = game::testing::inkOf(*m_backend, line);
            const engine::Text& text = *line.get<engine::Text>();
            const std::string shown = line.name() + " \"" + text.text + "\" drawn at " + game::testing::shownRect(ink);
            EXPECT_TRUE(m_backend->fontCovers(text.shownFont(), text.text)) << shown << ", not in " << text.shownFont();
            if (line.name().starts_with("Title")) {
                EXPECT_TRUE(game::testing::inside(ink, title, {0, 0}))
                    << shown << " out of " << game::testing::shownRect(title);
                continue;
            }
            EXPECT_TRUE(game::testing::inside(ink, panel, {45, 0}))
                << shown << " off " << game::testing::shownRect(panel);
            if (header.activeInHierarchy()) {
                EXPECT_LE(ink.y + ink.height, band.y) << shown << " on the band " << game::testing::shownRect(band);
            }
        }
        engine::View* next = popup._nextPopupPageButton.get();
        if (!next || !next->activeSelf())
            return;
        popup.NextPage();
    }
    ADD_FAILURE() << "the popup pages on and on";
}

TEST_F(TextFit, InEveryReadingSettingPopupTitlesKeepToTheirBandAndLinesToThePanel)
{
    for (int level = 1; level <= kLevels; ++level) {
        startLevel(level);
        engine::View& folder = *GameManager::instance->_allFolders.front().get();
        auto& instructions = engine::testing::componentOf<InstructionsPopup>(folder.find("Popups/Instructions"));
        auto& report = engine::testing::componentOf<InconsistenciesPopup>(folder.find("Popups/Report"));
        NotificationPopup& notification = *NotificationPopup::instance.get();
        for (const Settings& settings : game::testing::everyReadingSetting()) {
            SCOPED_TRACE("level " + std::to_string(level) + " in " + SettingsFile::encode(settings));
            ReadingComfort::apply(settings);
            expectPagesOnPanel(
                instructions, "Close", [&] { firstPage(instructions, [&] { instructions.GenerateStrings(); }); });
            for (auto button : {Buttons::BUTTON::ACCEPTBUTTON, Buttons::BUTTON::REJECTBUTTON})
                expectPagesOnPanel(
                    report, "Close", [&] { firstPage(report, [&] { report.GenerateStrings(button); }); });
            expectPagesOnPanel(
                notification, "CloseNotificationButton", [&] { notification.GenerateNotification(level - 1); });
        }
    }
    ReadingComfort::apply({});
}
