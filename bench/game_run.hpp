#pragma once

#include "bench/bench_data_dir.hpp"

#include "engine/core/app.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/date.hpp"
#include "engine/services/log.hpp"
#include "game/scenes/scenes.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

// The real game on a backend, on a steady clock and a fixed date, with a
// fresh save file and the log silenced: from its first scene, or from
// `scene` directly.
class GameRun {
public:
    explicit GameRun(engine::Backend& backend, int scene = game::kFirstScene)
        : m_app(backend)
    {
        engine::Log::setSink([](std::string_view) { });
        std::filesystem::remove(BenchDataDir::get().path() / "player.json");
        game::startGame(m_app, content(), scene);
    }
    ~GameRun() { engine::Log::setSink({}); }

    static std::shared_ptr<const game::GameContent> content()
    {
        static auto loaded = [] {
            auto result = game::loadGameContent();
            if (!result) {
                std::fprintf(stderr, "%s\n", result.error().message().c_str());
                std::exit(1);
            }
            return std::move(result).value();
        }();
        return loaded;
    }

    engine::App& app() { return m_app; }
    engine::FrameDriver& driver() { return m_driver; }

    void frame() { m_driver.step(); }
    void advance(double seconds) { m_driver.advance(seconds); }
    // Taps the first active view of that name, then runs a frame; false when there is none.
    bool tap(std::string_view name) { return m_driver.tap(name); }

private:
    engine::ManualClock m_clock;
    engine::ScopedClock m_scopedClock {m_clock};
    engine::ScopedToday m_today {engine::Date(2026, 12, 23)};
    engine::App m_app;
    engine::FrameDriver m_driver {m_app, m_clock};
};
