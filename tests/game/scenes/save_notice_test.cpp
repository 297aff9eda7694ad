/*
 * Starts the game where saving cannot work and checks that play goes on, with a single notice in
 * French. It puts a plain file where the data directory belongs, waits for the notice to go, then
 * walks through the map to the desk. The record of save failures outlasts one game, so it is
 * cleared before and after.
 */
#include "game/progress/save_notice.hpp"

#include "engine/ui/text.hpp"
#include "game/progress/player.hpp"
#include "game/progress/save_system.hpp"
#include "tests/game/scenes/desk.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace game;

namespace {

// Counts as hidden when there is no notice object or its panel is gone, so it can be called at any
// moment.
bool panelShown()
{
    engine::View* panel = SaveNotice::instance ? SaveNotice::instance->panel.get() : nullptr;
    return panel && panel->activeInHierarchy();
}

}

TEST(SaveNotice, ADataDirectoryThatCannotBeUsedLeavesThePlayerPlayingAndToldOnceInFrench)
{
    SaveSystem::forgetFailuresForTests();
    engine::testing::TempDataDir dataDir;
    // With a regular file at that path, nothing can be created beneath it.
    std::filesystem::remove_all(dataDir.path());
    std::ofstream(dataDir.path()) << "a file where the data directory goes";
    engine::testing::Harness harness;
    startGame(harness.app(), game::testing::content());
    harness.step();

    ASSERT_TRUE(Player::instance && Player::instance->playerData);
    EXPECT_EQ(*Player::instance->playerData, PlayerData(PlayerData::kLevelCount));
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(engine::testing::componentOf<engine::Text>(SaveNotice::instance->panel->find("Message")).text,
        "Votre progression n'a pas pu être enregistrée.");

    // Every later save fails too, through the map to the desk, with no second notice.
    harness.advance(SaveNotice::kShownSeconds + 0.1);
    EXPECT_FALSE(panelShown());
    harness.tap("Canvas/StartButton");
    harness.advance(1.0);
    harness.tap(std::string(game::testing::kMapButtons) + "1");
    harness.advance(1.0);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_FALSE(GameManager::instance->_allFolders.empty());
    EXPECT_FALSE(panelShown());
    // At least two logged failures show that later saves failed as well, so the missing second
    // notice is not due to a save that worked.
    int failures = 0;
    for (const auto& line : harness.log().lines())
        failures += line.starts_with("Progress not") ? 1 : 0;
    EXPECT_GE(failures, 2);
    std::filesystem::remove(dataDir.path());
    SaveSystem::forgetFailuresForTests();
}
