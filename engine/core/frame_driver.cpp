/*
 * Drives an app on a clock moved by hand, so a run does not depend on real time. Waiting and
 * tapping both come down to step(), which advances the clock, runs the frame and then calls the
 * hook, in that order.
 */
#include "engine/core/frame_driver.hpp"

#include "engine/core/app.hpp"
#include "engine/core/view.hpp"
#include "engine/services/clock.hpp"

namespace engine {

void FrameDriver::step(int frames, double frameSeconds)
{
    for (int i = 0; i < frames; ++i) {
        m_clock.advance(frameSeconds);
        m_app.runFrame();
        if (m_afterFrame)
            m_afterFrame();
    }
}

void FrameDriver::advance(double seconds, double frameSeconds)
{
    // The margin keeps the sum of many steps from adding a frame to a whole number of them.
    const double end = m_clock.seconds() + seconds - 1e-9;
    // Zero or negative `seconds` runs no frame. `frameSeconds` must be positive for the loop to
    // progress, and the last step may overshoot the end.
    while (m_clock.seconds() < end)
        step(1, frameSeconds);
}

bool FrameDriver::untilScene(int index)
{
    // The scene is tested before the limit, so one that becomes active in the very last allowed
    // frame still counts.
    for (int frames = 0; m_app.activeSceneIndex() != index; ++frames) {
        if (frames == kMaxFramesToScene)
            return false;
        step();
    }
    return true;
}

View* FrameDriver::find(std::string_view path) const
{
    // "Canvas/Folder/Accept" splits into the root "Canvas" and the rest "Folder/Accept". Several
    // roots may share a name, so a failed search goes on to the next.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (View* root : m_app.roots()) {
        if (root->name() != rootName)
            continue;
        if (slash == std::string_view::npos)
            return root;
        if (View* found = root->find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

View* FrameDriver::tapTarget(const View& view) const
{
    return m_app.tapTarget(view.worldCentre());
}

void FrameDriver::tap(const View& view)
{
    m_app.tap(view.worldCentre());
    step();
}

bool FrameDriver::tap(std::string_view name)
{
    const View* view = m_app.findView(name);
    if (!view)
        return false;
    tap(*view);
    return true;
}

bool FrameDriver::doubleTap(std::string_view name, const std::function<void(Vec2)>& click)
{
    const View* view = m_app.findView(name);
    if (!view)
        return false;
    // Read once, so both clicks land on the same point even if the first one moves or destroys the
    // view.
    const Vec2 centre = view->worldCentre();
    for (int clicks = 0; clicks < 2; ++clicks) {
        click(centre);
        step();
    }
    return true;
}

}
