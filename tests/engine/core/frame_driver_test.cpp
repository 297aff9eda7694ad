/*
 * Checks the driver that steps an app frame by frame, waits for scenes and taps views by name.
 * Each test builds a ScaledLayer, whose counters tell a tap on the target from one that missed it.
 * Frame counts and the harness clock show how many steps each call took. Pointer events queued on
 * the backend reach the views only when a frame is stepped.
 */
#include "tests/engine/core/input_counters.hpp"
#include "tests/support/harness.hpp"

#include "engine/core/frame_driver.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using engine::testing::GestureCounter;
using engine::testing::Harness;
using engine::testing::TapCounter;

namespace {

// Width of the layer in its own units; the canvas width divided by this gives the layer's scale.
constexpr float kGameWidth = 1080.0f;

// Game units 1080 wide on a canvas of another size, the layer scaled to fit
// as the game's is: a small target off the middle, over a canvas that takes
// every tap that misses it, and a hidden view that takes none.
struct ScaledLayer {
    Harness harness;

    explicit ScaledLayer(Vec2 canvasSize)
    {
        harness.app().registerScene(0, [canvasSize](Scene& scene) {
            View* canvas = scene.addRoot("Canvas");
            canvas->setSize(canvasSize);
            // Takes the taps that miss the target, so a wrong position shows as a missed tap and
            // doesn't go unnoticed.
            canvas->add<TapCounter>();
            View* layer = canvas->addChild("Layer");
            // Only the width decides the scale: a canvas 540 wide gives 0.5, whatever its height.
            const float scale = canvasSize.x / kGameWidth;
            layer->setLocalScale({scale, scale});
            View* target = layer->addChild("Target");
            target->setLocalPosition({300, -400});
            target->setSize({20, 20});
            // With the pivot at the corner, the view's position is not its centre: the centre lies
            // at (310, -390) in layer units, half of the size further on. A tap sent to the
            // position itself would land on the edge.
            target->setPivot({0, 0});
            target->add<GestureCounter>();
            View* hidden = canvas->addChild("Hidden");
            hidden->setSize(canvasSize);
            hidden->add<TapCounter>();
            // It covers the whole canvas and counts taps, so any tap reaching a hidden view would
            // show.
            hidden->setActive(false);
        });
        // A second scene for untilScene to wait for. Both are registered before the app starts on
        // the first.
        harness.app().registerScene(1, [](Scene& scene) { scene.addRoot("Other"); });
        harness.app().start(0);
    }

    FrameDriver& driver() { return harness.driver(); }
    const GestureCounter& target() { return *harness.view("Canvas/Layer/Target")->get<GestureCounter>(); }
    int missedTaps() { return harness.view("Canvas")->get<TapCounter>()->taps; }
    // A press and release at the canvas point, as the backend reports a mouse click.
    void click(Vec2 point)
    {
        // Both events are only queued here; the next step delivers them.
        harness.backend().queuePointer({PointerEvent::Type::Down, 0, point});
        harness.backend().queuePointer({PointerEvent::Type::Up, 0, point});
    }
};

}

// A part of a frame is stepped as a whole one: 0.06 s is 3.6 frames and takes 4, and 0.25 s in
// frames of 0.1 s takes 3. No time takes none. The cases with frames before them check that a
// clock already running doesn't add or drop one through rounding.
TEST(FrameDriver, AdvanceStepsWholeFramesAndEndsWhenTheTimeHasPassed)
{
    struct Case {
        int framesBefore;
        double seconds;
        double frameSeconds;
        int frames;
    };
    constexpr double kSixtieth = FrameDriver::kFrameSeconds;
    for (Case c : {Case {0, 1.0, kSixtieth, 60}, Case {0, 0.5, kSixtieth, 30}, Case {7, 0.5, kSixtieth, 30},
             Case {0, 0.06, kSixtieth, 4}, Case {500, 2.0, kSixtieth, 120}, Case {0, 0.25, 0.1, 3},
             Case {0, 0.0, kSixtieth, 0}}) {
        ScaledLayer s(engine::testing::kCanvasSize);
        s.driver().step(c.framesBefore);
        const double start = s.harness.clock().seconds();
        const std::uint64_t framesAtStart = s.harness.app().frameCount();
        int sampled = 0;
        // Installed after the first frames, so it counts only those that advance steps.
        s.driver().afterEachFrame([&] { ++sampled; });
        s.driver().advance(c.seconds, c.frameSeconds);
        EXPECT_EQ(sampled, c.frames) << c.seconds << " s";
        EXPECT_EQ(s.harness.app().frameCount() - framesAtStart, static_cast<std::uint64_t>(c.frames))
            << c.seconds << " s after " << c.framesBefore << " frames";
        EXPECT_NEAR(s.harness.clock().seconds(), start + c.frames * c.frameSeconds, 1e-9) << c.seconds << " s";
    }
}

