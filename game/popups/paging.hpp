#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/tree.hpp"
#include "engine/core/view.hpp"
#include "engine/ui/text.hpp"
#include "game/model/page_limits.hpp"
#include "game/model/verdict.hpp"

#include <string>
#include <utility>

// The page building that Popup and MasterPopup share. The two keep the same
// field names, so each step is written once here over either of them.
namespace game::paging {

inline constexpr int kLineStep = 75;
inline constexpr int kTextLayer = 10;
// A text too long for its line shrinks down to this size, then wraps.
inline constexpr int kSmallestFontSize = 40;
// The fit group of a page's sentences and strings: where one shrinks, all
// do, so the page reads as one block. The title keeps its own size.
inline constexpr int kPageLinesGroup = 1;
inline constexpr float kLeft = 50.0f;
inline constexpr float kIndentedLeft = 130.0f;
// The title's left edge, clear of the band's emblem; the title ends as far from the close button.
inline constexpr float kTitleLeft = 70.0f;
// The text views are drawn at half their units, so that their fonts stay sharp.
inline constexpr float kTextScale = 0.5f;
inline constexpr engine::Color kDarkGrey {0.1960784f, 0.1960784f, 0.1960784f, 1.0f};
inline constexpr engine::Color kWhite {1.0f, 1.0f, 1.0f, 1.0f};

// What differs between the popups' pages.
struct Style {
    engine::Color color;
    engine::Vec2 stringSize;
    // Follows "Title", "Start" and "End" in the names of those views.
    std::string textForm;
};

inline void setActive(const engine::Ref<engine::View>& view, bool active)
{
    if (engine::View* target = view.get())
        target->setActive(active);
}

// Vertical positions are whole numbers; they become floats only here.
inline void place(engine::View& view, float x, int y, engine::Vec2 size)
{
    view.setLocalPosition({x, static_cast<float>(y)});
    view.setSize(size);
}

template<typename P>
void loadFonts()
{
    P::arial = engine::Text::kBuiltinFont;
    P::blkchcry = "BLKCHCRY";
    P::passport_Mono_Bold = "Passport_Mono_Bold";
    P::passport_Bold = "Passport Bold";
}

template<typename P>
void setUp(P& popup)
{
    loadFonts<P>();
    popup.popupStringList = {};
    popup.popupViews = {};
}

template<typename P>
void destroyViews(P& popup)
{
    for (const engine::Ref<engine::View>& view : popup.popupViews) {
        if (engine::View* live = view.get())
            engine::destroy(live);
    }
    popup.popupViews = {};
}

template<typename P>
void reset(P& popup)
{
    popup.popupAllStringViewsCounter = 0;
    popup.popupStringList = {};
    popup._debugMessage.clear();
    destroyViews(popup);
}

// A text view in the common style, top-left anchored, owned by the popup.
template<typename P>
engine::View* textView(P& popup, std::string title, const std::string& content)
{
    engine::View* view = popup.view()->addChild(std::move(title));
    view->setLayer(kTextLayer);
    view->template add<engine::Text>([&](engine::Text& text) {
        text.text = content;
        text.font = P::passport_Mono_Bold;
        text.fontSize = 75;
        text.minFontSize = kSmallestFontSize;
        text.color = popup.pageStyle().color;
        text.alignment = engine::TextAlignment::MiddleLeft;
        text.lineSpacing = 1.4f;
        text.fitGroup = kPageLinesGroup;
    });
    view->setRotation(0.0f);
    view->setLocalScale({kTextScale, kTextScale});
    view->setAnchorMin({0.0f, 1.0f});
    view->setAnchorMax({0.0f, 1.0f});
    view->setPivot({0.0f, 1.0f});
    popup.popupViews.emplace_back(view);
    return view;
}

template<typename P>
engine::View* titleView(P& popup)
{
    engine::View* view = textView(popup, "Title" + popup.pageStyle().textForm, popup._title);
    auto* text = view->template get<engine::Text>();
    text->font = P::passport_Bold;
    text->alignment = engine::TextAlignment::MiddleCenter;
    text->fontSize = 65;
    // On one line, shrinking where it must: two would reach the band's edges.
    text->wrap = false;
    text->fitGroup = 0;
    place(*view, kTitleLeft, -20, {1032.0f, 238.0f});
    return view;
}

template<typename P>
engine::View* startView(P& popup)
{
    engine::View* view = textView(popup, "Start" + popup.pageStyle().textForm, popup._startMessage);
    // Below the header band and its gold edge.
    place(*view, kLeft, -162, {1100.0f, 238.0f});
    return view;
}

// The closing sentence below the strings of its page.
template<typename P>
engine::View* endView(P& popup, bool firstTime)
{
    engine::View* view = textView(popup, "End" + popup.pageStyle().textForm, popup._endMessage);
    const int top = firstTime ? -310 : -40;
    place(*view, kLeft, top - kLineStep * popup.popupAllStringViewsCounter, {1100.0f, 235.0f});
    return view;
}

// Entries [i, j) as string views. The list's end also bounds j, so a page
// asked for past the last one shows its closing sentence alone.
template<typename P>
void stringViews(P& popup, int i, int j)
{
    const int count = static_cast<int>(popup.popupStringList.size());
    for (int x = i; x < j && x < count; ++x) {
        const int c = popup.popupAllStringViewsCounter;
        const auto& [content, kind] = popup.popupStringList[static_cast<std::size_t>(x)];
        engine::View* view = textView(popup, "inconsistency " + std::to_string(c + 1), content);
        const float left = kind == P::STRING_TYPE::SECONDARY ? kIndentedLeft : kLeft;
        // First-page strings start below the opening sentence, later ones at the top.
        const int top = x < kFirstPageStrings ? -290 : -40;
        // An indented string ends where the others do, on the panel.
        const engine::Vec2 size = popup.pageStyle().stringSize - engine::Vec2 {(left - kLeft) / kTextScale, 0.0f};
        place(*view, left, top - kLineStep * c, size);
        popup.popupAllStringViewsCounter = c + 1;
    }
    popup.view()->setActive(true);
}

template<typename P>
void firstPage(P& popup, int n)
{
    setActive(popup._firstPageHeader, true);
    titleView(popup);
    startView(popup);
    popup.popupSinglePageStringsCounter = 0;
    if (n / kFirstPageStrings > 0) {
        popup.GenerateTextViews(0, popup.STRINGS_PER_PAGE);
        setActive(popup._nextPopupPageButton, true);
    } else {
        popup.GenerateTextViews(0, n);
        endView(popup, true);
        setActive(popup._nextPopupPageButton, false);
    }
    popup._firstTime = false;
}

template<typename P>
void laterPage(P& popup, int n)
{
    setActive(popup._firstPageHeader, false);
    const int k = popup.popupSinglePageStringsCounter;
    const int first = kFirstPageStrings + kLaterPageStrings * k;
    if (k < (n - kFirstPageStrings) / kLaterPageStrings) {
        popup.GenerateTextViews(first, first + kLaterPageStrings);
        setActive(popup._nextPopupPageButton, true);
    } else {
        popup.GenerateTextViews(first, first + (n - kFirstPageStrings) % kLaterPageStrings);
        endView(popup, false);
        setActive(popup._nextPopupPageButton, false);
    }
    popup.popupSinglePageStringsCounter = k + 1;
}

template<typename P>
void nextPage(P& popup)
{
    popup.popupAllStringViewsCounter = 0;
    destroyViews(popup);
    const int n = static_cast<int>(popup.popupStringList.size());
    if (popup._firstTime)
        firstPage(popup, n);
    else
        laterPage(popup, n);
}

// The operations of a paged popup P, mixed into it beside its component
// base. The overridable ones come first, in their slot order.
template<typename P>
class Pages {
public:
    virtual ~Pages() = default;

    // Both fill popupStringList; they do nothing here.
    virtual void GenerateStrings(FolderDecision) { }
    virtual void GenerateStrings() { }
    virtual void GenerateTextViews(int i, int j) { stringViews(self(), i, j); }
    // Leaves _firstTime and the page counter: a caller reusing the popup sets _firstTime itself.
    virtual void DestroyPopupStringsAndViews() { reset(self()); }

    engine::View* GenerateTextView(std::string title, const std::string& content)
    {
        return textView(self(), std::move(title), content);
    }
    engine::View* GenerateTitleTextView() { return titleView(self()); }
    engine::View* GenerateStartTextView() { return startView(self()); }
    engine::View* GenerateEndTextView(bool firstTime) { return endView(self(), firstTime); }
    // The first page while _firstTime, otherwise the next later page.
    void NextPage() { nextPage(self()); }

private:
    P& self() { return static_cast<P&>(*this); }
};

}
