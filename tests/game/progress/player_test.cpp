/*
 * Checks how the game's progress is created, held across scenes and kept in step with the save
 * file. Both registered scenes bring a Player, yet one holder remains, and its record is brought
 * up to date from the file at a scene change. The tests change either the held record or a copy,
 * save or spoil the file, load a scene and compare the two sides. They use a temporary data
 * directory and fixed clocks where a file name depends on time.
 */
#include "game/progress/player.hpp"

#include "engine/core/scene.hpp"
#include "engine/services/data_dir.hpp"
#include "engine/services/date.hpp"
#include "engine/services/local_time.hpp"
#include "game/data/app_names.hpp"
#include "game/progress/save_system.hpp"
#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace game;

namespace {

// Scenes 0 and 1 both bring a Player, as the game's first scene and map scene do.
class PlayerTest : public ::testing::Test {
protected:
    // Called at both ends of a test, because SaveSystem is used through static functions and what
    // it remembers would outlast the fixture.
    ~PlayerTest() override { SaveSystem::forgetFailuresForTests(); }

    PlayerTest()
    {
        SaveSystem::forgetFailuresForTests();
        for (int index : {0, 1}) {
            m_harness.app().registerScene(index, [](engine::Scene& scene) {
                scene.addRoot("Progress")->add<Player>();
                scene.addRoot("Map");
            });
        }
    }

    void start() { m_harness.app().start(0); }

    void loadScene(int index)
    {
        m_harness.app().loadScene(index);
        // Two frames are stepped so that the change is complete before a test looks at the result.
        m_harness.step(2);
    }

    // Counts the root views that carry a Player: a second holder left by a scene change would give
    // 2.
    int holderViews()
    {
        int count = 0;
        for (engine::View* root : m_harness.app().roots())
            count += root->get<Player>() ? 1 : 0;
        return count;
    }

    int logLinesWith(std::string_view text) const
    {
        int count = 0;
        for (const auto& line : m_harness.log().lines())
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // Needs a holder with a record, so call it after start; before that there is nothing to
    // dereference.
    static PlayerData& held() { return *Player::instance->playerData; }

    // Declared before the harness, so the directory exists when the harness is made and is removed
    // after it has gone.
    engine::testing::TempDataDir m_dir;
    engine::testing::Harness m_harness;
};

}

TEST_F(PlayerTest, AFirstStartCreatesAndSavesAFreshRecord)
{
    start();

    ASSERT_TRUE(Player::instance);
    const PlayerData& record = held();
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(record.playerName, std::nullopt);
    ASSERT_EQ(record.levels.size(), 7u);
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(record.GetLevelByIndex(level).levelIndex, level);
        // Level numbers start at 1, and in a fresh record level 1 alone is open.
        EXPECT_EQ(record.GetLevelByIndex(level).levelLocked, level != 1);
        EXPECT_EQ(record.GetLevelByIndex(level).caseAnswers, std::nullopt);
        EXPECT_EQ(record.GetLevelByIndex(level).StarsCollected, 0);
    }
    // Loaded from the file again, which proves that the new record was saved and not just held.
    EXPECT_EQ(SaveSystem::LoadPlayer(), record);
}

TEST_F(PlayerTest, TheHolderSurvivesSceneChangesAndCatchesUpWithTheFile)
{
    start();
    Player* holder = Player::instance.get();

    // The recap works on its own copy, as loaded from the file.
    PlayerData copy = *SaveSystem::LoadPlayer();
    Player::UnlockLevel(2, copy);
    // The stars come first and the level second: this gives level 1 two stars.
    Player::UpdatelevelStars(2, 1, copy);
    SaveSystem::SaveData(copy);
    // Saving a copy changes the file but not the holder, so level 2 is still locked here until the
    // next scene loads.
    EXPECT_TRUE(held().GetLevelByIndex(2).levelLocked);

    loadScene(1);

    // The Player that scene 1 brings must give way to the first one, which then takes over the
    // record from the file.
    EXPECT_EQ(Player::instance.get(), holder);
    EXPECT_EQ(holderViews(), 1);
    EXPECT_EQ(held(), copy);
    EXPECT_EQ(Player::GetLevelStars(1), 2);
}

TEST_F(PlayerTest, AfterAResetTheFirstSceneWritesAFreshRecord)
{
    start();
    Player::UpdatelevelStars(3, 1, held());
    Player::UnlockLevel(2, held());
    Player::SaveplayerData();

    SaveSystem::DeleteData();
    // With the file gone, the holder drops its played record for a fresh one. A file that is there
    // but unreadable is treated otherwise: the held record is then kept.
    loadScene(0);

    EXPECT_EQ(held(), PlayerData(PlayerData::kLevelCount));
    EXPECT_EQ(SaveSystem::LoadPlayer(), held());
}

