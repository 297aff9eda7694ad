/*
 * Injects mouse, finger, wheel and window events into an offscreen backend and checks how the
 * views of a small scene respond. A test first builds its scene through show(), which also runs a
 * frame, then injects events at pixel positions worked out from canvas points. Counters are read
 * after a further frame has run, since stepping the app is what follows each batch of events.
 */
#include "tests/engine/backend/offscreen.hpp"

#include "engine/ui/scroll_view.hpp"
#include "tests/engine/core/input_counters.hpp"

using namespace engine;
using namespace engine::testing;
using Type = PointerEvent::Type;

namespace {

class SdlPointer : public Offscreen {
protected:
    // Two buttons side by side over a background that lets taps through.
    void buildButtons()
    {
        show([this](Scene& scene) {
            View* canvas = scene.addRoot("Canvas");
            canvas->setSize(kCanvasSize);
            solid(canvas, {1, 1, 1, 1})->tapBlocking = false;
            m_left = place(canvas, "Left", {-200.0f, 300.0f}, {200.0f, 100.0f})->add<TapCounter>();
            m_right = place(canvas, "Right", {200.0f, 300.0f}, {200.0f, 100.0f})->add<TapCounter>();
        });
    }

    // Hides the base's fixed 540 x 960 mapping: the current letterbox gives the right pixel for
    // whatever size open() was last called with.
    Vec2 pixelOf(Vec2 canvas) const { return m_backend->letterbox().toPixels(canvas); }

    void click(Vec2 canvas)
    {
        m_backend->injectMouse(Type::Down, pixelOf(canvas));
        m_backend->injectMouse(Type::Up, pixelOf(canvas));
        step();
    }

    // Set while the scene is built. After open() replaces the app, buildButtons() must run again
    // before these are used.
    TapCounter* m_left = nullptr;
    TapCounter* m_right = nullptr;
};

}

TEST_F(SdlPointer, MouseAndFingerTapTheViewUnderThem)
{
    buildButtons();
    click({-200.0f, 300.0f});
    EXPECT_EQ(m_left->taps, 1);
    m_backend->injectFinger(Type::Down, 5, pixelOf({230.0f, 280.0f}));
    m_backend->injectFinger(Type::Up, 5, pixelOf({230.0f, 280.0f}));
    step();
    EXPECT_EQ(m_right->taps, 1);
    // The buttons span x -300..-100 and 100..300, so x 0 falls in the gap and the sum stays at 2.
    click({0.0f, 300.0f});
    EXPECT_EQ(m_left->taps + m_right->taps, 2);
}

TEST_F(SdlPointer, WindowPointsMapToTheCanvasThroughTheLetterbox)
{
    struct Case {
        int width;
        int height;
    };
    // The canvas's own shape, then one wider, with bars at the sides, and one taller, with bars
    // above and below.
    for (Case c : {Case {540, 960}, Case {1000, 600}, Case {700, 2400}}) {
        open(c.width, c.height);
        buildButtons();
        // Just inside the left button's right edge, then just outside it.
        click({-102.0f, 300.0f});
        click({-96.0f, 300.0f});
        EXPECT_EQ(m_left->taps, 1) << c.width << " x " << c.height;
        EXPECT_EQ(m_right->taps, 0);
    }
}

TEST_F(SdlPointer, ADragScrollsAndIsNoTap)
{
    ScrollView* scroll = nullptr;
    TapCounter* row = nullptr;
    show([&](Scene& scene) {
        View* viewport = place(scene.addRoot("Canvas"), "List", {}, {800.0f, 400.0f});
        View* content = place(viewport, "Content", {}, {800.0f, 1200.0f});
        row = place(content, "Row", {}, {800.0f, 100.0f})->add<TapCounter>();
        scroll = viewport->add<ScrollView>();
        scroll->content = content;
    });
    m_backend->injectMouse(Type::Down, pixelOf({0.0f, 0.0f}));
    step();
    for (float y = 50.0f; y <= 200.0f; y += 50.0f) {
        m_backend->injectMouse(Type::Move, pixelOf({0.0f, y}));
        step();
    }
    // The content has followed the pointer, so the row now spans y 150..250 and the release is
    // still over it: the missing tap comes from the drag, not from a miss.
    m_backend->injectMouse(Type::Up, pixelOf({0.0f, 200.0f}));
    step();
    EXPECT_EQ(row->taps, 0);
    EXPECT_FLOAT_EQ(scroll->content->localPosition().y, 200.0f);
}

TEST_F(SdlPointer, TwoFingersPinchTheViewUnderTheFirstAndNeitherTaps)
{
    GestureCounter* sheet = nullptr;
    show([&](Scene& scene) { sheet = place(scene.addRoot("Canvas"), "Sheet", {}, {800.0f, 800.0f})->add<GestureCounter>(); });
    m_backend->injectFinger(Type::Down, 1, pixelOf({-100.0f, 0.0f}));
    m_backend->injectFinger(Type::Down, 2, pixelOf({100.0f, 0.0f}));
    step();
    m_backend->injectFinger(Type::Move, 1, pixelOf({-150.0f, 0.0f}));
    m_backend->injectFinger(Type::Move, 2, pixelOf({150.0f, 0.0f}));
    // The fingers go from 200 to 300 units apart before they lift, hence the zoom of 300 / 200 =
    // 1.5.
    m_backend->injectFinger(Type::Up, 1, pixelOf({-150.0f, 0.0f}));
    m_backend->injectFinger(Type::Up, 2, pixelOf({150.0f, 0.0f}));
    step();
    EXPECT_NEAR(sheet->zoom, 1.5f, 0.02f);
    EXPECT_EQ(sheet->taps, 0);
}

TEST_F(SdlPointer, TheWheelZoomsAndLeavingTheWindowEndsAPress)
{
    GestureCounter* sheet = nullptr;
    show([&](Scene& scene) { sheet = place(scene.addRoot("Canvas"), "Sheet", {}, {800.0f, 800.0f})->add<GestureCounter>(); });
    m_backend->injectWheel(1.0f, pixelOf({0.0f, 0.0f}));
    // The sheet ends at y 400, so this turn of the wheel misses it and just one zoom step counts.
    m_backend->injectWheel(1.0f, pixelOf({0.0f, 700.0f}));
    step();
    EXPECT_NEAR(sheet->zoom, App::kWheelZoomStep, 1e-4f);
    m_backend->injectMouse(Type::Down, pixelOf({0.0f, 0.0f}));
    // Comes between press and release, so the release that follows has no press left to complete.
    m_backend->injectWindowLeft();
    m_backend->injectMouse(Type::Up, pixelOf({0.0f, 0.0f}));
    // Past the wait for a second tap.
    for (int frame = 0; frame < 30; ++frame)
        step();
    EXPECT_EQ(sheet->taps, 0);
}

TEST_F(SdlPointer, ClosingTheWindowEndsTheLoop)
{
    buildButtons();
    EXPECT_TRUE(m_app->runFrame());
    m_backend->injectQuit();
    EXPECT_FALSE(m_app->runFrame());
}
