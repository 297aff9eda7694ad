/*
 * Checks the exact order of lifecycle calls by comparing a journal of "view:moment" lines with the
 * expected list. Recorder components write the lines, and clearing the journal between steps
 * limits a comparison to the frames since then. CopyScene runs a test's action inside Root's
 * update, so that copying and activation happen in the middle of a frame.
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

// The journal is attached in the callback given to add, before the created and enabled calls. On a
// live view those calls come during add, so attaching it afterwards would lose both lines.
Recorder* record(View* view, Journal& journal)
{
    return view->add<Recorder>([&journal](Recorder& recorder) { recorder.journal = &journal; });
}

// A live root whose recorder runs `act` in the update of frame `frame`
// (counting from 1), with a template T holding a child C to copy.
struct CopyScene {
    // Declared before harness so that it is destroyed after the recorders that hold its address.
    Journal journal;
    Harness harness;
    Ref<View> tmpl;
    Ref<View> copy;
    int updates = 0;

    // The lambdas capture this, so a CopyScene must stay where it was built. act is captured by
    // copy because it runs after the constructor has returned.
    explicit CopyScene(std::function<void(CopyScene&, int frame)> act)
    {
        harness.app().registerScene(0, [this, act](Scene& scene) {
            View* t = scene.addTemplate("T");
            record(t, journal);
            record(t->addChild("C"), journal);
            tmpl = t;
            record(scene.addRoot("Root"), journal)->duringUpdate = [this, act](Recorder&) { act(*this, ++updates); };
        });
        harness.app().start(0);
        journal.clear();
    }

    void instantiateUnderRoot() { copy = instantiate(*tmpl, harness.view("Root")); }
};

}

TEST(Lifecycle, SceneLoadCreatesEverythingThenEnablesTheActiveViews)
{
    Journal journal;
    Harness harness;
    harness.app().registerScene(0, [&journal](Scene& scene) {
        View* root = scene.addRoot("Root");
        record(root, journal);
        record(root->addChild("Child"), journal);
        View* hidden = root->addChild("Hidden");
        hidden->setActive(false);
        record(hidden, journal);
        record(scene.addTemplate("Template"), journal);
    });
    harness.app().start(0);
    // Created lines for the whole tree come before the first enabled line. Hidden is created but
    // not enabled, and the template gets no call at all.
    EXPECT_EQ(journal, (Journal {"Root:created", "Child:created", "Hidden:created", "Root:enabled", "Child:enabled"}));
    journal.clear();
    harness.step();
    EXPECT_EQ(journal, (Journal {"Root:firstFrame", "Child:firstFrame", "Root:update", "Child:update"}));
    journal.clear();
    harness.step();
    EXPECT_EQ(journal, (Journal {"Root:update", "Child:update"}));
}

TEST(Lifecycle, AnActiveCopyStartsOnTheNextFrame)
{
    CopyScene s([](CopyScene& scene, int frame) {
        if (frame == 1)
            scene.instantiateUnderRoot();
    });
    s.harness.step();
    // instantiate delivers created and enabled before it returns, and they follow Root:update
    // because Recorder writes that line before running duringUpdate. The copy gets no update in
    // this frame; its firstFrame has to come first, on the next one.
    EXPECT_EQ(s.journal, (Journal {"Root:firstFrame", "Root:update", "T:created", "C:created", "T:enabled", "C:enabled"}));
    s.journal.clear();
    s.harness.step();
    EXPECT_EQ(s.journal, (Journal {"T:firstFrame", "C:firstFrame", "Root:update", "T:update", "C:update"}));
}

TEST(Lifecycle, ACopyDeactivatedAtOnceStartsWhenActivatedThreeFramesLater)
{
    CopyScene s([](CopyScene& scene, int frame) {
        if (frame == 1) {
            scene.instantiateUnderRoot();
            scene.copy->setActive(false);
        }
        if (frame == 4)
            scene.copy->setActive(true);
    });
    s.harness.step();
    EXPECT_EQ(s.journal, (Journal {"Root:firstFrame", "Root:update", "T:created", "C:created", "T:enabled", "C:enabled"}));
    s.journal.clear();
    // Frames 2 and 3: the inactive copy stays silent, and its pending firstFrame waits with it.
    s.harness.step(2);
    EXPECT_EQ(s.journal, (Journal {"Root:update", "Root:update"}));
    s.journal.clear();
    // Frame 4 enables the copy again in the middle of Root's update; firstFrame and update follow
    // in frame 5.
    s.harness.step();
    EXPECT_EQ(s.journal, (Journal {"Root:update", "T:enabled", "C:enabled"}));
    s.journal.clear();
    s.harness.step();
    EXPECT_EQ(s.journal, (Journal {"T:firstFrame", "C:firstFrame", "Root:update", "T:update", "C:update"}));
}

TEST(Lifecycle, ReactivationEnablesAgainButNeverStartsTwice)
{
    Journal journal;
    Harness harness;
    harness.app().registerScene(0, [&journal](Scene& scene) {
        View* a = scene.addRoot("A");
        record(a, journal);
        record(a->addChild("B"), journal);
    });
    harness.app().start(0);
    harness.step();
    journal.clear();

    View* a = harness.view("A");
    a->setActive(false);
    harness.step();
    EXPECT_TRUE(journal.empty());
    a->setActive(true);
    // setActive delivers the enabled calls at once, to the child too, without waiting for a step.
    EXPECT_EQ(journal, (Journal {"A:enabled", "B:enabled"}));
    journal.clear();
    harness.step();
    EXPECT_EQ(journal, (Journal {"A:update", "B:update"}));
}

TEST(Lifecycle, AViewDestroyedDuringAnUpdateGetsNoFurtherCalls)
{
    Journal journal;
    Harness harness;
    harness.app().registerScene(0, [&journal](Scene& scene) {
        View* root = scene.addRoot("Root");
        record(root->addChild("X"), journal)->duringUpdate = [](Recorder&) {
            // X comes before Y in child order, so Y is destroyed after its firstFrame but before
            // its update. In the second step findView returns null and nothing is destroyed.
            if (View* y = findView("Y"))
                destroy(y);
        };
        record(root->addChild("Y"), journal)->tappable = true;
    });
    harness.app().start(0);
    journal.clear();
    Ref<View> y = harness.view("Root/Y");
    harness.step();
    EXPECT_EQ(journal, (Journal {"X:firstFrame", "Y:firstFrame", "X:update"}));
    EXPECT_FALSE(y);
    journal.clear();
    harness.step();
    EXPECT_EQ(journal, (Journal {"X:update"}));
}

TEST(Lifecycle, AComponentAddedToALiveViewIsCreatedAtOnce)
{
    Journal journal;
    Harness harness;
    harness.app().registerScene(0, [](Scene& scene) { scene.addRoot("Root"); });
    harness.app().start(0);
    record(harness.view("Root"), journal);
    EXPECT_EQ(journal, (Journal {"Root:created", "Root:enabled"}));
}
