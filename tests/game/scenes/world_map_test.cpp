/*
 * Plays the game through its map, desk and recap scenes and compares what is on screen with what
 * the save record holds. Most tests build a Game, reach the map with toMap, open a level with
 * tapLevel and finish it with playLevel, whose predicate says for each folder index whether to
 * decide rightly. That ends in the recap scene, whose map and retry buttons lead back to the desk
 * scene; a one-second advance after the tap lets the change finish before anything is read. Map
 * and play share the desk scene, so the tests tell them apart by whether the MapScreen view
 * exists.
 */
#include "tests/game/scenes/scene_checks.hpp"

#include "game/play/game_manager.hpp"
#include "game/popups/notification_popup.hpp"
#include "game/progress/player.hpp"
#include "game/progress/progression.hpp"
#include "game/progress/world_map.hpp"
#include "game/scenes/canvas.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace game;
using namespace game::testing;

namespace {

// The lock shows in three places that must agree: the interractable flag, the button's sprite and
// its Label, which is inactive while locked. The scale has to be the same in both states.
void expectLocked(const Game& game, int level, bool locked)
{
    engine::View* button = game.levelButton(level);
    // A fatal assertion returns from this helper only, so the calling test still runs on after a
    // missing button.
    ASSERT_TRUE(button);
    EXPECT_EQ(engine::testing::componentOf<Map>(button).interractable, !locked) << "level " << level;
    EXPECT_EQ(
        engine::testing::componentOf<engine::Image>(button).sprite, locked ? "map/level_locked" : "map/level_button")
        << "level " << level;
    EXPECT_EQ(button->find("Label")->activeSelf(), !locked) << "level " << level;
    EXPECT_EQ(button->localScale(), (engine::Vec2 {0.13f, 0.13f}));
}

// Returns the sprites in star order 1 to 3, so the result compares directly with kNoStars or
// kThreeStars. Level 2 reads Stars2/1, Stars2/2 and Stars2/3.
std::vector<std::string> mapStars(const engine::testing::Harness& harness, int level)
{
    std::vector<std::string> sprites;
    for (int i = 1; i <= 3; ++i)
        sprites.push_back(spriteAt(harness, "MapScreen/WorldMap/Town/Stars" + std::to_string(level) + "/" + std::to_string(i)));
    return sprites;
}

const std::vector<std::string> kNoStars(3, "ui/star_empty");
const std::vector<std::string> kThreeStars(3, "ui/star_full");

}

// Follows one success from an empty record to the map, where it must show as three stars, an open
// level 2, a counter of 1 and a popup.
TEST(WorldMap, ANewPlayerWhoGetsLevelOneRightComesBackToLevelTwoOpenWithThreeStarsAndANotification)
{
    Game game;
    EXPECT_EQ(game.harness.app().activeSceneIndex(), kFirstScene);
    game.toMap();
    ASSERT_EQ(game.harness.app().activeSceneIndex(), kDeskScene);
    expectLocked(game, 1, false);
    for (int level = 2; level <= 7; ++level)
        expectLocked(game, level, true);
    EXPECT_EQ(textAt(game.harness, kCounter), "0");
    EXPECT_FALSE(shown(game.harness, "MapScreen/NotificationPopup"));

    game.tapLevel(1);
    EXPECT_FALSE(game.harness.view("MapScreen")) << "the map and its frame leave with the tap";
    EXPECT_TRUE(shown(game.harness, "Hud/ProgressBar"));
    EXPECT_EQ(game.harness.sounds().back().clip, "in");
    // Taken while the folders are on the desk, because the score is checked only after the scene
    // has changed. With 12 folders the recap must read "12 / 12".
    const std::size_t count = GameManager::instance->_allFolders.size();
    game.playLevel(kAllRight);

    ASSERT_EQ(game.harness.app().activeSceneIndex(), kRecapScene);
    EXPECT_EQ(textAt(game.harness, std::string(kRecap) + "/Level"), "Niveau : 1");
    EXPECT_EQ(textAt(game.harness, std::string(kRecap) + "/Score"), std::to_string(count) + " / " + std::to_string(count));
    EXPECT_TRUE(played(game.harness, "win"));
    EXPECT_EQ(spriteAt(game.harness, std::string(kRecap) + "/Badge"), "badges/level_1");
    game.harness.tap(std::string(kRecap) + "/RecapMapButton");
    game.harness.advance(1.0);

    ASSERT_EQ(game.harness.app().activeSceneIndex(), kDeskScene);
    expectLocked(game, 2, false);
    expectLocked(game, 3, true);
    EXPECT_EQ(mapStars(game.harness, 1), kThreeStars);
    EXPECT_EQ(mapStars(game.harness, 2), kNoStars);
    EXPECT_EQ(textAt(game.harness, kCounter), "1");
    EXPECT_TRUE(shown(game.harness, "MapScreen/NotificationPopup"));
    // Notifications are indexed from 0 and levels from 1, so level 1 announces entry 0.
    EXPECT_EQ(textAt(game.harness, kPopupTitle), content()->levels.notifications.at(0)->_title);
    // Read after the return to the map, by which time levelEnded and retry are down again while
    // the stars, the unlocked level and the notification count stay.
    const PlayerData record = saved();
    EXPECT_FALSE(record.levelEnded);
    EXPECT_FALSE(record.retry);
    EXPECT_EQ(record.GetLevelByIndex(1).StarsCollected, 3);
    EXPECT_FALSE(record.GetLevelByIndex(2).levelLocked);
    EXPECT_EQ(record.notificationsNumber, 1);
}

