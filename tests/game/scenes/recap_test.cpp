/*
 * Checks what the recap scene makes of a finished level: stars, score text, sound, badge,
 * unlocking and the saved record. Each test builds a record with endedLevel, opens the scene on it
 * through Recap, then compares the views with what saved() reads back from disk. Scoring happens
 * while Recap is being constructed, so the results can be checked straight away, and only the
 * button test needs further time to pass.
 */
#include "tests/game/scenes/scene_checks.hpp"

#include "game/progress/recap_controller.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::testing;

namespace {

// One row of the star table. `stars` is what the scene shows for this attempt, while `stored` is
// what the save holds afterwards; they differ when a retry scores below `storedBefore`.
struct StarCase {
    const char* name;
    int level;
    int right;
    int cases;
    int storedBefore;
    int stars;
    int stored;
};

// A record as the last folder's next button leaves it: `right` of `cases` answers right.
PlayerData endedLevel(int level, int right, int cases, int storedBefore)
{
    PlayerData record(PlayerData::kLevelCount);
    // Levels up to the played one are unlocked and the next is left locked, so a test can see
    // whether the recap opens it.
    for (int k = 1; k <= level; ++k)
        record.GetLevelByIndex(k).UnlockLevel();
    record.currentLevel = level;
    record.levelEnded = true;
    LevelData& played = record.GetLevelByIndex(level);
    played.StarsCollected = storedBefore;
    // The first `right` answers are then set to true, so `right` must not exceed `cases`, or the
    // loop would write past the end of the vector.
    played.caseAnswers = std::vector<bool>(static_cast<std::size_t>(cases), false);
    for (int i = 0; i < right; ++i)
        (*played.caseAnswers)[static_cast<std::size_t>(i)] = true;
    return record;
}

// The recap scene on `record`, scored against thresholds 0.5, 0.75 and 1.
struct Recap : Game {
    // The thresholds are set once the base has built the scene and before the step, so that the
    // scoring uses these values.
    explicit Recap(const PlayerData& record)
        : Game(true, kRecapScene, &record)
    {
        auto* recap = harness.view(kRecap)->get<RecapController>();
        recap->OneStarPourcentage = 0.5f;
        recap->TwoStarPourcentage = 0.75f;
        recap->ThreeStarPourcentage = 1.0f;
        harness.step();
    }

    int fullStars() const
    {
        // Each comparison adds 0 or 1. A star view that is missing fails the test inside spriteAt
        // and counts as not full.
        int full = 0;
        for (int i = 1; i <= 3; ++i)
            full += spriteAt(harness, std::string(kRecap) + "/Star" + std::to_string(i)) == "ui/star_full";
        return full;
    }
};

}

TEST(Recap, StarsFollowTheShareOfRightAnswersAndTheBestIsKept)
{
    // With thresholds 0.5, 0.75 and 1, 2 of 5 is 0.4 and earns nothing, 3 of 5 is 0.6 for one
    // star, and 4 of 5 is 0.8 for two. 3 of 4 is exactly 0.75 and still earns two, so a threshold
    // counts as reached when equalled. No folders at all gives no star.
    const StarCase cases[] = {
        {"2 of 5", 1, 2, 5, 0, 0, 0},
        {"3 of 5", 1, 3, 5, 0, 1, 1},
        {"4 of 5", 1, 4, 5, 0, 2, 2},
        {"5 of 5", 1, 5, 5, 0, 3, 3},
        {"a share equal to the two-star threshold", 3, 3, 4, 0, 2, 2},
        {"fewer stars on a retry", 2, 3, 5, 3, 1, 3},
        {"no folders", 2, 0, 0, 0, 0, 0},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recap recap(endedLevel(c.level, c.right, c.cases, c.storedBefore));
        EXPECT_EQ(recap.fullStars(), c.stars);
        EXPECT_EQ(textAt(recap.harness, std::string(kRecap) + "/Score"), std::to_string(c.right) + " / " + std::to_string(c.cases));
        EXPECT_EQ(textAt(recap.harness, std::string(kRecap) + "/Level"), "Niveau : " + std::to_string(c.level));
        EXPECT_EQ(recap.harness.sounds().back().clip, c.stars > 0 ? "win" : "loose");
        EXPECT_EQ(textAt(recap.harness, std::string(kRecap) + "/Result"),
            c.stars > 0 ? "Le guichet suivant est ouvert." : "Une étoile ouvre le guichet suivant.");
        const PlayerData record = saved();
        EXPECT_EQ(record.GetLevelByIndex(c.level).StarsCollected, c.stored);
        // The next level opens with the first star, so its lock must match a starless result.
        EXPECT_EQ(record.GetLevelByIndex(c.level + 1).levelLocked, c.stars == 0);
        EXPECT_TRUE(record.levelEnded);
    }
}

TEST(Recap, LevelSevenUnlocksNothing)
{
    // 2 of 5 earns no star and 5 of 5 earns three; neither result may change a lock on any of the
    // seven levels.
    for (int right : {2, 5}) {
        const PlayerData before = endedLevel(7, right, 5, 0);
        Recap recap(before);
        const PlayerData after = saved();
        for (int level = 1; level <= 7; ++level)
            EXPECT_EQ(after.GetLevelByIndex(level).levelLocked, before.GetLevelByIndex(level).levelLocked) << level;
    }
}

TEST(Recap, ThreeStarsShowTheLevelsBadgeLevelsFiveAndSevenFourTimesLarger)
{
    for (int level : {1, 4, 5, 7}) {
        SCOPED_TRACE(level);
        Recap recap(endedLevel(level, 5, 5, 0));
        engine::View* badge = recap.harness.view(std::string(kRecap) + "/Badge");
        EXPECT_EQ(badge->get<engine::Image>()->sprite, "badges/level_" + std::to_string(level));
        const float scale = level == 5 || level == 7 ? 4.0f : 1.0f;
        EXPECT_EQ(badge->localScale(), (engine::Vec2 {scale, scale}));
    }
    // 4 of 5 is 0.8, two stars, so the empty slot stays at normal size even on level 5: the
    // enlargement comes with the badge, not with the level.
    Recap twoStars(endedLevel(5, 4, 5, 0));
    EXPECT_EQ(spriteAt(twoStars.harness, std::string(kRecap) + "/Badge"), "badges/slot");
    EXPECT_EQ(twoStars.harness.view(std::string(kRecap) + "/Badge")->localScale(), (engine::Vec2 {1, 1}));
}

TEST(Recap, RetryAndMapButtonsSaveTheirChoiceBeforeTheLoadersWait)
{
    for (bool retrying : {true, false}) {
        Recap recap(endedLevel(2, 5, 5, 0));
        recap.harness.tap(std::string(kRecap) + (retrying ? "/RecapRetryButton" : "/RecapMapButton"));
        EXPECT_EQ(recap.harness.sounds().back().clip, "in");
        // Read before any time passes, so the choice must already be on disk when the tap returns.
        EXPECT_EQ(saved().retry, retrying);
        // The loader waits half a second: at 0.4 the recap is still active, and at 0.6 the desk
        // scene has replaced it, whichever button was tapped.
        recap.harness.advance(0.4);
        EXPECT_EQ(recap.harness.app().activeSceneIndex(), kRecapScene);
        recap.harness.advance(0.2);
        EXPECT_EQ(recap.harness.app().activeSceneIndex(), kDeskScene);
    }
}
