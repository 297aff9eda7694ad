#pragma once

#include "tests/game/scenes/scene_checks.hpp"

#include "app/desktop_game.hpp"
#include "engine/core/tree.hpp"
#include "engine/services/clock.hpp"
#include "game/progress/settings.hpp"
#include "game/scenes/canvas.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {

// Where the text's lines are drawn, in the backend's pixels: its widest
// line across, its lines down, placed as its alignment says; a cut text fails.
inline engine::Rect inkOf(engine::SdlBackend& backend, const engine::View& view)
{
    std::optional<engine::TextFit> fit = backend.textFit(view);
    EXPECT_TRUE(fit) << view.name();
    EXPECT_FALSE(fit && fit->cut) << view.name() << ": \"" << engine::testing::componentOf<engine::Text>(&view).text
                                  << "\" is cut";
    if (!fit)
        return {};
    const engine::Rect box = engine::testing::worldRect(view);
    const auto alignment = static_cast<int>(engine::testing::componentOf<engine::Text>(&view).alignment);
    const float width = static_cast<float>(fit->widest);
    const float height
        = fit->lines.empty() ? 0.0f : fit->step * static_cast<float>(fit->lines.size() - 1) + fit->lineHeight;
    // Left, centre, right; then upper, middle, lower, in a world whose y goes up.
    const float x = box.x + (box.width - width) * static_cast<float>(alignment % 3) / 2.0f;
    const float y = box.y + (box.height - height) * static_cast<float>(2 - alignment / 3) / 2.0f;
    return {x, y, width, height};
}

// Whether `ink` keeps `room` clear of the frame's sides and of its top and bottom.
inline bool inside(const engine::Rect& ink, const engine::Rect& frame, engine::Vec2 room)
{
    return ink.x >= frame.x + room.x && ink.x + ink.width <= frame.x + frame.width - room.x && ink.y >= frame.y + room.y
        && ink.y + ink.height <= frame.y + frame.height - room.y;
}

inline std::string shownRect(const engine::Rect& r)
{
    return "[" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", "
        + std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + "]";
}

// The twelve reading settings: three text sizes, with and without the reading font and the high contrast.
inline std::vector<Settings> everyReadingSetting()
{
    std::vector<Settings> settings;
    for (auto size : {Settings::TextSize::Normal, Settings::TextSize::Large, Settings::TextSize::VeryLarge}) {
        for (bool readingFont : {false, true}) {
            for (bool highContrast : {false, true})
                settings.push_back({size, readingFont, highContrast});
        }
    }
    return settings;
}

// The game drawn offscreen at phone size, driven by taps on named views;
// every frame it shows can be kept as a PNG in $GUICHET_SCREENSHOT_DIR.
class Screens {
public:
    explicit Screens(int firstScene, const PlayerData& record)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SaveSystem::SaveData(record);
        m_backend = engine::SdlBackend::open(desktop::Game::offscreen(1080, 1920));
        EXPECT_TRUE(m_backend);
        m_app = std::make_unique<engine::App>(*m_backend);
        startGame(*m_app, content(), firstScene);
        frames(2);
    }

    void frames(int count) { driver().step(count); }

    // The loader's half-second wait and the scene load.
    void waitForScene() { frames(36); }

    // The first active view of that name, or none.
    engine::View* find(const std::string& name) const { return engine::findView(name); }

    void tap(const std::string& name)
    {
        ASSERT_TRUE(driver().tap(name)) << "no active view named " << name;
        frames(1);
    }

    // Draws the frame, keeps it where asked, and checks that no sprite was missing.
    void shot(const std::string& name)
    {
        frames(1);
        if (const char* dir = std::getenv("GUICHET_SCREENSHOT_DIR")) {
            EXPECT_TRUE(m_backend->savePng(std::filesystem::path(dir) / (name + ".png")));
        }
        for (const std::string& line : m_log.lines()) {
            EXPECT_FALSE(line.starts_with("Sprite \"")) << name << ": " << line;
        }
        EXPECT_GT(m_app->frameCount(), 0u);
    }

    engine::Rect inkOf(const engine::View& view) { return testing::inkOf(*m_backend, view); }

private:
    engine::FrameDriver driver() { return {*m_app, m_clock}; }

    engine::testing::TempDataDir m_dataDir;
    engine::ScopedToday m_today {engine::Date(2026, 12, 23)};
    engine::ManualClock m_clock;
    engine::ScopedClock m_scopedClock {m_clock};
    engine::LogCapture m_log;
    std::unique_ptr<engine::SdlBackend> m_backend;
    std::unique_ptr<engine::App> m_app;
};

}
