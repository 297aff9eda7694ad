#include "app/desktop_game.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/date.hpp"
#include "game/play/game_manager.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

// Plays the game offscreen on a steady clock and writes screenshots:
//   game-shot [--size W H] [--ticks N] [--today dd.MM.yyyy] OP...
// with OP one of: step N (frames), advance SECONDS, tap NAME (the first
// active view of that name), tap-if NAME (the same, when there is one),
// double-tap NAME (two mouse clicks, as a player would), level N (clears
// the desk's folders and starts level N there), until-scene N (frames until
// scene N has drawn its first), cpu LABEL (prints the processor time used
// since the process started), shot FILE.png.
// --ticks fixes the tick count that seeds random draws and --today the date,
// so that a run can be repeated elsewhere (in the browser).
namespace {

int usage(const char* self)
{
    std::fprintf(stderr,
        "usage: %s [--size W H] [--ticks N] [--today dd.MM.yyyy] (step N | advance S | tap NAME | tap-if NAME | "
        "double-tap NAME | level N | until-scene N | cpu LABEL | shot FILE.png)...\n",
        self);
    return 2;
}

int noView(const std::string& name)
{
    std::fprintf(stderr, "game-shot: no active view named %s\n", name.c_str());
    return 1;
}

bool startLevel(int level, engine::FrameDriver& driver)
{
    game::GameManager* manager = game::GameManager::instance.get();
    if (manager && manager->restartLevel(level, driver))
        return true;
    std::fprintf(stderr, "game-shot: no desk to start level %d on\n", level);
    return false;
}
}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::SdlBackend::Options options = desktop::Game::offscreen(540, 960);
    std::size_t at = 0;
    if (args.size() >= 3 && args[0] == "--size") {
        options.width = std::atoi(args[1].c_str());
        options.height = std::atoi(args[2].c_str());
        at = 3;
    }
    engine::ManualClock clock;
    if (at + 1 < args.size() && args[at] == "--ticks") {
        clock.freezeTicks(std::atoll(args[at + 1].c_str()));
        at += 2;
    }
    std::optional<engine::ScopedToday> today;
    if (at + 1 < args.size() && args[at] == "--today") {
        try {
            today.emplace(engine::Date::parse(args[at + 1], "dd.MM.yyyy"));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "game-shot: %s\n", error.what());
            return 2;
        }
        at += 2;
    }
    if (at >= args.size())
        return usage(argv[0]);

    engine::ScopedClock scopedClock(clock);
    auto game = desktop::Game::open("game-shot", options);
    if (!game)
        return 1;
    engine::SdlBackend& backend = game->backend();

    engine::FrameDriver driver(game->app(), clock);
    for (; at < args.size(); at += 2) {
        if (at + 1 >= args.size())
            return usage(argv[0]);
        const std::string& op = args[at];
        const std::string& value = args[at + 1];
        if (op == "step") {
            driver.step(std::atoi(value.c_str()));
        } else if (op == "advance") {
            driver.advance(std::atof(value.c_str()));
        } else if (op == "tap" || op == "tap-if") {
            if (!driver.tap(value) && op == "tap")
                return noView(value);
        } else if (op == "double-tap") {
            const bool clicked = driver.doubleTap(value, [&backend](engine::Vec2 point) {
                const engine::Vec2 pixel = backend.letterbox().toPixels(point);
                backend.injectMouse(engine::PointerEvent::Type::Down, pixel);
                backend.injectMouse(engine::PointerEvent::Type::Up, pixel);
            });
            if (!clicked)
                return noView(value);
        } else if (op == "level") {
            if (!startLevel(std::atoi(value.c_str()), driver))
                return 1;
            driver.step();
        } else if (op == "until-scene") {
            if (!driver.untilScene(std::atoi(value.c_str()))) {
                std::fprintf(stderr, "game-shot: scene %s not reached\n", value.c_str());
                return 1;
            }
        } else if (op == "cpu") {
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
            std::printf("%s: %.3f s of processor time\n", value.c_str(), seconds(usage.ru_utime) + seconds(usage.ru_stime));
        } else if (op == "shot") {
            driver.step();
            if (!backend.savePng(value))
                return 1;
        } else {
            return usage(argv[0]);
        }
    }
    return 0;
}
