#include "app/web/test_hook.hpp"

#include "engine/backend/web/web_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/core/tree.hpp"
#include "engine/core/view.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/date.hpp"
#include "engine/services/log.hpp"
#include "game/progress/holder.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <string>

namespace {

// clang-format off
EM_JS(void, js_query, (const char* name, char* out, int size), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    stringToUTF8(value === null ? "" : value, out, size);
});
// clang-format on

// Real time for the frame loop, a fixed tick count for the random seeds.
class FixedTicksClock final : public engine::Clock {
public:
    explicit FixedTicksClock(std::int64_t ticks) : m_ticks(ticks) { }
    double seconds() const override { return m_system.seconds(); }
    std::int64_t tickCountMs() const override { return m_ticks; }

private:
    engine::SystemClock m_system;
    std::int64_t m_ticks;
};

constexpr std::size_t kKeptFrames = 600;

engine::WebBackend* s_backend = nullptr;
engine::App* s_app = nullptr;
std::deque<double> s_frameMs;

std::string query(const char* name)
{
    char value[64] = {};
    js_query(name, value, sizeof value);
    return value;
}

// The first active view along a path of names: the first name anywhere, the rest below it.
engine::View* viewAt(std::string_view path)
{
    const std::size_t slash = path.find('/');
    engine::View* view = engine::findView(path.substr(0, slash));
    if (view && slash != std::string_view::npos)
        view = view->find(path.substr(slash + 1));
    return view && view->activeInHierarchy() ? view : nullptr;
}

}

extern "C" {

// The view's bounds in the page canvas's device pixels: x, y, width, height.
EMSCRIPTEN_KEEPALIVE int guichet_test_view_rect(const char* path, float* out)
{
    engine::View* view = s_backend ? viewAt(path) : nullptr;
    if (!view)
        return 0;
    const engine::Rect rect = view->localRect();
    const engine::Affine toPixels = s_backend->letterbox().affine() * view->localToWorld();
    std::array<engine::Vec2, 4> corners {toPixels.apply({rect.x, rect.y}),
        toPixels.apply({rect.x + rect.width, rect.y}), toPixels.apply({rect.x, rect.y + rect.height}),
        toPixels.apply({rect.x + rect.width, rect.y + rect.height})};
    auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    out[0] = minX;
    out[1] = minY;
    out[2] = maxX - minX;
    out[3] = maxY - minY;
    return 1;
}

EMSCRIPTEN_KEEPALIVE int guichet_test_scene()
{
    return s_app ? s_app->activeSceneIndex() : -1;
}

// How many answers the holder's record keeps for a level, and how many are right: count * 1000 + right;
// -1 while the level was never started.
EMSCRIPTEN_KEEPALIVE int guichet_test_answers(int level)
{
    const game::PlayerData* record = game::holderRecord();
    if (!record || level < 1 || level > static_cast<int>(record->levels.size()))
        return -1;
    const auto& answers = record->GetLevelByIndex(level).caseAnswers;
    if (!answers)
        return -1;
    return static_cast<int>(answers->size()) * 1000 + static_cast<int>(std::count(answers->begin(), answers->end(), true));
}

// How many frames reached the screen: an unchanged one is not drawn again.
EMSCRIPTEN_KEEPALIVE int guichet_test_frames_drawn()
{
    return s_backend ? static_cast<int>(s_backend->framesDrawn()) : 0;
}

// The mean time of the last `count` frames' work (the loop and the drawing), in milliseconds.
EMSCRIPTEN_KEEPALIVE double guichet_test_frame_ms(int count)
{
    const std::size_t n = std::min(s_frameMs.size(), static_cast<std::size_t>(std::max(count, 1)));
    if (n == 0)
        return 0.0;
    return std::accumulate(s_frameMs.end() - static_cast<std::ptrdiff_t>(n), s_frameMs.end(), 0.0) / static_cast<double>(n);
}

}

namespace web {

void applyTestSettings()
{
    if (const std::string ticks = query("ticks"); !ticks.empty()) {
        static FixedTicksClock s_clock(std::atoll(ticks.c_str()));
        engine::Clock::setCurrent(&s_clock);
    }
    if (const std::string today = query("today"); !today.empty())
        engine::Date::setTodayForTests(engine::Date::parse(today, "dd.MM.yyyy"));
}

void exposeTestHook(engine::WebBackend& backend, engine::App& app)
{
    s_backend = &backend;
    s_app = &app;
}

void timedFrame(const std::function<void()>& frame)
{
    const double start = emscripten_get_now();
    frame();
    s_frameMs.push_back(emscripten_get_now() - start);
    if (s_frameMs.size() > kKeptFrames)
        s_frameMs.pop_front();
}

}
