/*
 * Checks when an AudioSource starts a sound and how later changes reach the playing voice. The
 * scenes are built in code and started on the harness's app, after which the tests read the sounds
 * it recorded or the voice held by the null audio backend.
 */
#include "tests/support/harness.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/tree.hpp"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Harness;

namespace {

class SelfRemoving : public Cloneable<SelfRemoving> {
protected:
    // Destroys its view during creation, the way a duplicate music player does.
    void onCreated() override { destroy(view()); }
};

}

TEST(AudioSource, PlaysOnAwakeUnlessItsViewIsOnItsWayOut)
{
    Harness harness;
    harness.app().registerScene(0, [](Scene& scene) {
        scene.addRoot("Music")->add<AudioSource>([](AudioSource& source) {
            source.clip = "sounds/music.wav";
            source.loop = true;
            source.playOnAwake = true;
            source.setVolume(0.4f);
        });
        // Has playOnAwake set but is already being destroyed, so its clip must not be among the
        // started sounds.
        View* duplicate = scene.addRoot("Duplicate");
        duplicate->add<SelfRemoving>();
        duplicate->add<AudioSource>([](AudioSource& source) {
            source.clip = "sounds/other.wav";
            source.playOnAwake = true;
        });
        // Leaves playOnAwake at its default, which must not start the clip.
        scene.addRoot("Quiet")->add<AudioSource>()->clip = "sounds/quiet.wav";
    });
    harness.app().start(0);
    ASSERT_EQ(harness.sounds().size(), 1u);
    EXPECT_EQ(harness.sounds()[0].clip, "sounds/music.wav");
    EXPECT_TRUE(harness.sounds()[0].loop);
    EXPECT_FLOAT_EQ(harness.sounds()[0].volume, 0.4f);
    EXPECT_TRUE(harness.view("Music")->get<AudioSource>()->isPlaying());
}

TEST(AudioSource, VolumeAndPitchChangesReachThePlayingVoiceAndStopEndsIt)
{
    Harness harness;
    harness.app().registerScene(0, [](Scene& scene) { scene.addRoot("Source")->add<AudioSource>()->clip = "a.wav"; });
    harness.app().start(0);
    auto* source = harness.view("Source")->get<AudioSource>();
    source->play();
    source->setVolume(1.5f);
    source->setPitch(1.2f);
    const auto* voice = harness.backend().nullAudio().voice(source->voice());
    ASSERT_NE(voice, nullptr);
    // The 1.5 set above reaches the voice clamped to 1.
    EXPECT_FLOAT_EQ(voice->volume, 1.0f);
    EXPECT_FLOAT_EQ(voice->pitch, 1.2f);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}
