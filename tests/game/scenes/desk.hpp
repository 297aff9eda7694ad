#pragma once

#include "game/data/app_names.hpp"
#include "tests/support/harness.hpp"

#include "engine/core/tree.hpp"
#include "engine/services/asset_dir.hpp"
#include "engine/services/date.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/play/folder.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/save_system.hpp"
#include "game/scenes/scenes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace game::testing {

inline std::shared_ptr<const GameContent> content()
{
    static auto loaded = [] {
        auto result = loadGameContent();
        EXPECT_TRUE(result.ok()) << result.error().message();
        return std::move(result).value();
    }();
    return loaded;
}

inline constexpr const char* kMapButtons = "MapScreen/WorldMap/Town/LevelButton";

// The game from its first scene, in a fresh data directory or in the one
// the test already set up (a restart of the application); `saved`, when
// given, is the save file found at start.
struct Game {
    std::unique_ptr<engine::testing::TempDataDir> ownDataDir;
    engine::ScopedToday today {engine::Date(2026, 12, 23)};
    engine::testing::Harness harness;

    explicit Game(bool freshDataDir = true, int firstScene = kFirstScene, const PlayerData* saved = nullptr)
        : ownDataDir(freshDataDir ? std::make_unique<engine::testing::TempDataDir>() : nullptr)
    {
        if (saved)
            SaveSystem::SaveData(*saved);
        startGame(harness.app(), content(), firstScene);
    }

    // The start button, then the loader's wait.
    void toMap()
    {
        harness.tap("Canvas/StartButton");
        harness.advance(1.0);
    }

    engine::View* levelButton(int level) const { return harness.view(std::string(kMapButtons) + std::to_string(level)); }

    // Scrolls the map, as a drag would, until the level's button is in the middle of the screen.
    void tapLevel(int level)
    {
        engine::View* button = levelButton(level);
        auto* scroll = harness.view("MapScreen/WorldMap")->get<engine::ScrollView>();
        scroll->scrollBy({0, -button->worldCentre().y});
        harness.tap(button);
    }

    // Decides every folder of the level on the desk, right where `right(i)`,
    // leaves the last one and waits for the recap.
    void playLevel(const std::function<bool(std::size_t)>& right)
    {
        harness.tap(part(0, "Popups/Instructions/Close"));
        const std::size_t count = GameManager::instance->_allFolders.size();
        for (std::size_t i = 0; i < count; ++i) {
            decide(i, valid(i) == right(i));
            if (!right(i))
                harness.tap(part(i, "Popups/Report/Close"));
            harness.tap(part(i, "Buttons/Next"));
        }
        harness.advance(1.0);
    }

    engine::View* folder(std::size_t i) const { return GameManager::instance->_allFolders.at(i).get(); }
    bool valid(std::size_t i) const { return folder(i)->get<Folder>()->_documents->DocsAreValid(); }
    engine::View* part(std::size_t i, const char* path) const { return folder(i)->find(path); }

    // Clears the earlier level's folders, as the world map does, and starts `level`.
    void restart(int level) { ASSERT_TRUE(GameManager::instance->restartLevel(level, harness.driver())); }

    void decide(std::size_t i, bool accept)
    {
        harness.tap(part(i, "Buttons/ClosedFolder"));
        harness.tap(part(i, accept ? "Buttons/DecisionButtons/Accept" : "Buttons/DecisionButtons/Reject"));
    }
};

// The game on the desk of level 1, reached through the start button and the world map.
struct Desk : Game {
    Desk()
    {
        toMap();
        tapLevel(1);
    }
};

}
