#include "tests/game/scenes/scene_checks.hpp"

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/tree.hpp"
#include "engine/services/clock.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/scenes/canvas.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace game;
using namespace game::testing;

namespace {

// The game drawn offscreen at phone size, driven by taps on named views;
// every frame it shows can be kept as a PNG in $GUICHET_SCREENSHOT_DIR.
class Screens {
public:
    explicit Screens(int firstScene, const PlayerData& record)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SaveSystem::SaveData(record);
        engine::SdlBackend::Options options;
        options.offscreen = true;
        options.sound = false;
        options.width = 1080;
        options.height = 1920;
        options.canvas = kCanvasSize;
        options.assets = engine::assetDir(kAppNames);
        m_backend = engine::SdlBackend::open(options);
        EXPECT_TRUE(m_backend);
        m_app = std::make_unique<engine::App>(*m_backend);
        registerScenes(*m_app, content());
        m_app->start(firstScene);
        frames(2);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_clock.advance(engine::testing::Harness::kFrameSeconds);
            m_app->runFrame();
        }
    }

    // The loader's half-second wait and the scene load.
    void waitForScene() { frames(36); }

    void tap(const std::string& name)
    {
        engine::View* view = engine::findView(name);
        ASSERT_TRUE(view) << "no active view named " << name;
        m_app->tap(engine::testing::worldCenter(*view));
        frames(2);
    }

    // Draws the frame, keeps it where asked, and checks that no sprite was missing.
    void shot(const std::string& name)
    {
        frames(1);
        if (const char* dir = std::getenv("GUICHET_SCREENSHOT_DIR"))
            EXPECT_TRUE(m_backend->savePng(std::filesystem::path(dir) / (name + ".png")));
        for (const std::string& line : m_log.lines())
            EXPECT_FALSE(line.starts_with("Sprite \"")) << name << ": " << line;
        EXPECT_GT(m_app->frameCount(), 0u);
    }

private:
    engine::testing::TempDataDir m_dataDir;
    engine::ScopedToday m_today {engine::Date(2026, 12, 23)};
    engine::ManualClock m_clock;
    engine::ScopedClock m_scopedClock {m_clock};
    engine::LogCapture m_log;
    std::unique_ptr<engine::SdlBackend> m_backend;
    std::unique_ptr<engine::App> m_app;
};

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
