/*
 * Plays the badges menu, the perfect finish panel and the reset dialog of the map screen through
 * taps in a running game. Each test builds a record, starts a Game on it directly in the desk
 * scene, and then looks at which views are shown, which sounds were played and what the save file
 * holds. The record given to Game is saved before the game starts, so it is loaded like any save
 * found on disk. A Game brings its own data directory unless the test made one, which is how a
 * restart on the same save is played.
 */
#include "tests/game/scenes/scene_checks.hpp"

#include "engine/services/data_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace game;
using namespace game::testing;

namespace {

constexpr const char* kBadges = "MapScreen/BadgesMenu";
constexpr const char* kOptions = "MapScreen/OptionsMenu";
constexpr const char* kDialog = "MapScreen/AreYouSure";

// Entry i is for level i + 1. Each listed level is unlocked, even with 0 stars; levels past the
// end of the list stay as in a fresh record. The list must not be longer than kLevelCount.
PlayerData withStars(const std::vector<int>& stars)
{
    PlayerData record(PlayerData::kLevelCount);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        record.levels[i].StarsCollected = stars[i];
        record.levels[i].UnlockLevel();
    }
    return record;
}

// Which of the menu's eight badges show their faded sprite.
std::vector<bool> faded(const engine::testing::Harness& harness)
{
    std::vector<bool> result;
    engine::View* menu = harness.view(kBadges);
    // The first seven children are the levels in order and the eighth is the perfect finish, so
    // the badges have to stay the menu's first children.
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string& sprite = engine::testing::componentOf<engine::Image>(menu->child(i)).sprite;
        result.push_back(sprite.ends_with("_faded"));
    }
    return result;
}

// Reads the variable at each call, so the path follows the data directory in use. Call it only
// while one is set up, because getenv returns null for an unset variable.
std::filesystem::path saveFile()
{
    return std::filesystem::path(std::getenv("GUICHET_DATA_DIR")) / SaveSystem::kFileName;
}

using engine::testing::fileContents;

// The harness keeps adding to one list of sounds; a test notes its size before a tap and passes it
// here to get only what came after.
std::vector<std::string> soundsSince(const engine::testing::Harness& harness, std::size_t from)
{
    std::vector<std::string> clips;
    for (std::size_t i = from; i < harness.sounds().size(); ++i)
        clips.push_back(harness.sounds()[i].clip);
    return clips;
}

}

