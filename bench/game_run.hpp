#pragma once

#include "bench/bench_data_dir.hpp"

#include "engine/core/app.hpp"
#include "engine/core/tree.hpp"
#include "engine/core/view.hpp"
#include "engine/services/asset_dir.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/date.hpp"
#include "engine/services/log.hpp"
#include "game/data/app_names.hpp"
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
    static constexpr double kFrame = 1.0 / 60.0;

    explicit GameRun(engine::Backend& backend, int scene = game::kFirstScene)
        : m_app(backend)
    {
        engine::Log::setSink([](std::string_view) { });
        std::filesystem::remove(BenchDataDir::get().path() / "player.json");
        game::registerScenes(m_app, content());
        m_app.start(scene);
    }
    ~GameRun() { engine::Log::setSink({}); }

    static std::shared_ptr<const game::GameContent> content()
    {
        static auto loaded = [] {
            auto result = game::loadGameContent(engine::assetDir(game::kAppNames));
            if (!result) {
                std::fprintf(stderr, "%s\n", result.error().message().c_str());
                std::exit(1);
            }
            return std::move(result).value();
        }();
        return loaded;
    }

    engine::App& app() { return m_app; }

    void frame()
    {
        m_clock.advance(kFrame);
        m_app.runFrame();
    }
    void advance(double seconds)
    {
        for (double left = seconds; left > 0; left -= kFrame)
            frame();
    }
    // Taps the first active view of that name, then runs a frame; false when there is none.
    bool tap(std::string_view name)
    {
        engine::View* view = engine::findView(name);
        if (!view)
            return false;
        engine::Rect rect = view->localRect();
        m_app.tap(view->localToWorld().apply({rect.x + rect.width / 2, rect.y + rect.height / 2}));
        frame();
        return true;
    }

private:
    engine::ManualClock m_clock;
    engine::ScopedClock m_scopedClock {m_clock};
    engine::ScopedToday m_today {engine::Date(2026, 12, 23)};
    engine::App m_app;
};
