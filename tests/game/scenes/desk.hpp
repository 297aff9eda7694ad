#pragma once

#include "game/data/app_names.hpp"
#include "tests/support/harness.hpp"

#include "engine/core/tree.hpp"
#include "engine/services/asset_dir.hpp"
#include "engine/services/date.hpp"
#include "game/play/folder.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/holder.hpp"
#include "game/scenes/scenes.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace game::testing {

inline std::shared_ptr<const GameContent> content()
{
    static auto loaded = [] {
        auto result = loadGameContent(engine::assetDir(game::kAppNames));
        EXPECT_TRUE(result.ok()) << result.error().message();
        return std::move(result).value();
    }();
    return loaded;
}

inline constexpr const char* kMapButtons = "MapScreen/WorldMap/Town/LevelButton";

// The game from its first scene, through the start button and the world
// map, on the desk of level 1.
struct Desk {
    engine::testing::TempDataDir dataDir;
    engine::ScopedToday today {engine::Date(2026, 12, 23)};
    engine::testing::Harness harness;

    Desk()
    {
        registerScenes(harness.app(), content());
        harness.app().start(kFirstScene);
        harness.step();
        harness.tap("Canvas/StartButton");
        harness.advance(1.0);
        harness.tap(std::string(kMapButtons) + "1");
    }

    engine::View* folder(std::size_t i) const { return GameManager::instance->_allFolders.at(i).get(); }
    bool valid(std::size_t i) const { return folder(i)->get<Folder>()->_documents->DocsAreValid(); }
    engine::View* part(std::size_t i, const char* path) const { return folder(i)->find(path); }

    // Clears the earlier level's folders, as the world map does, and starts `level`.
    void restart(int level)
    {
        for (auto& folder : GameManager::instance->_allFolders)
            engine::destroy(folder.get());
        GameManager::instance->_allFolders.clear();
        harness.step();
        holderRecord()->currentLevel = level;
        GameManager::instance->startLevel(level);
    }

    void decide(std::size_t i, bool accept)
    {
        harness.tap(part(i, "Buttons/ClosedFolder"));
        harness.tap(part(i, accept ? "Buttons/DecisionButtons/Accept" : "Buttons/DecisionButtons/Reject"));
    }
};

}
