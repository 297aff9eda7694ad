/*
 * Checks how finishing a level brings up its notification on the map, how received ones are
 * counted and saved, and how the menu opens them again. Most tests build a player record, start
 * the game from it and run one frame. In that frame a record with levelEnded set and retry unset
 * opens the notification of currentLevel, and the flag is then cleared in the save. Level n has
 * its notification at index n - 1, both in the content and in the popup's own list, which two
 * tests alter before that first frame.
 */
#include "tests/game/scenes/scene_checks.hpp"

#include "game/popups/notification_popup.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::testing;

namespace {

constexpr const char* kPopup = "MapScreen/NotificationPopup";
constexpr const char* kMenu = "MapScreen/NotificationsMenu";

// The record as the recap leaves it after finishing `level`.
PlayerData finished(int level, bool retry = false)
{
    PlayerData record(PlayerData::kLevelCount);
    // Opens the finished level and the one after it, up to the last: finished(2) opens levels 1 to
    // 3, and finished(7) stops at 7.
    for (int k = 1; k <= level + 1 && k <= 7; ++k)
        record.GetLevelByIndex(k).UnlockLevel();
    record.currentLevel = level;
    record.levelEnded = true;
    record.retry = retry;
    return record;
}

// Keeps the count in step with the flags, so each level should be listed once; a repeated level
// would be counted twice. Unlike finished(), it does not set levelEnded.
PlayerData received(std::initializer_list<int> levels)
{
    PlayerData record(PlayerData::kLevelCount);
    for (int level : levels) {
        record.GetLevelByIndex(level).notificationsShown = true;
        ++record.notificationsNumber;
    }
    return record;
}

std::string title(int level)
{
    return content()->levels.notifications.at(static_cast<std::size_t>(level - 1))->_title;
}

// The result is in button order from zero: entry 0 stands for button 1.
std::vector<bool> entriesShown(const engine::testing::Harness& harness)
{
    std::vector<bool> entries;
    for (int i = 1; i <= 7; ++i)
        entries.push_back(shown(harness, std::string(kMenu) + "/NotificationMenuButton" + std::to_string(i)));
    return entries;
}

}

TEST(Notifications, AFirstFinishOpensTheLevelsNotificationCountsItOnceAndClearsTheFlag)
{
    // Declared outside the inner block so that the directory outlives the first game and the
    // second one finds its save there.
    engine::testing::TempDataDir dataDir;
    const PlayerData record = finished(2);
    {
        Game game(false, kDeskScene, &record);
        game.harness.step();
        ASSERT_TRUE(shown(game.harness, kPopup));
        EXPECT_EQ(textAt(game.harness, kPopupTitle), title(2));
        EXPECT_EQ(textAt(game.harness, kCounter), "1");
        const PlayerData after = saved();
        EXPECT_FALSE(after.levelEnded);
        EXPECT_EQ(after.notificationsNumber, 1);
        EXPECT_TRUE(after.GetLevelByIndex(2).notificationsShown);
        game.harness.tap(std::string(kPopup) + "/CloseNotificationButton");
        EXPECT_FALSE(shown(game.harness, kPopup));
        EXPECT_EQ(game.harness.sounds().back().clip, "close_document");
    }
    // Started without a record, this game goes by what the first one saved: the count is still 1
    // and nothing opens again.
    Game again(false, kDeskScene);
    again.harness.step();
    EXPECT_FALSE(shown(again.harness, kPopup));
    EXPECT_EQ(textAt(again.harness, kCounter), "1");
}

TEST(Notifications, NothingOpensAfterARetryAndTheFlagWaits)
{
    const PlayerData record = finished(2, true);
    Game game(true, kDeskScene, &record);
    game.harness.step();
    EXPECT_FALSE(shown(game.harness, kPopup));
    const PlayerData after = saved();
    // The flag stays set after a retry, unlike after a first finish, where showing the
    // notification clears it.
    EXPECT_TRUE(after.levelEnded);
    EXPECT_EQ(after.notificationsNumber, 0);
}

