/*
 * Loads one scene over another and checks when the old views go and which survive. loadScene only
 * queues the change; the next step carries it out and then runs a frame of the new scene.
 * TwoScenes registers scenes 0 and 1, starts the first and lets recorders from both write to one
 * journal.
 */
#include "tests/support/harness.hpp"
#include "tests/engine/core/recorder.hpp"

#include "engine/core/tree.hpp"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Harness;
using engine::testing::Recorder;
using Journal = std::vector<std::string>;

namespace {

struct TwoScenes {
    Journal journal;
    Harness harness;

    TwoScenes()
    {
        harness.app().registerScene(0, [this](Scene& scene) {
            View* canvas = scene.addRoot("Canvas0");
            canvas->addChild("Old");
            scene.addRoot("Keeper")->add<Recorder>([this](Recorder& r) { r.journal = &journal; });
        });
        harness.app().registerScene(1, [this](Scene& scene) {
            scene.addRoot("Canvas1")->add<Recorder>([this](Recorder& r) { r.journal = &journal; });
        });
        harness.app().start(0);
    }
};

}

TEST(Scenes, ALoadReportsDoneAfterTheNewSceneReplacedTheOld)
{
    TwoScenes s;
    Ref<View> old = s.harness.view("Canvas0/Old");
    Ref<View> keeper = s.harness.view("Keeper");
    keepAcrossScenes(keeper.get());
    // Gives Keeper its firstFrame before the load, so a second one would show in the journal.
    s.harness.step();

    SceneLoad load = s.harness.app().loadScene(1);
    EXPECT_FALSE(load.isDone());
    // Until the next step the old scene is still whole.
    EXPECT_TRUE(old);
    s.journal.clear();
    s.harness.step();
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(s.harness.app().activeSceneIndex(), 1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(s.harness.view("Keeper"), keeper.get());
    // The kept view goes on without being created or started again.
    EXPECT_EQ(s.journal, (Journal {"Canvas1:created", "Canvas1:enabled", "Canvas1:firstFrame", "Canvas1:update",
                             "Keeper:update"}));
}

TEST(Scenes, AViewNotKeptIsGoneWithItsScene)
{
    TwoScenes s;
    Ref<View> keeper = s.harness.view("Keeper");
    // Keeper was not passed to keepAcrossScenes, so the load destroys it with scene 0.
    s.harness.app().loadScene(1);
    s.harness.step();
    EXPECT_FALSE(keeper);
}

TEST(Scenes, AnUnknownIndexIsLoggedAndKeepsTheScene)
{
    TwoScenes s;
    SceneLoad load = s.harness.app().loadScene(7);
    s.harness.step();
    EXPECT_TRUE(s.harness.log().contains("No scene with index 7."));
    // A failed load leaves scene 0 active with its views intact.
    EXPECT_EQ(s.harness.app().activeSceneIndex(), 0);
    EXPECT_NE(s.harness.view("Canvas0/Old"), nullptr);
}