TEST(WorldMap, LevelOnePlayedBadlyEarnsNoStarAndOpensNothing)
{
    Game game;
    game.toMap();
    game.tapLevel(1);
    game.playLevel(kAllWrong);
    ASSERT_EQ(game.harness.app().activeSceneIndex(), kRecapScene);
    // Compares four characters so that the folder count does not matter: "0 / 12" passes, while
    // "10 / 12" gives "10 /" and fails.
    EXPECT_EQ(textAt(game.harness, std::string(kRecap) + "/Score").substr(0, 4), "0 / ");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(spriteAt(game.harness, std::string(kRecap) + "/Star" + std::to_string(i)), "ui/star_empty");
    EXPECT_TRUE(played(game.harness, "loose"));
    EXPECT_FALSE(played(game.harness, "win"));
    EXPECT_EQ(spriteAt(game.harness, std::string(kRecap) + "/Badge"), "badges/slot");
    // Checked at the recap already, then again through the button once the map is back.
    EXPECT_TRUE(saved().GetLevelByIndex(2).levelLocked);

    game.harness.tap(std::string(kRecap) + "/RecapMapButton");
    game.harness.advance(1.0);
    expectLocked(game, 2, true);
    EXPECT_EQ(mapStars(game.harness, 1), kNoStars);
    // A failed level brings up the popup too. It is closed first so that it cannot stand between
    // the tap and the button of level 2.
    game.harness.tap("MapScreen/NotificationPopup/CloseNotificationButton");
    // Counted after the popup is closed, so that a sound made by closing it is not taken for one
    // made by the locked level.
    const std::size_t soundsBefore = game.harness.sounds().size();
    game.harness.tap(game.levelButton(2));
    EXPECT_EQ(game.harness.sounds().size(), soundsBefore) << "a locked level plays nothing";
    EXPECT_TRUE(game.harness.view("MapScreen")) << "a locked level starts nothing";
    EXPECT_TRUE(GameManager::instance->_allFolders.empty());
}

TEST(WorldMap, RetryRestartsTheLevelWithFreshFoldersAndAgainAfterARestartOfTheApplication)
{
    // Declared outside the inner block so that the save file outlives the first Game and the
    // second one finds it. Tests that bring their own directory pass false to Game.
    engine::testing::TempDataDir dataDir;
    std::vector<engine::View*> firstPlay;
    {
        Game game(false);
        game.toMap();
        game.tapLevel(1);
        // Right on even indices and wrong on odd ones, so the first play leaves a mix of answers
        // that the retry must wipe.
        game.playLevel([](std::size_t i) { return i % 2 == 0; });
        game.harness.tap(std::string(kRecap) + "/RecapRetryButton");
        EXPECT_EQ(game.harness.sounds().back().clip, "in");
        game.harness.advance(1.0);

        ASSERT_EQ(game.harness.app().activeSceneIndex(), kDeskScene);
        EXPECT_FALSE(game.harness.view("MapScreen"));
        const std::size_t count = content()->levels.foldersCountryEntry.size();
        ASSERT_EQ(GameManager::instance->_allFolders.size(), count);
        EXPECT_EQ(GameManager::currentCase, 0);
        EXPECT_TRUE(shown(game.harness, "Hud/ProgressBar"));
        EXPECT_EQ(
            engine::testing::componentOf<engine::Image>(game.harness.view("Hud/ProgressBar/Fill")).fillAmount, 0.0f);
        // One false for each folder, both in the running controller and in the held record: the
        // size must fit the new folders and no answer of the first play may remain.
        EXPECT_EQ(ProgressionController::instance->caseAnswers, std::vector<bool>(count, false));
        EXPECT_EQ(*holderRecord()->GetLevelByIndex(1).caseAnswers, std::vector<bool>(count, false));
        const PlayerData record = saved();
        EXPECT_TRUE(record.retry);
        EXPECT_TRUE(record.levelEnded) << "the notification waits for a return to the map";
        game.harness.tap(game.part(0, "Popups/Instructions/Close"));
        // The retry is left unfinished: one folder is decided, then the block ends and the Game
        // goes with it, before any recap.
        game.decide(0, game.valid(0));
    }
    Game restarted(false);
    restarted.toMap();
    ASSERT_EQ(restarted.harness.app().activeSceneIndex(), kDeskScene);
    // The retry is still pending in the save file, so the restarted application goes straight into
    // play instead of showing the map.
    EXPECT_FALSE(restarted.harness.view("MapScreen"));
    EXPECT_EQ(GameManager::instance->_allFolders.size(), content()->levels.foldersCountryEntry.size());
    const auto& lines = restarted.harness.log().lines();
    // The log belongs to the new harness, so exactly one line means that the restart began the
    // level once, not twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Level 1"), 1);
    EXPECT_EQ(saved().currentLevel, 1);
}

