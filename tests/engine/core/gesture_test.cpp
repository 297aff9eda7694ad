/*
 * Checks how pointer events become taps, double taps, pans and zooms. The tests queue events on
 * the harness backend, step frames to have them handled, and read the counters on a sheet that
 * takes every gesture and on a button that takes only taps. Where a tap should not happen, time is
 * advanced first, because a tap on the sheet may be held back for a while and would otherwise be
 * missed.
 */
#include "tests/support/harness.hpp"

#include "tests/engine/core/input_counters.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using engine::testing::GestureCounter;
using engine::testing::Harness;
using engine::testing::TapCounter;
using Type = PointerEvent::Type;

namespace {

// A zoomable sheet in the middle and a plain button below it.
struct GestureScene {
    Harness harness;
    // Set by the scene lambda when the app starts; the scene's views hold the components.
    GestureCounter* sheet = nullptr;
    TapCounter* button = nullptr;

    GestureScene()
    {
        // Captures `this` to fill in the two pointers, so the object must stay where it was built
        // for as long as the lambda may run.
        harness.app().registerScene(0, [this](Scene& scene) {
            View* canvas = scene.addRoot("Canvas");
            canvas->setSize(engine::testing::kCanvasSize);
            View* sheetView = canvas->addChild("Sheet");
            sheetView->setSize({800, 800});
            sheet = sheetView->add<GestureCounter>();
            View* buttonView = canvas->addChild("Button");
            buttonView->setSize({200, 100});
            buttonView->setLocalPosition({0, -700});
            button = buttonView->add<TapCounter>();
        });
        harness.app().start(0);
    }

    // Only queues the event. Several sends before a step are handled together, in the order they
    // were sent.
    void send(Type type, int id, Vec2 point, float wheel = 0.0f)
    {
        harness.backend().queuePointer({type, id, point, wheel});
    }
    void click(Vec2 point, int id = 0)
    {
        // Press and release go into the same frame, so no time passes between them.
        send(Type::Down, id, point);
        send(Type::Up, id, point);
        harness.step();
    }
    // Two fingers from 200 apart to `spread` apart about the origin, then lifted in `order`.
    void pinch(float spread, bool firstLiftsFirst)
    {
        send(Type::Down, 1, {-100, 0});
        send(Type::Down, 2, {100, 0});
        harness.step();
        for (int i = 1; i <= 4; ++i) {
            // Goes from 100 to half the spread in four equal parts: for a spread of 400 the
            // fingers stand at 125, 150, 175 and 200 from the origin.
            float half = (100.0f + (spread / 2.0f - 100.0f) * static_cast<float>(i) / 4.0f);
            send(Type::Move, 1, {-half, 0});
            send(Type::Move, 2, {half, 0});
            harness.step();
        }
        // Each finger lifts where its last move left it, in either order, so that lifting adds no
        // movement.
        send(Type::Up, firstLiftsFirst ? 1 : 2, {firstLiftsFirst ? -spread / 2 : spread / 2, 0});
        send(Type::Up, firstLiftsFirst ? 2 : 1, {firstLiftsFirst ? spread / 2 : -spread / 2, 0});
        harness.step();
    }
};

}

TEST(Gestures, APinchZoomsByTheSpreadRatioAndNeverTaps)
{
    for (bool firstLiftsFirst : {true, false}) {
        GestureScene s;
        // The fingers go from 200 apart to 400 apart. The four zoom factors multiply up to 2,
        // whatever the number of steps.
        s.pinch(400.0f, firstLiftsFirst);
        EXPECT_NEAR(s.sheet->zoom, 2.0f, 1e-4f) << firstLiftsFirst;
        EXPECT_NEAR(s.sheet->lastFocus.x, 0.0f, 1e-4f);
        s.harness.advance(1.0);
        EXPECT_EQ(s.sheet->taps, 0);
        EXPECT_EQ(s.sheet->doubleTaps, 0);
        // The input is free again: a plain click still taps.
        s.click({0, -700});
        EXPECT_EQ(s.button->taps, 1);
    }
}

TEST(Gestures, TheFingerLeftAfterAPinchPansAndDoesNotTap)
{
    GestureScene s;
    s.send(Type::Down, 1, {-100, 0});
    s.send(Type::Down, 2, {100, 0});
    s.send(Type::Up, 2, {100, 0});
    s.harness.step();
    // A short move, within the tap slop, already pans.
    s.send(Type::Move, 1, {-90, 5});
    s.send(Type::Up, 1, {-90, 5});
    s.harness.advance(1.0);
    EXPECT_FLOAT_EQ(s.sheet->dragged.x, 10.0f);
    EXPECT_FLOAT_EQ(s.sheet->dragged.y, 5.0f);
    EXPECT_EQ(s.sheet->taps, 0);
}

