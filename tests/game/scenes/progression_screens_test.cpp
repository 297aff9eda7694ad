/*
 * Walks through the title, the map with its menus and dialogs, and the recap, to check that their
 * sprites draw and that their texts fit. Records built by hand put the game straight into the
 * state a screen needs. The first three tests take a shot at each stop. The last one works through
 * a table of screens: it starts each one, makes its taps, then applies each reading setting in
 * turn and measures where the texts are drawn against their frames and neighbours.
 */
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
        // True for levels 1 and 2 only, which matches the count of 2 below. Level 3 has still to
        // deliver its notification when the map opens.
        record.GetLevelByIndex(level).notificationsShown = level < 3;
    }
    record.notificationsNumber = 2;
    record.currentLevel = 3;
    // This brings up the notification popup on arrival at the map, so whoever uses this record has
    // to close it before tapping anything else.
    record.levelEnded = true;
    return record;
}

// Marks the first answers as right and leaves the others wrong. The number right must not exceed
// the number of cases, or the loop writes past the end of the answers.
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
    // The start button leads to another scene, so the test waits for it before taking the shot;
    // the later taps all stay on the map.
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
    // Taken by reference, so that the changes reach the record itself: every level is open and has
    // its three stars.
    for (LevelData& level : record.levels) {
        level.UnlockLevel();
        level.StarsCollected = 3;
    }
    Screens screens(kDeskScene, record);
    // The perfect finish is up on arrival, without any tap, and a tap on it leads on to the map.
    screens.shot("perfect_finish");
    screens.tap("PerfectFinish");
    screens.shot("map_all_stars");
}

TEST(ProgressionScreens, TheRecapDrawsEverySpriteWithNoneTwoAndThreeStars)
{
    // Each count is out of ten cases. The names only label the shots, and nothing here counts the
    // stars that are drawn.
    const struct {
        const char* name;
        int right;
    } recaps[] = {{"recap_0_stars", 1}, {"recap_2_stars", 8}, {"recap_3_stars", 10}};
    for (const auto& recap : recaps) {
        Screens screens(kRecapScene, recapOf(recap.right, 10));
        screens.shot(recap.name);
    }
}

namespace {

// A text (a child of its frame) and what it is written on: its lines keep
// `room` canvas units clear of the frame's sides and of its top and bottom.
struct Framed {
    std::string frame;
    const char* text;
    engine::Vec2 room;
};

// A text and a view beside it, a button or another text, that its lines keep clear of.
struct Apart {
    const char* text;
    const char* other;
};

// One visit to a screen: where to start, with which record, which buttons to tap in order, and
// then what to measure.
struct Screen {
    const char* name;
    int firstScene;
    PlayerData record;
    std::vector<const char*> taps;
    std::vector<Framed> texts;
    // Empty by default, so rows without neighbours to compare can leave it out.
    std::vector<Apart> apart = {};
};

std::vector<Screen> framedScreens()
{
    std::vector<Framed> map;
    for (int level = 1; level <= PlayerData::kLevelCount; ++level)
        map.push_back({"MapScreen/WorldMap/Town/Sign" + std::to_string(level), "Text", {20, 8}});
    map.push_back({"MapScreen/TopBar/NotificationsButton/Counter", "NotificationsNumber", {14, 10}});
    std::vector<Framed> entries;
    // Three entries are shown although the halfway record holds two received notifications: the
    // third is level 3's, which opens on arrival at the map and is closed before the menu is
    // opened.
    for (int entry = 1; entry <= 3; ++entry)
        entries.push_back(
            {"MapScreen/NotificationsMenu/NotificationMenuButton" + std::to_string(entry), "Label", {110, 12}});
    std::vector<Framed> options;
    for (const char* button : {"TextSizeButton", "ReadingFontButton", "HighContrastButton", "ResetButton"})
        options.push_back({std::string("MapScreen/OptionsMenu/") + button, "Label", {40, 10}});
    // Nothing is finished in this record, so no notification popup stands in the way of the taps
    // that follow the start button.
    const PlayerData fresh(PlayerData::kLevelCount);
    return {
        {"title", kFirstScene, fresh, {},
            {{"Canvas/Plate", "Title", {60, 10}}, {"Canvas/Plate", "Subtitle", {60, 10}},
                {"Canvas/StartButton", "Label", {40, 20}}}},
        {"map", kFirstScene, fresh, {"StartButton"}, map},
        {"notifications", kFirstScene, halfway(), {"StartButton", "CloseNotificationButton", "NotificationsButton"},
            entries},
        {"options", kFirstScene, fresh, {"StartButton", "OptionsButton"}, options,
            {{"MapScreen/OptionsMenu/ResetText", "MapScreen/OptionsMenu/HighContrastButton"},
                {"MapScreen/OptionsMenu/ResetText", "MapScreen/OptionsMenu/ResetButton"}}},
        {"badges", kFirstScene, fresh, {"StartButton", "BadgesButton"}, {},
            {{"MapScreen/BadgesMenu/Badge1/Label", "MapScreen/BadgesMenu/Badge2/Label"},
                {"MapScreen/BadgesMenu/Badge2/Label", "MapScreen/BadgesMenu/Badge3/Label"},
                {"MapScreen/BadgesMenu/Badge1/Label", "MapScreen/BadgesMenu/Badge4"},
                {"MapScreen/BadgesMenu/Badge7/Label", "MapScreen/BadgesMenu/PerfectFinishBadgeButton/Label"}}},
        {"reset dialog", kFirstScene, fresh, {"StartButton", "OptionsButton", "ResetButton"}, {},
            {{"MapScreen/AreYouSure/Warning", "MapScreen/AreYouSure/Question"},
                {"MapScreen/AreYouSure/Warning", "MapScreen/AreYouSure/ResetYesButton"},
                {"MapScreen/AreYouSure/Warning", "MapScreen/AreYouSure/ResetNoButton"}}},
        {"recap", kRecapScene, recapOf(1, 10), {}, {{kRecap, "Result", {100, 0}}}},
    };
}

// The part before the first slash names a root view, and the rest is searched for below it. A path
// without a slash gives the root itself, and a root or child that is not found gives null.
engine::View* viewAt(const std::string& path)
{
    const std::size_t slash = path.find('/');
    engine::View* root = engine::findView(path.substr(0, slash));
    return root && slash != std::string::npos ? root->find(path.substr(slash + 1)) : root;
}

// A clear gap along one axis is enough, whatever the other axis does. With a gap of 8, a rectangle
// ending at x = 100 is apart from one starting at 108, but not from one starting at 107 at the
// same height.
bool apart(const engine::Rect& a, const engine::Rect& b, float gap)
{
    return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y
        || b.y + b.height + gap <= a.y;
}
}

