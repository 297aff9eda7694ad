/*
 * Runs coroutines on a component and checks when their waits resume and when their frames are
 * destroyed. RoutineScene puts a Scripted component on a root view; its onFirstFrame starts the
 * script, and note stamps each journal line with the frame number. Sentinel and FieldReader sit
 * inside coroutine frames and reveal by their destructors that the frame was unwound.
 */
#include "tests/support/harness.hpp"

#include "engine/core/tree.hpp"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Harness;
using Journal = std::vector<std::string>;

namespace {

class Scripted : public Cloneable<Scripted> {
public:
    Journal* journal = nullptr;
    // Must stay in place while the routine runs: a coroutine lambda reads its captures through the
    // closure object, which is not copied into the coroutine frame.
    std::function<Routine(Scripted&)> script;
    int ticks = 0;

    void note(const std::string& text) { journal->push_back(text + "@" + std::to_string(App::current()->frameCount())); }

protected:
    void onFirstFrame() override
    {
        if (script)
            startRoutine(script(*this));
    }
    void onUpdate() override { note("update"); }
};

struct RoutineScene {
    Journal journal;
    Harness harness;
    Ref<Scripted> owner;

    explicit RoutineScene(std::function<Routine(Scripted&)> script)
    {
        harness.app().registerScene(0, [this, script](Scene& scene) {
            owner = scene.addRoot("Owner")->add<Scripted>([&](Scripted& s) {
                s.journal = &journal;
                s.script = script;
            });
        });
        harness.app().start(0);
    }
};

// Sets a flag when the routine frame that holds it is destroyed.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

}

TEST(Routines, EachWaitResumesInItsPhaseOfTheFrame)
{
    RoutineScene s([](Scripted& self) -> Routine {
        self.note("start");
        co_await endOfFrame();
        self.note("endOfFrame");
        co_await nextFrame();
        self.note("nextFrame");
        // Begun in frame 2, the wait has 0.05 s by frame 3, 0.10 by frame 4 and 0.15 by frame 5,
        // the first value past 0.12.
        co_await seconds(0.12);
        self.note("seconds");
    });
    s.harness.step(5, 0.05);
    EXPECT_EQ(s.journal, (Journal {"start@1", "update@1", "endOfFrame@1", "update@2", "nextFrame@2", "update@3",
                             "update@4", "update@5", "seconds@5"}));
    EXPECT_EQ(s.owner->runningRoutines(), 0u);
}

TEST(Routines, FixedTicksRunFiftyTimesASecondWhateverTheFrameRate)
{
    struct Case {
        double frameSeconds;
        int frames;
        int expectedTicks;
    };
    // Ticks come every 0.02 s: 4 frames of 0.05 s make 0.2 s and 10 ticks, more than one to a
    // frame; 10 frames of 0.01 s make 0.1 s and 5 ticks, so some frames have none.
    for (Case c : {Case {0.05, 4, 10}, Case {0.01, 10, 5}, Case {1.0 / 60.0, 60, 50}}) {
        RoutineScene s([](Scripted& self) -> Routine {
            for (;;) {
                co_await fixedTick();
                ++self.ticks;
            }
        });
        s.harness.step(c.frames, c.frameSeconds);
        EXPECT_EQ(s.owner->ticks, c.expectedTicks) << "frames of " << c.frameSeconds << " s";
    }
}

TEST(Routines, AWaitReissuedInItsOwnPhaseResumesOncePerFrame)
{
    RoutineScene s([](Scripted& self) -> Routine {
        for (;;) {
            // Waiting again from within the end-of-frame phase must mean the next frame's;
            // resuming in the same phase would never let the frame end.
            co_await endOfFrame();
            ++self.ticks;
        }
    });
    s.harness.step(3);
    EXPECT_EQ(s.owner->ticks, 3);
}

TEST(Routines, DestroyingTheOwnerMidWaitCancelsTheRoutine)
{
    // Declared before s, since the coroutine frame writes to it when it is destroyed.
    bool frameDestroyed = false;
    int resumed = 0;
    RoutineScene s([&](Scripted&) -> Routine {
        Sentinel sentinel {&frameDestroyed};
        co_await seconds(1.0);
        ++resumed;
    });
    s.harness.step();
    ASSERT_EQ(s.owner->runningRoutines(), 1u);
    destroy(s.harness.view("Owner"));
    s.harness.step();
    EXPECT_TRUE(frameDestroyed);
    s.harness.advance(2.0);
    EXPECT_EQ(resumed, 0);
}

TEST(Routines, ARoutineMayStopItsOwnersRoutines)
{
    bool frameDestroyed = false;
    RoutineScene s([&](Scripted& self) -> Routine {
        Sentinel sentinel {&frameDestroyed};
        co_await nextFrame();
        // A running coroutine cannot be destroyed under itself, so the routine goes on to its next
        // wait and never resumes from it; ticks stays 0.
        self.stopAllRoutines();
        co_await nextFrame();
        ++self.ticks;
    });
    s.harness.step(4);
    EXPECT_TRUE(frameDestroyed);
    EXPECT_EQ(s.owner->ticks, 0);
    EXPECT_EQ(s.owner->runningRoutines(), 0u);
}

namespace {

// Writes into the journal when its own destructor runs, after its fields' users.
class Journaling : public Cloneable<Journaling> {
public:
    Journal* journal = nullptr;
    ~Journaling() override { journal->push_back("component destroyed"); }
};

// Notes, as the frame holding it unwinds, that the component was still whole.
struct FieldReader {
    Journaling* owner;
    ~FieldReader() { owner->journal->push_back("routine unwound"); }
};

}

TEST(Routines, EndBeforeTheComponentsOfTheirViewAreDestroyed)
{
    Journal journal;
    Harness harness;
    harness.app().registerScene(0, [](Scene& scene) { scene.addRoot("Owner"); });
    harness.app().start(0);
    View* owner = harness.app().findView("Owner");
    auto* component = owner->add<Journaling>([&](Journaling& j) { j.journal = &journal; });
    // The closure is a temporary that dies with this statement, so the component is passed as a
    // parameter, which the coroutine frame keeps a copy of.
    component->startRoutine([](Journaling* self) -> Routine {
        FieldReader reader {self};
        co_await seconds(10);
    }(component));
    destroy(owner);
    harness.step();
    EXPECT_EQ(journal, (Journal {"routine unwound", "component destroyed"}));
}
