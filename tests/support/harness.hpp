#pragma once

#include "engine/backend/null/null_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/view.hpp"
#include "engine/services/app_names.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/log.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::testing {

// The names and canvas the tests run the engine with, as the game does.
inline constexpr AppNames kAppNames {"GUICHET", "guichet"};
inline constexpr Vec2 kCanvasSize {1080.0f, 1920.0f};

// A private data directory for one test, removed afterwards.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::string m_previous;
    bool m_hadPrevious = false;
};

// Runs the engine headless on a manual clock: frames are stepped one by
// one, taps go through hit-testing, the log and the sounds are captured.
class Harness {
public:
    static constexpr double kFrameSeconds = FrameDriver::kFrameSeconds;

    Harness();
    ~Harness();

    App& app() { return m_app; }
    NullBackend& backend() { return m_backend; }
    ManualClock& clock() { return m_clock; }
    FrameDriver& driver() { return m_driver; }
    const LogCapture& log() const { return m_log; }
    LogCapture& log() { return m_log; }
    const std::vector<NullAudioDevice::Play>& sounds() const { return m_backend.nullAudio().plays(); }

    void step(int frames = 1, double frameSeconds = kFrameSeconds) { m_driver.step(frames, frameSeconds); }
    // Steps frames until at least `seconds` have passed.
    void advance(double seconds, double frameSeconds = kFrameSeconds) { m_driver.advance(seconds, frameSeconds); }

    // A live view by a path of names from a root: "Canvas/Folder/Accept".
    View* view(std::string_view path) const { return m_driver.find(path); }
    // Taps the centre of the view at `path` and runs one frame. Fails the
    // test when the view is absent or the tap would reach another view.
    void tap(std::string_view path);
    void tap(View* view);

private:
    ManualClock m_clock;
    ScopedClock m_scopedClock {m_clock};
    LogCapture m_log;
    NullBackend m_backend;
    App m_app {m_backend};
    FrameDriver m_driver {m_app, m_clock};
};

// The upright rectangle a view covers on the canvas.
Rect worldRect(const View& view);

// The view's component of type T. Throws, which fails the test, when there
// is no view or no such component.
template<typename T>
T& componentOf(const View* view)
{
    T* component = view ? view->get<T>() : nullptr;
    if (!component)
        throw std::logic_error(std::string("no such component on ") + (view ? view->name() : "no view"));
    return *component;
}

// A whole file's bytes; empty when it cannot be read.
std::string fileContents(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view text);
}
