#pragma once

#include "engine/core/forward.hpp"
#include "engine/core/math.hpp"

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

class App;
class ManualClock;

// Runs an app without a player, as the tools, tests and benchmarks do: each
// frame moves the manual clock by a fixed step, and taps land on the centre
// of the view they name.
class FrameDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // A minute of frames: a scene not loaded by then never will be.
    static constexpr int kMaxFramesToScene = 3600;

    FrameDriver(App& app, ManualClock& clock)
        : m_app(app)
        , m_clock(clock)
    {
    }

    // Runs after each frame the driver steps, for a caller that samples every one.
    void afterEachFrame(std::function<void()> hook) { m_afterFrame = std::move(hook); }

    void step(int frames = 1, double frameSeconds = kFrameSeconds);
    // Steps frames until at least `seconds` have passed on the clock.
    void advance(double seconds, double frameSeconds = kFrameSeconds);
    // Steps frames until scene `index` has drawn one; false when it never came.
    bool untilScene(int index);

    // A view by a path of names from a root, "Canvas/Folder/Accept", active or not.
    View* find(std::string_view path) const;
    // What a tap at the view's centre would reach, or nullptr.
    View* tapTarget(const View& view) const;
    // A tap at the view's centre, then one frame.
    void tap(const View& view);
    // Taps the first active view of that name; false, and nothing done, when there is none.
    bool tap(std::string_view name);
    // Two clicks at the centre of the first active view of that name, a frame
    // after each; `click` presses and releases at a canvas point through the
    // backend, as a mouse would. False, and nothing done, when there is none.
    bool doubleTap(std::string_view name, const std::function<void(Vec2)>& click);

private:
    App& m_app;
    ManualClock& m_clock;
    std::function<void()> m_afterFrame;
};

}