TEST_F(PlayerTest, ADamagedSaveAtStartUpIsKeptAsideAndAFreshRecordSaved)
{
    // The name of the file set aside contains the day and the time, so both are fixed; half past
    // six becomes 063000.
    const engine::ScopedToday today(engine::Date(2026, 12, 23));
    const engine::ScopedTimeOfDay now({6, 30, 0});
    // The first six bytes of a well-formed header, so the file looks like a save cut short.
    const std::vector<std::uint8_t> damaged {0, 1, 0, 0, 0, 0xFF};
    engine::DataDir(game::kAppNames).write("player.json", damaged);

    start();

    ASSERT_TRUE(Player::instance);
    EXPECT_EQ(held(), PlayerData(PlayerData::kLevelCount));
    EXPECT_EQ(SaveSystem::LoadPlayer(), held());
    EXPECT_EQ(engine::DataDir(game::kAppNames).readAll("player.json.damaged-20261223-063000"), damaged);
    EXPECT_EQ(logLinesWith("damaged"), 1);
}

TEST_F(PlayerTest, ASaveLostOrOutOfReachMidRunLeavesTheHolderWithTheRecordItHolds)
{
    start();
    Player::UpdatelevelStars(2, 1, held());
    Player::UnlockLevel(2, held());
    // A copy, not a reference, so it still shows the old state if the holder's record changes.
    const PlayerData played = held();

    // Damaged between two scenes: set aside, and the held record saved in its place.
    engine::DataDir(game::kAppNames).write("player.json", std::vector<std::uint8_t> {1, 2, 3});
    loadScene(1);
    EXPECT_EQ(held(), played);
    EXPECT_EQ(SaveSystem::LoadPlayer(), played);

    // The data directory gone and a file in its way: nothing can be read or saved.
    std::filesystem::remove_all(m_dir.path());
    // A plain file at the directory's path keeps the directory from being made again, so reading
    // and saving both fail.
    std::ofstream(m_dir.path()) << "in the way";
    loadScene(0);
    EXPECT_EQ(held(), played);
    Player::SaveplayerData();
    EXPECT_EQ(logLinesWith("Progress not"), 2);
    // Clears the path before the fixture is taken down.
    std::filesystem::remove(m_dir.path());
}

TEST_F(PlayerTest, ALockQueryWithNoRecordCreatesAndSavesAFreshOne)
{
    // No holder yet, no file.
    EXPECT_FALSE(Player::checkLevelLocked(1));
    // The first query has already saved a fresh record, so this one is answered from a record in
    // which level 2 is locked.
    EXPECT_TRUE(Player::checkLevelLocked(2));
    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData(PlayerData::kLevelCount));

    // A holder that has lost its record reloads it.
    start();
    PlayerData unlocked = held();
    Player::UnlockLevel(2, unlocked);
    SaveSystem::SaveData(unlocked);
    // Empties the holder while the file has level 2 open; the answer below can come only from a
    // reload.
    Player::instance->playerData.reset();
    EXPECT_FALSE(Player::checkLevelLocked(2));
    EXPECT_EQ(held(), unlocked);

    // The holder's record answers, not the file.
    Player::UnlockLevel(3, held());
    EXPECT_FALSE(Player::checkLevelLocked(3));
    EXPECT_TRUE(SaveSystem::LoadPlayer()->GetLevelByIndex(3).levelLocked);
}

TEST_F(PlayerTest, StarsNeverDecrease)
{
    struct Case {
        int before;
        int earned;
        int after;
    };
    // The result is the larger of the two numbers: 3 then 1 stays 3, and 1 then 2 becomes 2.
    const Case cases[] = {{3, 1, 3}, {1, 2, 2}, {0, 0, 0}, {2, 3, 3}, {0, 3, 3}};
    for (const auto& c : cases) {
        PlayerData record(PlayerData::kLevelCount);
        record.GetLevelByIndex(3).StarsCollected = c.before;
        Player::UpdatelevelStars(c.earned, 3, record);
        EXPECT_EQ(record.GetLevelByIndex(3).StarsCollected, c.after) << c.before << " then " << c.earned;
        // The neighbouring level must not change, which would show a level number used as a
        // zero-based index.
        EXPECT_EQ(record.GetLevelByIndex(2).StarsCollected, 0);
    }
}

TEST_F(PlayerTest, SavingWritesTheHoldersRecord)
{
    start();
    held().currentLevel = 4;
    held().GetLevelByIndex(4).caseAnswers = std::vector<bool>(5, false);
    Player::SaveplayerData();
    EXPECT_EQ(SaveSystem::LoadPlayer(), held());
}

TEST_F(PlayerTest, MisusesLogOneLineAndChangeNothing)
{
    // With no holder, reading stars gives 0 and saving writes no file. Unlike a lock query,
    // neither creates a record.
    EXPECT_EQ(Player::GetLevelStars(1), 0);
    Player::SaveplayerData();
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_EQ(logLinesWith("No Player"), 2);

    start();
    const PlayerData before = held();
    // Levels run from 1 to 7. A number outside that range counts as locked and has no stars, and
    // changes to it are dropped; the five calls here log one line each.
    EXPECT_TRUE(Player::checkLevelLocked(0));
    EXPECT_TRUE(Player::checkLevelLocked(8));
    EXPECT_EQ(Player::GetLevelStars(8), 0);
    Player::UnlockLevel(0, held());
    Player::UpdatelevelStars(3, 9, held());
    EXPECT_EQ(held(), before);
    EXPECT_EQ(logLinesWith("is not a level number"), 5);
}