// The retry request wins over the lock: the record opens nothing beyond a new player's state, yet
// level 4 starts.
TEST(WorldMap, ASaveFileAskingToRetryALockedLevelStartsThatLevel)
{
    PlayerData record(PlayerData::kLevelCount);
    record.currentLevel = 4;
    record.retry = true;
    Game game(true, kFirstScene, &record);
    game.toMap();
    ASSERT_EQ(game.harness.app().activeSceneIndex(), kDeskScene);
    EXPECT_TRUE(game.harness.log().contains("Level 4"));
    EXPECT_FALSE(game.harness.view("MapScreen"));
    EXPECT_EQ(GameManager::instance->_allFolders.size(), content()->levels.foldersSchoolEnrollmentCertificate.size());
    // The answers saved for the level are sized to its folders, one for each.
    EXPECT_EQ(saved().GetLevelByIndex(4).caseAnswers->size(), GameManager::instance->_allFolders.size());
}

TEST(WorldMap, AllSevenLevelsArePlayedFromTheMapToTheRecapInOneRun)
{
    Game game;
    game.toMap();
    // The order matters, since each level is opened by finishing the one before it.
    for (int level = 1; level <= 7; ++level) {
        game.tapLevel(level);
        ASSERT_TRUE(game.harness.log().contains("Level " + std::to_string(level)));
        const std::size_t count = GameManager::instance->_allFolders.size();
        ASSERT_GT(count, 0u) << "level " << level;
        game.playLevel(kAllRight);
        ASSERT_EQ(game.harness.app().activeSceneIndex(), kRecapScene) << "level " << level;
        EXPECT_EQ(textAt(game.harness, std::string(kRecap) + "/Level"), "Niveau : " + std::to_string(level));
        EXPECT_EQ(textAt(game.harness, std::string(kRecap) + "/Score"), std::to_string(count) + " / " + std::to_string(count));
        game.harness.tap(std::string(kRecap) + "/RecapMapButton");
        game.harness.advance(1.0);
        ASSERT_TRUE(shown(game.harness, "MapScreen/NotificationPopup")) << "level " << level;
        // Level 7 reads entry 6, the last one needed.
        EXPECT_EQ(textAt(game.harness, kPopupTitle), content()->levels.notifications.at(static_cast<std::size_t>(level - 1))->_title);
        // The popup must go before the next level can be tapped. After level 7 nothing more is
        // tapped, so it stays.
        if (level < 7)
            game.harness.tap("MapScreen/NotificationPopup/CloseNotificationButton");
    }
    EXPECT_TRUE(shown(game.harness, "MapScreen/PerfectFinish"));
    EXPECT_EQ(textAt(game.harness, kCounter), "7");
    const PlayerData record = saved();
    for (const LevelData& level : record.levels) {
        EXPECT_EQ(level.StarsCollected, 3) << level.levelIndex;
        EXPECT_FALSE(level.levelLocked) << level.levelIndex;
        EXPECT_TRUE(level.notificationsShown) << level.levelIndex;
    }
}

TEST(WorldMap, TheMapOpensOnTheFurthestOpenLevel)
{
    PlayerData record(PlayerData::kLevelCount);
    // Levels 1 to 6 are open and 7 stays locked, which makes 6 the furthest open level.
    for (int level = 1; level <= 6; ++level)
        record.GetLevelByIndex(level).UnlockLevel();
    Game game(true, kDeskScene, &record);
    // Positions are read only after a step, once the scene has run a frame.
    game.harness.step();
    // The origin is the middle of the canvas and y grows upwards. On a canvas 1000 high, level 6
    // would have to lie between -500 and 270.
    const float top = kCanvasSize.y / 2 - 230;
    const float bottom = -kCanvasSize.y / 2;
    const float six = game.levelButton(6)->worldCentre().y;
    EXPECT_LT(six, top);
    EXPECT_GT(six, bottom);
    EXPECT_LT(game.levelButton(1)->worldCentre().y, bottom) << "level 1 scrolled off the bottom";
}

TEST(WorldMap, ASaveFileThatCannotBeDecodedGivesAFreshStartOnTheMap)
{
    engine::testing::TempDataDir dataDir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // Game starts.
    std::ofstream(dataDir.path() / SaveSystem::kFileName, std::ios::binary) << "not a progress record";
    Game game(false);
    game.toMap();
    ASSERT_EQ(game.harness.app().activeSceneIndex(), kDeskScene);
    expectLocked(game, 1, false);
    expectLocked(game, 2, true);
    // The unreadable file must leave the same record as a new player has, compared before a level
    // is started.
    EXPECT_EQ(saved(), PlayerData(PlayerData::kLevelCount));
    game.tapLevel(1);
    EXPECT_GT(GameManager::instance->_allFolders.size(), 0u);
}