// In every reading setting, the texts written on a plate, a button or a
// panel show whole and keep clear of its edges and of the views beside them.
TEST(ProgressionScreens, InEveryReadingSettingFramedTextsKeepClearOfTheirFrame)
{
    for (const Screen& screen : framedScreens()) {
        Screens screens(screen.firstScene, screen.record);
        for (const char* name : screen.taps) {
            screens.tap(name);
            // Waits after every tap, because the list does not say which taps change the scene.
            screens.waitForScene();
        }
        for (const Settings& settings : everyReadingSetting()) {
            SCOPED_TRACE(std::string(screen.name) + " in " + SettingsFile::encode(settings));
            ReadingComfort::apply(settings);
            // The new setting is applied to a screen already shown, so a frame has to run before
            // the texts are measured.
            screens.frames(1);
            for (const Framed& framed : screen.texts) {
                engine::View* frame = viewAt(framed.frame);
                engine::View* text = frame ? frame->find(framed.text) : nullptr;
                // A missing text is reported and skipped, so the other texts of the screen are
                // still measured.
                if (!text) {
                    ADD_FAILURE() << "no text at " << framed.frame << "/" << framed.text;
                    continue;
                }
                // Measures the drawn lines and not the text's own box, which may be larger or
                // smaller than what is written in it.
                const engine::Rect ink = screens.inkOf(*text);
                const engine::Rect around = engine::testing::worldRect(*frame);
                EXPECT_TRUE(inside(ink, around, framed.room))
                    << framed.frame << "/" << framed.text << ": \"" << text->get<engine::Text>()->text << "\" drawn at "
                    << shownRect(ink) << " in " << shownRect(around);
            }
            for (const Apart& pair : screen.apart) {
                engine::View* text = viewAt(pair.text);
                engine::View* other = viewAt(pair.other);
                ASSERT_TRUE(text && other) << pair.text << " beside " << pair.other;
                const engine::Rect ink = screens.inkOf(*text);
                // A neighbour that is a text is measured by its drawn lines too, while a button or
                // badge counts with its whole rectangle.
                const engine::Rect beside
                    = other->get<engine::Text>() ? screens.inkOf(*other) : engine::testing::worldRect(*other);
                EXPECT_TRUE(apart(ink, beside, 8)) << pair.text << " drawn at " << shownRect(ink) << " touches "
                                                   << pair.other << " at " << shownRect(beside);
            }
        }
    }
    // The reading settings are not tied to one screen, so the defaults are put back for the tests
    // that run afterwards.
    ReadingComfort::apply({});
}
