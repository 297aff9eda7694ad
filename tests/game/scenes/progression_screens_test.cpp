#include "tests/game/scenes/screens.hpp"

#include "engine/ui/scroll_view.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::testing;

namespace {

// Halfway through the game: levels 1 to 3 finished with 3, 2 and 1 stars,
// level 4 open, level 3 just left for the map.
PlayerData halfway()
{
    PlayerData record(PlayerData::kLevelCount);
    const int stars[] = {3, 2, 1};
    for (int level = 1; level <= 4; ++level)
        record.GetLevelByIndex(level).UnlockLevel();
    for (int level = 1; level <= 3; ++level) {
        record.GetLevelByIndex(level).StarsCollected = stars[level - 1];
        record.GetLevelByIndex(level).notificationsShown = level < 3;
    }
    record.notificationsNumber = 2;
    record.currentLevel = 3;
    record.levelEnded = true;
    return record;
}

PlayerData recapOf(int right, int cases)
{
    PlayerData record(PlayerData::kLevelCount);
    record.currentLevel = 2;
    record.GetLevelByIndex(2).UnlockLevel();
    record.GetLevelByIndex(2).caseAnswers = std::vector<bool>(static_cast<std::size_t>(cases), false);
    for (int i = 0; i < right; ++i)
        (*record.GetLevelByIndex(2).caseAnswers)[static_cast<std::size_t>(i)] = true;
    return record;
}

}

TEST(ProgressionScreens, TitleMapMenusAndDialogDrawEverySprite)
{
    Screens screens(kFirstScene, halfway());
    screens.shot("title");
    screens.tap("StartButton");
    screens.waitForScene();
    screens.shot("notification_popup");
    screens.tap("CloseNotificationButton");
    screens.shot("map");
    engine::findView("WorldMap")->get<engine::ScrollView>()->scrollBy({0, -1400});
    screens.shot("map_scrolled");
    screens.tap("NotificationsButton");
    screens.shot("notifications_menu");
    screens.tap("CloseNotificationsMenuButton");
    screens.tap("BadgesButton");
    screens.shot("badges_menu");
    screens.tap("CloseBadgesMenuButton");
    screens.tap("OptionsButton");
    screens.shot("options");
    screens.tap("ResetButton");
    screens.shot("reset_dialog");
    screens.tap("ResetNoButton");
}

TEST(ProgressionScreens, ThePerfectFinishDrawsEverySprite)
{
    PlayerData record(PlayerData::kLevelCount);
    for (LevelData& level : record.levels) {
        level.UnlockLevel();
        level.StarsCollected = 3;
    }
    Screens screens(kDeskScene, record);
    screens.shot("perfect_finish");
    screens.tap("PerfectFinish");
    screens.shot("map_all_stars");
}

TEST(ProgressionScreens, TheRecapDrawsEverySpriteWithNoneTwoAndThreeStars)
{
    const struct {
        const char* name;
        int right;
    } recaps[] = {{"recap_0_stars", 1}, {"recap_2_stars", 8}, {"recap_3_stars", 10}};
    for (const auto& recap : recaps) {
        Screens screens(kRecapScene, recapOf(recap.right, 10));
        screens.shot(recap.name);
    }
}
