/*
 * Checks that a scene change waits half a second, goes through the current LevelLoader and plays
 * its sound first. Scenes registers three scenes with loaders and one without, each built by
 * buildScene with the sounds, a button and a next button. The tests trigger a change, advance the
 * harness clock and compare the active scene and the clips played since a noted point.
 */
#include "tests/support/harness.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "game/data/sound_table.hpp"
#include "game/play/next_button.hpp"
#include "game/progress/level_loader.hpp"
#include "game/sound/audio_manager.hpp"
#include "game/sound/destroy_sound_instance.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace game;
using engine::testing::Harness;

namespace {

// The index of the scene built without a loader; scenes 0 to 2 have at least one.
constexpr int kNoLoaderScene = 3;

const std::vector<SoundFx>& soundTable()
{
    // The table is loaded once for the whole run. If that fails, the test that asked first reports
    // it and later ones get an empty list.
    static const std::vector<SoundFx> sounds = [] {
        auto table = loadSoundTable();
        EXPECT_TRUE(table.ok()) << table.error().message();
        return table.ok() ? table.value().Sounds : std::vector<SoundFx> {};
    }();
    return sounds;
}

// A scene with the game's sounds, a button that changes to scene 1 and the
// next button of a last folder; `loaders` scene loaders, named Loader0, Loader1...
void buildScene(engine::Scene& scene, int loaders)
{
    engine::View* oneShot = scene.addTemplate("OneShot");
    oneShot->add<engine::AudioSource>();
    oneShot->add<DestroySoundInstance>();
    scene.addRoot("Audio")->add<AudioManager>([oneShot](AudioManager& manager) {
        manager.Sounds = soundTable();
        manager.Sound = oneShot;
    });
    // Loaders are created in the order of their numbers, which lets a test tell the last one
    // created by its name.
    for (int i = 0; i < loaders; ++i)
        scene.addRoot("Loader" + std::to_string(i))->add<LevelLoader>();
    engine::View* transition = scene.addRoot("Transition");
    auto* button = transition->add<SceneTransition>();
    transition->add<engine::Button>()->bind(button, &SceneTransition::GoToWorldMap, 1);
    engine::View* next = scene.addRoot("Next");
    // Gives the view an area that a tap can hit.
    next->setSize({200, 200});
    next->add<NextButton>();
}

struct Scenes {
    Harness harness;

    explicit Scenes(int first = 0)
    {
        // Scene 0 gets two loaders, to show which one wins; scenes 1 and 2 get one.
        for (int i = 0; i < 3; ++i)
            harness.app().registerScene(i, [i](engine::Scene& scene) { buildScene(scene, i == 0 ? 2 : 1); });
        harness.app().registerScene(kNoLoaderScene, [](engine::Scene& scene) { buildScene(scene, 0); });
        harness.app().start(first);
        harness.step();
    }

    int scene() { return harness.app().activeSceneIndex(); }
    void pressTransition() { harness.view("Transition")->get<engine::Button>()->press(); }

    // Takes a count noted earlier, so sounds played before that point are left out.
    std::vector<std::string> clipsSince(std::size_t from)
    {
        std::vector<std::string> clips;
        for (std::size_t i = from; i < harness.sounds().size(); ++i)
            clips.push_back(harness.sounds()[i].clip);
        return clips;
    }
};

// One way to start a scene change, the scene it must lead to and the clips it must play at once.
struct SceneChange {
    const char* name;
    std::function<void(Scenes&)> trigger;
    int target;
    std::vector<std::string> clips;
};

}

TEST(LevelLoader, EverySceneChangeWaitsHalfASecondAndPlaysItsSoundBeforeTheWait)
{
    const std::vector<SceneChange> changes {
        {"loader", [](Scenes&) { LevelLoader::instance->LoadLevel(2); }, 2, {}},
        {"scene button", [](Scenes& s) { s.pressTransition(); }, 1, {"in"}},
        {"last folder's next button", [](Scenes& s) { s.harness.tap("Next"); }, 2, {"finish"}},
    };
    for (const SceneChange& change : changes) {
        SCOPED_TRACE(change.name);
        Scenes s;
        const std::size_t played = s.harness.sounds().size();
        change.trigger(s);
        // Read before the clock advances, so a clip found here was played before the wait and not
        // after it.
        EXPECT_EQ(s.clipsSince(played), change.clips);
        // Just short of half a second the old scene must still be active. The next advance
        // completes the half second and adds three frames for the change to take effect.
        s.harness.advance(0.45);
        EXPECT_EQ(s.scene(), 0);
        s.harness.advance(0.05 + 3 * Harness::kFrameSeconds);
        EXPECT_EQ(s.scene(), change.target);
    }
}

TEST(LevelLoader, TheLastLoaderCreatedIsTheOneSceneChangesUse)
{
    Scenes s;
    EXPECT_EQ(LevelLoader::instance.get(), s.harness.view("Loader1")->get<LevelLoader>());
    LevelLoader::instance->LoadLevel(1);
    s.harness.advance(0.6);
    ASSERT_EQ(s.scene(), 1);
    // Scene 1 has a single loader, Loader0, which must have replaced the one from scene 0.
    EXPECT_EQ(LevelLoader::instance.get(), s.harness.view("Loader0")->get<LevelLoader>());
}

TEST(LevelLoader, WithoutALoaderASceneButtonLogsOneLineAndStaysPut)
{
    Scenes s(kNoLoaderScene);
    // The instance is static, so this makes sure that no loader from an earlier test still
    // answers.
    ASSERT_EQ(LevelLoader::instance.get(), nullptr);
    // Drops what the start-up logged, so the count below covers the press alone.
    s.harness.log().clear();
    s.pressTransition();
    // Twice the usual wait, so a change that was merely delayed would show.
    s.harness.advance(1.0);
    EXPECT_EQ(s.scene(), kNoLoaderScene);
    ASSERT_EQ(s.harness.log().lines().size(), 1u);
    EXPECT_EQ(s.harness.log().lines()[0], "No level loader in this scene; scene change ignored.");
}