TEST(FrameDriver, UntilSceneStepsUntilTheSceneHasDrawnAndGivesUpOnOneThatNeverComes)
{
    ScaledLayer s(engine::testing::kCanvasSize);
    s.harness.app().loadScene(1);
    EXPECT_TRUE(s.driver().untilScene(1));
    EXPECT_EQ(s.harness.app().activeSceneIndex(), 1);
    EXPECT_EQ(s.harness.backend().framesRendered(), 1);

    // Nobody asked for scene 0 to be loaded again, so the driver uses up its full allowance of
    // frames before it returns false.
    EXPECT_FALSE(s.driver().untilScene(0));
    EXPECT_EQ(s.harness.backend().framesRendered(), 1 + FrameDriver::kMaxFramesToScene);
}

TEST(FrameDriver, ANameWithNoActiveViewIsReportedAndNothingIsTappedNorStepped)
{
    for (const char* name : {"Missing", "Hidden"}) {
        ScaledLayer s(engine::testing::kCanvasSize);
        bool clicked = false;
        EXPECT_FALSE(s.driver().tap(name)) << name;
        EXPECT_FALSE(s.driver().doubleTap(name, [&](Vec2) { clicked = true; })) << name;
        EXPECT_FALSE(clicked) << name;
        EXPECT_EQ(s.harness.app().frameCount(), 0u) << name;
        // A tap queued by mistake would stay unseen until a frame ran, and the zero counts below
        // would prove nothing without this step.
        s.driver().step();
        EXPECT_EQ(s.missedTaps(), 0) << name;
        EXPECT_EQ(s.harness.view("Canvas/Hidden")->get<TapCounter>()->taps, 0) << name;
    }
}

TEST(FrameDriver, TapsLandOnTheViewsCentreInCanvasUnitsAtAnyCanvasSize)
{
    for (Vec2 canvas : {Vec2 {1080, 1920}, Vec2 {540, 960}, Vec2 {824, 1830}, Vec2 {2160, 3840}}) {
        ScaledLayer s(canvas);
        const float scale = canvas.x / kGameWidth;
        // The expected point in canvas units: at a width of 540 it is (155, -195).
        const Vec2 centre {310 * scale, -390 * scale};
        View* target = s.driver().find("Canvas/Layer/Target");
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(s.driver().tapTarget(*target), target) << canvas.x;

        EXPECT_TRUE(s.driver().tap("Target"));
        EXPECT_EQ(s.harness.app().frameCount(), 1u);
        // The tap counts within its single frame, without the wait for a second tap that a pointer
        // click on this kind of view goes through.
        EXPECT_EQ(s.target().taps, 1) << canvas.x;

        std::optional<Vec2> clickedAt;
        // The driver only hands over the point; the callback does the clicking. Two more frames
        // are stepped, which makes three in all.
        EXPECT_TRUE(s.driver().doubleTap("Target", [&](Vec2 point) {
            clickedAt = point;
            s.click(point);
        }));
        ASSERT_TRUE(clickedAt);
        EXPECT_NEAR(clickedAt->x, centre.x, 1e-3) << canvas.x;
        EXPECT_NEAR(clickedAt->y, centre.y, 1e-3) << canvas.x;
        EXPECT_EQ(s.target().doubleTaps, 1) << canvas.x;
        EXPECT_EQ(s.harness.app().frameCount(), 3u);
        EXPECT_EQ(s.missedTaps(), 0) << canvas.x;
    }
}
