/*
 * Helpers shared by the scene tests for reading texts, sprites, sounds and the saved record, along
 * with the view paths they use. Those that return a value report a problem with EXPECT, since
 * ASSERT cannot be used in a function that returns one, and then hand back a harmless default so
 * the test can go on.
 */
#pragma once

#include "tests/game/scenes/desk.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/save_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game::testing {

inline std::string textAt(const engine::testing::Harness& harness, const std::string& path)
{
    engine::View* view = harness.view(path);
    EXPECT_TRUE(view) << path;
    return view ? engine::testing::componentOf<engine::Text>(view).text : "";
}

inline std::string spriteAt(const engine::testing::Harness& harness, const std::string& path)
{
    engine::View* view = harness.view(path);
    EXPECT_TRUE(view) << path;
    return view ? engine::testing::componentOf<engine::Image>(view).sprite : "";
}

// A view that does not exist counts as not shown and records no failure, unlike in textAt and
// spriteAt.
inline bool shown(const engine::testing::Harness& harness, const std::string& path)
{
    engine::View* view = harness.view(path);
    return view && view->activeInHierarchy();
}

// Searches all the sounds the harness has recorded, not just the latest.
inline bool played(const engine::testing::Harness& harness, const std::string& clip)
{
    const auto& sounds = harness.sounds();
    return std::any_of(sounds.begin(), sounds.end(), [&](const auto& play) { return play.clip == clip; });
}

// Loads from disk rather than from the running game, so it sees only what was really saved.
inline PlayerData saved()
{
    std::optional<PlayerData> record = SaveSystem::LoadPlayer();
    EXPECT_TRUE(record) << "no save file";
    return record ? *record : PlayerData(PlayerData::kLevelCount);
}

inline const auto kAllRight = [](std::size_t) { return true; };
inline const auto kAllWrong = [](std::size_t) { return false; };

inline constexpr const char* kRecap = "Canvas/RecapPanel";
inline constexpr const char* kPopupTitle = "MapScreen/NotificationPopup/TitleNotificationPopup (NotificationPopup)";
inline constexpr const char* kCounter = "MapScreen/TopBar/NotificationsButton/Counter/NotificationsNumber";

}
