/*
 * Checks that an open popup on the desk keeps taps from reaching anything beneath it, and that
 * closing it gives the desk back. The main check lays a grid of points over the canvas and asks
 * the app which view a tap at each point would reach. The remaining tests follow the instructions
 * popup as it is tapped, closed, opened again with the manual button and turned to its next page.
 */
#include "tests/game/scenes/desk.hpp"

#include "engine/core/app.hpp"
#include "game/scenes/canvas.hpp"

#include <gtest/gtest.h>

using namespace game;

using game::testing::Desk;

namespace {

// Climbs from the view through its parents. A view counts as within itself, and a null view is
// within nothing.
bool within(const engine::View* view, const engine::View* ancestor)
{
    for (; view; view = view->parent()) {
        if (view == ancestor)
            return true;
    }
    return false;
}

// Every point of a grid over the canvas, 30 units apart, edges included.
std::vector<engine::Vec2> canvasGrid()
{
    std::vector<engine::Vec2> points;
    // The canvas is centred on the origin, so each axis runs from minus half its size to plus
    // half.
    const engine::Vec2 half = game::kCanvasSize * 0.5f;
    for (float y = -half.y; y <= half.y; y += 30.0f) {
        for (float x = -half.x; x <= half.x; x += 30.0f)
            points.push_back({x, y});
    }
    return points;
}

// Taps anywhere on the canvas reach the open popup, the status line's sound
// switch or nothing at all.
void expectOnlyThePopupTakesTaps(Desk& desk, const engine::View* popup)
{
    // A hidden popup would make the grid check meaningless. A failure here leaves this helper
    // only, and the calling test goes on.
    ASSERT_TRUE(popup->activeInHierarchy());
    int outside = 0;
    for (engine::Vec2 point : canvasGrid()) {
        engine::View* reached = desk.harness.app().tapTarget(point);
        // The sound switch stays live: it lies above every screen, not under the popup.
        const bool allowed = !reached || within(reached, popup) || reached->name() == "Mute";
        // Every stray point is counted, but only the first five are described, to keep a broken
        // popup from flooding the output.
        if (!allowed && ++outside <= 5)
            ADD_FAILURE() << "a tap at (" << point.x << ", " << point.y << ") reaches "
                          << (reached ? reached->name() : std::string("nothing"));
    }
    EXPECT_EQ(outside, 0);
}

}

TEST(PopupPanel, NothingUnderTheFirstFoldersInstructionsTakesATap)
{
    Desk desk;
    expectOnlyThePopupTakesTaps(desk, desk.part(0, "Popups/Instructions"));
}

TEST(PopupPanel, NothingUnderTheReportTakesATapOnAnyPage)
{
    Desk desk;
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
    // Decides against the folder's validity on purpose, since only a wrong answer opens the
    // report.
    desk.decide(0, !desk.valid(0));
    engine::View* report = desk.part(0, "Popups/Report");
    expectOnlyThePopupTakesTaps(desk, report);
    // The next button shows under the report once it is closed.
    desk.harness.tap(desk.part(0, "Popups/Report/Close"));
    EXPECT_FALSE(report->activeInHierarchy());
    EXPECT_TRUE(desk.part(0, "Buttons/Next")->activeInHierarchy());
}

TEST(PopupPanel, ATapOnTheTextKeepsThePopupOpenAndOnlyTheCloseButtonClosesIt)
{
    Desk desk;
    engine::View* instructions = desk.part(0, "Popups/Instructions");
    desk.harness.driver().tap(*instructions);
    EXPECT_TRUE(instructions->activeInHierarchy());
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
    EXPECT_FALSE(instructions->activeInHierarchy());
    EXPECT_EQ(desk.harness.sounds().back().clip, "close_document");
}

TEST(PopupPanel, TheCloseButtonDoesNotLieOverTheManualButton)
{
    Desk desk;
    engine::View* close = desk.part(0, "Popups/Instructions/Close");
    // The position is taken while the popup is still open, then tested once it has closed.
    const engine::Vec2 spot = close->worldCentre();
    desk.harness.tap(close);
    // A second tap where the close button was opens nothing.
    EXPECT_EQ(desk.harness.app().tapTarget(spot), nullptr);
    // The manual button opens the same instructions popup again, and it must shield the desk as it
    // did at the start.
    desk.harness.tap(desk.part(0, "Buttons/Manual"));
    expectOnlyThePopupTakesTaps(desk, desk.part(0, "Popups/Instructions"));
}

TEST(PopupPanel, TheHeaderBandShowsOnTheFirstPageOnly)
{
    Desk desk;
    engine::View* header = desk.part(0, "Popups/Instructions/Header");
    // The instructions need a second page for this test, so it stops here if there is none to turn
    // to.
    ASSERT_TRUE(desk.part(0, "Popups/Instructions/NextPage")->activeInHierarchy());
    EXPECT_TRUE(header->activeInHierarchy());
    desk.harness.tap(desk.part(0, "Popups/Instructions/NextPage"));
    EXPECT_FALSE(header->activeInHierarchy());
    EXPECT_TRUE(desk.part(0, "Popups/Instructions/Close")->activeInHierarchy());
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
    // The popup was closed on its second page, and opening it again must start from the first.
    desk.harness.tap(desk.part(0, "Buttons/Manual"));
    EXPECT_TRUE(header->activeInHierarchy());
}