TEST(Gestures, TwoFingersMovingTogetherPanByTheirCentre)
{
    GestureScene s;
    s.send(Type::Down, 1, {-100, 0});
    s.send(Type::Down, 2, {100, 0});
    // The centre rises from 0 to 50 while the spread ends at 200 again. After the first move alone
    // the fingers are about 206 apart, but the second brings the ratio back, so the zooms multiply
    // to 1.
    s.send(Type::Move, 1, {-100, 50});
    s.send(Type::Move, 2, {100, 50});
    s.harness.step();
    EXPECT_FLOAT_EQ(s.sheet->dragged.y, 50.0f);
    EXPECT_NEAR(s.sheet->zoom, 1.0f, 1e-5f);
}

// The second click must come soon enough and close enough. At (20, 10) it is about 22 away and
// pairs up with the first; half a second or 200 units makes them two single taps.
TEST(Gestures, ADoubleTapOnAZoomReceiverHoldsTheFirstTap)
{
    struct Case {
        const char* name;
        double pause;
        Vec2 second;
        int taps;
        int doubleTaps;
    };
    const Case cases[] {
        {"quick and near", 0.1, {20, 10}, 0, 1},
        {"too late", 0.5, {0, 0}, 2, 0},
        {"too far", 0.1, {200, 0}, 2, 0},
    };
    for (const Case& c : cases) {
        GestureScene s;
        s.click({0, 0});
        EXPECT_EQ(s.sheet->taps, 0) << c.name << ": the first tap waits";
        s.harness.advance(c.pause);
        s.click(c.second);
        // Leaves time for a tap still being held to go out before the counts are read.
        s.harness.advance(1.0);
        EXPECT_EQ(s.sheet->taps, c.taps) << c.name;
        EXPECT_EQ(s.sheet->doubleTaps, c.doubleTaps) << c.name;
    }
}

TEST(Gestures, AHeldTapGoesOutWhenAnotherViewIsTapped)
{
    GestureScene s;
    s.click({0, 0});
    s.click({0, -700});
    // No time is advanced here: the tap on the button alone releases the one held for the sheet.
    EXPECT_EQ(s.sheet->taps, 1);
    EXPECT_EQ(s.button->taps, 1);
}

TEST(Gestures, TheWheelZoomsAboutThePointer)
{
    GestureScene s;
    s.send(Type::Wheel, 0, {50, 60}, 2.0f);
    // This one turns over the button, so it must change neither the sheet's zoom nor its focus.
    s.send(Type::Wheel, 0, {0, -700}, 3.0f);
    s.harness.step();
    EXPECT_NEAR(s.sheet->zoom, App::kWheelZoomStep * App::kWheelZoomStep, 1e-4f);
    EXPECT_FLOAT_EQ(s.sheet->lastFocus.x, 50.0f);
    // Turning back by the same amount divides by what the first turn multiplied by, so the zoom
    // returns to 1.
    s.send(Type::Wheel, 0, {50, 60}, -2.0f);
    s.harness.step();
    EXPECT_NEAR(s.sheet->zoom, 1.0f, 1e-4f);
}

// Each sequence must end without a tap, even the third finger pressed and released on the button
// while two others are down. The clicks afterwards use pointers 3 and 1 again, so a press left
// over from the sequence would spoil them.
TEST(Gestures, EventsInAnyOrderLeaveTheInputUsable)
{
    struct Case {
        const char* name;
        std::vector<PointerEvent> events;
    };
    const Case cases[] {
        {"release and move of a pointer never pressed", {{Type::Up, 7, {0, 0}}, {Type::Move, 8, {0, 0}}}},
        {"a press never released, pressed again", {{Type::Down, 3, {300, 300}}, {Type::Down, 3, {300, 300}}}},
        {"a third finger", {{Type::Down, 1, {0, 0}}, {Type::Down, 2, {10, 0}}, {Type::Down, 3, {0, -700}},
                               {Type::Up, 3, {0, -700}}, {Type::Up, 1, {0, 0}}, {Type::Up, 2, {10, 0}}}},
        {"every press cancelled", {{Type::Down, 1, {0, 0}}, {Type::Down, 2, {10, 0}},
                                      {Type::Cancel, PointerEvent::kAllPointers, {}}, {Type::Up, 1, {0, 0}}}},
    };
    for (const Case& c : cases) {
        GestureScene s;
        for (const PointerEvent& event : c.events)
            s.harness.backend().queuePointer(event);
        s.harness.advance(1.0);
        EXPECT_EQ(s.button->taps, 0) << c.name;
        EXPECT_EQ(s.sheet->taps, 0) << c.name;
        s.click({0, -700}, 3);
        s.click({0, -700}, 1);
        EXPECT_EQ(s.button->taps, 2) << c.name;
    }
}

TEST(Gestures, ACancelledPressDoesNotTap)
{
    GestureScene s;
    s.send(Type::Down, 0, {0, -700});
    s.send(Type::Cancel, 0, {0, -700});
    // The release still arrives after the cancel, and must find no press to complete.
    s.send(Type::Up, 0, {0, -700});
    s.harness.step();
    EXPECT_EQ(s.button->taps, 0);
}