TEST(Notifications, AnAlreadyReceivedNotificationOpensAgainWithoutCountingTwice)
{
    PlayerData record = finished(1);
    // The flag and the count are set together, as they would be after the notification had been
    // received once.
    record.GetLevelByIndex(1).notificationsShown = true;
    record.notificationsNumber = 1;
    Game game(true, kDeskScene, &record);
    game.harness.step();
    EXPECT_TRUE(shown(game.harness, kPopup));
    EXPECT_EQ(textAt(game.harness, kCounter), "1");
    EXPECT_EQ(saved().notificationsNumber, 1);
}

TEST(Notifications, ALevelWithoutANotificationOpensNothingButStillClearsTheFlag)
{
    const PlayerData record = finished(3);
    Game game(true, kDeskScene, &record);
    // Index 2 is level 3. The entry has to be emptied before the first frame, because the popup
    // would open in that frame.
    NotificationPopup::instance->notificationAssets.at(2) = nullptr;
    game.harness.step();
    EXPECT_FALSE(shown(game.harness, kPopup));
    const PlayerData after = saved();
    EXPECT_FALSE(after.levelEnded);
    EXPECT_EQ(after.notificationsNumber, 0);
    // With nothing to show, the level is not marked as received either, which agrees with the
    // count of 0.
    EXPECT_FALSE(after.GetLevelByIndex(3).notificationsShown);
}

TEST(Notifications, TheMenuListsTheReceivedOnesAndOpensThem)
{
    const PlayerData record = received({1, 2});
    Game game(true, kDeskScene, &record);
    game.harness.step();
    game.harness.tap("MapScreen/TopBar/NotificationsButton");
    EXPECT_EQ(game.harness.sounds().back().clip, "in");
    ASSERT_TRUE(shown(game.harness, kMenu));
    // The extra parentheses keep the macro from taking the commas of the list as separate
    // arguments.
    EXPECT_EQ(entriesShown(game.harness), (std::vector<bool> {true, true, false, false, false, false, false}));
    EXPECT_FALSE(shown(game.harness, std::string(kMenu) + "/NoNotifications"));
    game.harness.tap(std::string(kMenu) + "/NotificationMenuButton2");
    // Choosing an entry closes the menu and opens the popup in its place.
    EXPECT_FALSE(shown(game.harness, kMenu));
    ASSERT_TRUE(shown(game.harness, kPopup));
    EXPECT_EQ(textAt(game.harness, kPopupTitle), title(2));
    // Opening from the menu does not count a notification again, so the two received ones stay
    // two.
    EXPECT_EQ(saved().notificationsNumber, 2);
}

TEST(Notifications, WithNoneReceivedTheMenuSaysSo)
{
    Game game;
    game.toMap();
    game.harness.tap("MapScreen/TopBar/NotificationsButton");
    EXPECT_EQ(entriesShown(game.harness), std::vector<bool>(7, false));
    EXPECT_TRUE(shown(game.harness, std::string(kMenu) + "/NoNotifications"));
    game.harness.tap(std::string(kMenu) + "/CloseNotificationsMenuButton");
    EXPECT_EQ(game.harness.sounds().back().clip, "out");
    EXPECT_FALSE(shown(game.harness, kMenu));
}

TEST(Notifications, ALongNotificationTurnsItsPagesWithTheNextPageButton)
{
    const PlayerData record = finished(1);
    Game game(true, kDeskScene, &record);
    // Works on a copy, because the content is shared and lengthening the original would change it
    // for other users.
    auto longer = std::make_shared<NotificationAsset>(*content()->levels.notifications.at(0));
    // Eight lines are too many for one page but fit on two, which is what the checks on the
    // next-page button rely on.
    longer->_notificationList.assign(8, "Une ligne de plus.");
    NotificationPopup::instance->notificationAssets.at(0) = longer;
    game.harness.step();
    const std::string next = std::string(kPopup) + "/NextNotificationPageButton";
    ASSERT_TRUE(shown(game.harness, next));
    game.harness.tap(next);
    EXPECT_TRUE(game.harness.log().contains("Next notification Page!"));
    EXPECT_EQ(game.harness.sounds().back().clip, "in");
    EXPECT_FALSE(shown(game.harness, next)) << "the second page is the last";
    EXPECT_EQ(textAt(game.harness, std::string(kPopup) + "/inconsistency 1"), "Une ligne de plus.");
    EXPECT_FALSE(game.harness.view(kPopupTitle)) << "later pages have no title";
}
