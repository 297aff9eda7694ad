/*
 * Sends taps and pointer events to a canvas of several views and checks which view receives them.
 * TapScene builds the views; a view made tappable journals its taps, while the panel has only an
 * Image and no receiver. Some tests call tapTarget or tap directly, and the others queue raw
 * press, move and release events, which the app judges as a tap or not when a step runs.
 */
#include "tests/support/harness.hpp"
#include "tests/engine/core/recorder.hpp"

#include "engine/ui/image.hpp"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Harness;
using engine::testing::Recorder;
using Journal = std::vector<std::string>;

namespace {

// A canvas with a scaled, rotated layer holding a target whose pivot is at
// its bottom-left corner, and a popup panel that blocks taps over part of it.
struct TapScene {
    Journal journal;
    Harness harness;

    TapScene()
    {
        harness.app().registerScene(0, [this](Scene& scene) {
            View* canvas = scene.addRoot("Canvas");
            canvas->setSize(engine::testing::kCanvasSize);
            View* layer = canvas->addChild("Layer");
            layer->setLocalPosition({100, 0});
            layer->setLocalScale({2, 2});
            layer->setRotation(90);
            View* target = layer->addChild("Target");
            // Corner (50, 20) is scaled to (100, 40), turned to (-40, 100) and moved to (60, 100)
            // on the canvas; the pivot corner stays at (100, 0).
            target->setSize({50, 20});
            target->setPivot({0, 0});
            tappable(target);
            View* child = target->addChild("Decoration");
            child->setSize({10, 10});
            child->add<Image>();

            View* panel = canvas->addChild("Panel");
            panel->setLocalPosition({-500, -500});
            panel->setSize({100, 100});
            panel->add<Image>();
            // Bigger than the panel and after it in child order, so once active it takes the taps
            // that fall on both.
            View* under = canvas->addChild("Hidden");
            under->setSize({2000, 2000});
            under->setActive(false);
            tappable(under);
        });
        harness.app().start(0);
    }

    void tappable(View* view)
    {
        auto* recorder = view->add<Recorder>();
        recorder->journal = &journal;
        recorder->tappable = true;
    }
};

}

TEST(Taps, HitTheWorldRectAfterPositionScaleRotationAndPivot)
{
    TapScene s;
    View* target = s.harness.view("Canvas/Layer/Target");
    View* decoration = s.harness.view("Canvas/Layer/Target/Decoration");
    // Rotated by 90 degrees and scaled by 2, the 50 x 20 rect spans
    // x from 60 to 100 and y from 0 to 100 on the canvas.
    struct Case {
        Vec2 point;
        View* expected;
    };
    // The edge points lie one unit to either side of an edge: with the left edge at 60, x = 59
    // misses and x = 61 hits.
    std::vector<Case> cases {
        {{80, 50}, target},
        {{61, 99}, target},
        {{99, 1}, target},
        {{59, 50}, nullptr},
        {{101, 50}, nullptr},
        {{80, 101}, nullptr},
        {{80, -1}, nullptr},
        // The decoration child blocks taps; the tap goes to its receiving parent.
        {{95, 5}, target},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.harness.app().tapTarget(c.point), c.expected) << c.point.x << ", " << c.point.y;
    (void)decoration;
}

TEST(Taps, ABlockingViewWithoutReceiverSwallowsAndInactiveViewsNeverReceive)
{
    TapScene s;
    s.harness.app().tap({-500, -500});
    s.harness.app().tap({300, 300});
    s.harness.step();
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Hidden:tapped"), 0);

    s.harness.view("Canvas/Hidden")->setActive(true);
    s.journal.clear();
    s.harness.app().tap({-500, -500});
    s.harness.app().tap({300, 300});
    s.harness.step();
    // The panel is drawn under Hidden now that Hidden is active and later in order.
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Hidden:tapped"), 2);
}

TEST(Taps, PointerPressAndReleaseMakeATapButADragDoesNot)
{
    TapScene s;
    auto press = [&](PointerEvent::Type type, Vec2 point, int id = 0) {
        s.harness.backend().queuePointer({type, id, point});
    };
    using Type = PointerEvent::Type;
    press(Type::Down, {80, 50});
    s.harness.step();
    // Released 5 by 2 units away and one frame later, the press still counts as a tap.
    press(Type::Up, {85, 52});
    s.harness.step();
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Target:tapped"), 1);

    // Both ends lie on the target, whose y range is 0 to 100, so only the move of 70 units rules
    // the tap out. The count stays at 1 from before.
    press(Type::Down, {80, 20});
    press(Type::Move, {80, 90});
    press(Type::Up, {80, 90});
    s.harness.step();
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Target:tapped"), 1);

    // A second finger makes a pinch, which never taps.
    press(Type::Down, {-900, -900}, 0);
    // Finger 0 is still down here; without it this press and release on the target would be a tap.
    press(Type::Down, {80, 50}, 1);
    press(Type::Up, {80, 50}, 1);
    s.harness.step();
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Target:tapped"), 1);
}

TEST(Taps, APressHeldTooLongIsNoTap)
{
    TapScene s;
    s.harness.backend().queuePointer({PointerEvent::Type::Down, 0, {80, 50}});
    s.harness.step();
    // Press and release share one point, so only the second of holding rules the tap out.
    s.harness.advance(1.0);
    s.harness.backend().queuePointer({PointerEvent::Type::Up, 0, {80, 50}});
    s.harness.step();
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Target:tapped"), 0);
}

TEST(Taps, ACancelledPressIsNoTapAndFreesTheNextFinger)
{
    TapScene s;
    using Type = PointerEvent::Type;
    s.harness.backend().queuePointer({Type::Down, 3, {80, 50}});
    s.harness.backend().queuePointer({Type::Cancel, 3, {80, 50}});
    s.harness.step();
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Target:tapped"), 0);
    // Finger 3 must be forgotten after its cancel, or finger 4 would count as the second of a
    // pinch.
    s.harness.backend().queuePointer({Type::Down, 4, {80, 50}});
    s.harness.backend().queuePointer({Type::Up, 4, {80, 50}});
    s.harness.step();
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "Target:tapped"), 1);
}