TEST(Badges, OnlyLevelsWithThreeStarsKeepTheirColours)
{
    struct Case {
        std::vector<int> stars;
        std::vector<bool> faded;
    };
    // The eighth badge keeps its colours only when all seven levels have three stars: the single 2
    // in the last case fades both level 4 and the perfect finish.
    const Case cases[] = {
        {{3, 3, 0, 3, 0, 0, 0}, {false, false, true, false, true, true, true, true}},
        {{3, 3, 3, 3, 3, 3, 3}, std::vector<bool>(8, false)},
        {{3, 3, 3, 2, 3, 3, 3}, {false, false, false, true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const PlayerData record = withStars(c.stars);
        Game game(true, kDeskScene, &record);
        game.harness.step();
        // With three stars everywhere the announcement opens at the start, as in the second case,
        // and has to be tapped away before the menu is used.
        if (shown(game.harness, "MapScreen/PerfectFinish"))
            game.harness.tap("MapScreen/PerfectFinish");
        game.harness.tap("MapScreen/TopBar/BadgesButton");
        EXPECT_EQ(game.harness.sounds().back().clip, "in");
        EXPECT_EQ(faded(game.harness), c.faded);
        game.harness.tap(std::string(kBadges) + "/CloseBadgesMenuButton");
        EXPECT_EQ(game.harness.sounds().back().clip, "out");
        EXPECT_FALSE(shown(game.harness, kBadges));
    }
}

TEST(Badges, ThePerfectFinishIsAnnouncedUntilTappedThenShownAgainFromItsBadge)
{
    // Declared outside the block so that it outlives the first game and the second one finds the
    // same save.
    engine::testing::TempDataDir dataDir;
    const PlayerData record = withStars({3, 3, 3, 3, 3, 3, 3});
    {
        Game game(false, kDeskScene, &record);
        game.harness.step();
        ASSERT_TRUE(shown(game.harness, "MapScreen/PerfectFinish"));
        game.harness.tap("MapScreen/PerfectFinish");
        EXPECT_FALSE(shown(game.harness, "MapScreen/PerfectFinish"));
        // The tap is written to the file at once, not when the game closes.
        EXPECT_TRUE(saved().perfectFinishBadgeShown);
    }
    // No record is passed this time: the stars and the flag come from the file that the first game
    // left.
    Game again(false, kDeskScene);
    again.harness.step();
    EXPECT_FALSE(shown(again.harness, "MapScreen/PerfectFinish"));
    again.harness.tap("MapScreen/TopBar/BadgesButton");
    again.harness.tap(std::string(kBadges) + "/PerfectFinishBadgeButton");
    EXPECT_TRUE(shown(again.harness, "MapScreen/PerfectFinish"));
}

TEST(Badges, ThePerfectFinishBadgeDoesNothingWhileALevelLacksAStar)
{
    // Level 6 has two stars, one short of a perfect finish.
    const PlayerData record = withStars({3, 3, 3, 3, 3, 2, 3});
    Game game(true, kDeskScene, &record);
    game.harness.step();
    EXPECT_FALSE(shown(game.harness, "MapScreen/PerfectFinish"));
    game.harness.tap("MapScreen/TopBar/BadgesButton");
    game.harness.tap(std::string(kBadges) + "/PerfectFinishBadgeButton");
    EXPECT_FALSE(shown(game.harness, "MapScreen/PerfectFinish"));
}

TEST(Reset, NoClosesTheDialogAndLeavesTheSaveFileAlone)
{
    const PlayerData record = withStars({3, 1});
    Game game(true, kDeskScene, &record);
    game.harness.step();
    // Read after the first step, so that anything the start itself writes is already in the text
    // compared later.
    const std::string before = fileContents(saveFile());
    game.harness.tap("MapScreen/TopBar/OptionsButton");
    ASSERT_TRUE(shown(game.harness, kOptions));
    // Counted once the options menu is open, which leaves its own opening sound out.
    const std::size_t from = game.harness.sounds().size();
    game.harness.tap(std::string(kOptions) + "/ResetButton");
    EXPECT_TRUE(shown(game.harness, kDialog));
    game.harness.tap(std::string(kDialog) + "/ResetNoButton");
    EXPECT_FALSE(shown(game.harness, kDialog));
    EXPECT_EQ(soundsSince(game.harness, from), (std::vector<std::string> {"in", "in_button", "out_button"}));
    // Longer than the delay between a confirmed reset and the scene change, so a reset started by
    // mistake would show here.
    game.harness.advance(1.0);
    EXPECT_EQ(game.harness.app().activeSceneIndex(), kDeskScene);
    EXPECT_EQ(fileContents(saveFile()), before);
    game.harness.tap(std::string(kOptions) + "/CloseOptionsButton");
    EXPECT_FALSE(shown(game.harness, kOptions));
}

TEST(Reset, YesDeletesTheSaveFileAndTheFirstSceneStartsAFreshRecord)
{
    const PlayerData record = withStars({3, 3, 2});
    Game game(true, kDeskScene, &record);
    game.harness.step();
    game.harness.tap("MapScreen/TopBar/OptionsButton");
    game.harness.tap(std::string(kOptions) + "/ResetButton");
    const std::size_t from = game.harness.sounds().size();
    game.harness.tap(std::string(kDialog) + "/ResetYesButton");
    EXPECT_EQ(soundsSince(game.harness, from), (std::vector<std::string> {"out_button", "out"}));
    // The file goes at the tap itself, before the scene changes.
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    // The desk scene is still active 0.4 s after the tap and the first scene is there at 0.6 s, so
    // the change falls between the two.
    game.harness.advance(0.4);
    EXPECT_EQ(game.harness.app().activeSceneIndex(), kDeskScene);
    // Nothing in the scene that is still running may write the old record back during the wait.
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    game.harness.advance(0.2);
    ASSERT_EQ(game.harness.app().activeSceneIndex(), kFirstScene);
    EXPECT_EQ(saved(), PlayerData(PlayerData::kLevelCount)) << "the first scene's holder writes a fresh record";
    // The old record had three stars here; the record in memory has to be new as well, not only
    // the file.
    EXPECT_EQ(holderRecord()->GetLevelByIndex(1).StarsCollected, 0);
}
