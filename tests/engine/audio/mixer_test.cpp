/*
 * Drives the mixer directly at 1000 frames per second with short synthetic clips, so that expected
 * values can be worked out on paper. The tests pick the voice numbers themselves, mix a few frames
 * and compare the buffer, or count the frames until a voice ends.
 */
#include "engine/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 1000;

// A mono clip whose sample n is n / 100, so positions can be read back from the output.
std::shared_ptr<const AudioClip> ramp(std::size_t frames, int rate = kRate)
{
    auto clip = std::make_shared<AudioClip>();
    clip->channels = 1;
    clip->sampleRate = rate;
    for (std::size_t i = 0; i < frames; ++i)
        clip->samples.push_back(static_cast<float>(i) / 100.0f);
    return clip;
}

// Mixes until the voice stops (or a bound is reached); returns the frames it lasted.
std::size_t framesUntilSilent(Mixer& mixer, Mixer::Voice voice)
{
    std::vector<float> out(static_cast<std::size_t>(mixer.channels()));
    std::size_t frames = 0;
    // The bound keeps a voice that does not end from hanging the test.
    while (mixer.isPlaying(voice) && frames < 10000) {
        mixer.mix(out.data(), 1);
        ++frames;
    }
    return frames;
}

}

TEST(Mixer, PitchAndClipRateSetHowLongAClipLasts)
{
    struct Case {
        float pitch;
        int clipRate;
        std::size_t frames;
    };
    // A clip lasts its frames times mixer rate over clip rate, divided by pitch: 80 frames at half
    // the rate and pitch 2 give 80 * 2 / 2 = 80.
    for (Case c : {Case {1.0f, kRate, 80}, Case {2.0f, kRate, 40}, Case {0.5f, kRate, 160},
             Case {1.0f, kRate / 2, 160}, Case {2.0f, kRate / 2, 80}}) {
        Mixer mixer(kRate, 1);
        mixer.play(1, ramp(80, c.clipRate), 1.0f, c.pitch, false);
        EXPECT_EQ(framesUntilSilent(mixer, 1), c.frames) << "pitch " << c.pitch << ", clip rate " << c.clipRate;
    }
}

TEST(Mixer, ResamplesBetweenSamplesAndScalesByVolume)
{
    Mixer mixer(kRate, 1);
    mixer.play(1, ramp(10), 0.5f, 0.5f, false);
    std::vector<float> out(4);
    mixer.mix(out.data(), 4);
    // Positions 0, 0.5, 1, 1.5 of the ramp, at half volume.
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // Halfway between samples 0 and 0.01 is 0.005, and half volume makes it 0.0025.
    EXPECT_FLOAT_EQ(out[1], 0.0025f);
    EXPECT_FLOAT_EQ(out[2], 0.005f);
    EXPECT_FLOAT_EQ(out[3], 0.0075f);
}

TEST(Mixer, VoicesAddUpAndTheSumIsClamped)
{
    auto loud = std::make_shared<AudioClip>(AudioClip {1, kRate, std::vector<float>(8, 0.7f)});
    Mixer mixer(kRate, 2);
    mixer.play(1, loud, 1.0f, 1.0f, false);
    mixer.play(2, loud, 0.2f, 1.0f, false);
    std::vector<float> out(4);
    mixer.mix(out.data(), 2);
    // 0.7 at full volume plus 0.7 at volume 0.2 is 0.7 + 0.14.
    EXPECT_FLOAT_EQ(out[0], 0.84f);
    // A mono clip feeds both channels.
    EXPECT_FLOAT_EQ(out[1], 0.84f);
    mixer.setVolume(2, 1.0f);
    mixer.mix(out.data(), 2);
    // Now 0.7 + 0.7 = 1.4, which is clamped to 1.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_EQ(mixer.playingCount(), 2u);
}

TEST(Mixer, LoopingVoicesWrapAndStopOnlyWhenStopped)
{
    Mixer mixer(kRate, 1);
    mixer.play(7, ramp(4), 1.0f, 1.0f, true);
    std::vector<float> out(6);
    mixer.mix(out.data(), 6);
    // The clip has four samples, so output frame 4 wraps to sample 0 and frame 5 to sample 1.
    EXPECT_FLOAT_EQ(out[4], 0.0f);
    EXPECT_FLOAT_EQ(out[5], 0.01f);
    EXPECT_TRUE(mixer.isPlaying(7));
    mixer.stop(7);
    mixer.mix(out.data(), 6);
    EXPECT_FALSE(mixer.isPlaying(7));
    // The buffer must be overwritten with silence, not keep the 0.01 of the previous mix.
    EXPECT_FLOAT_EQ(out[1], 0.0f);
}

TEST(Mixer, PlayingAgainRestartsAndAPitchChangeTakesEffectAtOnce)
{
    Mixer mixer(kRate, 1);
    mixer.play(1, ramp(100), 1.0f, 1.0f, false);
    std::vector<float> out(10);
    mixer.mix(out.data(), 10);
    mixer.play(1, ramp(100), 1.0f, 1.0f, false);
    mixer.setPitch(1, 3.0f);
    mixer.mix(out.data(), 2);
    // Without a restart this would be sample 10, or 0.1.
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1], 0.03f);
}

TEST(Mixer, AnEmptyClipPlaysNothing)
{
    Mixer mixer(kRate, 1);
    mixer.play(1, nullptr, 1.0f, 1.0f, false);
    mixer.play(2, std::make_shared<AudioClip>(), 1.0f, 1.0f, true);
    // A missing clip and a clip without samples both leave no voice, even when looping is asked
    // for.
    EXPECT_EQ(mixer.playingCount(), 0u);
}
