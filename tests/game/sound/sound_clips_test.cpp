/*
 * Reads each WAV file that the sound table names and checks its format, length, loudness and
 * edges. readWav decodes the header fields and samples with little, and the test judges them clip
 * by clip, with other limits for the looping music than for effects.
 */
#include "engine/services/asset_dir.hpp"
#include "game/data/app_names.hpp"
#include "game/data/sound_table.hpp"
#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

using namespace game;

namespace {

// The fields stay 0 and samples empty when the file is too short to hold a header.
struct Wav {
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};

// Goes from the last byte to the first, as the lowest comes first in the file: 0x22 0x56 gives
// 0x5622, or 22050. The unsigned cast keeps bytes above 127 from filling the upper bits.
std::uint32_t little(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Reads a canonical PCM WAV (RIFF, a fmt chunk, then data); fails the test otherwise.
Wav readWav(const std::filesystem::path& path)
{
    const std::string bytes = engine::testing::fileContents(path);
    Wav wav;
    EXPECT_GE(bytes.size(), 44u) << path;
    // The expectation above does not stop the function, so this return guards the fixed offsets
    // below.
    if (bytes.size() < 44)
        return wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The size field leaves out the first eight bytes: a file of 1044 bytes stores 1036.
    EXPECT_EQ(little(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    wav.format = static_cast<std::uint16_t>(little(bytes, 20, 2));
    wav.channels = static_cast<std::uint16_t>(little(bytes, 22, 2));
    wav.rate = little(bytes, 24, 4);
    // Bytes per second at two bytes a sample: 22050 in mono gives 44100.
    EXPECT_EQ(little(bytes, 28, 4), wav.rate * wav.channels * 2);
    wav.bits = static_cast<std::uint16_t>(little(bytes, 34, 2));
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const std::uint32_t size = little(bytes, 40, 4);
    EXPECT_EQ(size, bytes.size() - 44) << path;
    // An odd last byte is left out. The cast restores the sign, so 65535 becomes -1.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(little(bytes, at, 2)));
    return wav;
}

}

TEST(SoundClips, EveryClipOfTheTableIsShortMonoAudibleAndBelowFullScale)
{
    auto table = loadSoundTable();
    ASSERT_TRUE(table) << table.error().message();
    // A set, so a clip shared by several names is checked once.
    std::set<std::string> clips {table.value().musicClip};
    for (const SoundFx& sound : table.value().Sounds)
        clips.insert(sound.clip);
    for (const std::string& clip : clips) {
        const Wav wav = readWav(engine::assetDir(game::kAppNames) / "sounds" / (clip + ".wav"));
        EXPECT_EQ(wav.format, 1) << clip;
        EXPECT_EQ(wav.channels, 1) << clip;
        EXPECT_EQ(wav.rate, 22050u) << clip;
        EXPECT_EQ(wav.bits, 16) << clip;
        const double seconds = static_cast<double>(wav.samples.size()) / 22050.0;
        const bool loop = clip == table.value().musicClip;
        EXPECT_GT(seconds, 0.05) << clip;
        EXPECT_LT(seconds, loop ? 20.0 : 2.0) << clip;
        if (loop) {
            EXPECT_GE(seconds, 10.0) << clip;
        }

        int peak = 0;
        double energy = 0.0;
        for (std::int16_t s : wav.samples) {
            // Widened to int first, because -32768 has no positive 16-bit counterpart.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(energy / static_cast<double>(wav.samples.size())) / 32767.0;
        EXPECT_LT(peak, 32000) << clip << ": clipped";
        EXPECT_GT(peak, 8000) << clip << ": too quiet";
        EXPECT_GT(rms, 0.03) << clip << ": nearly silent";
        // No click at the edges: effects start and end silent, the loop joins smoothly.
        const int first = wav.samples.front();
        const int last = wav.samples.back();
        if (loop) {
            EXPECT_LT(std::abs(first - last), 3000) << clip;
        } else {
            EXPECT_LT(std::abs(first), 100) << clip;
            EXPECT_LT(std::abs(last), 100) << clip;
        }
    }
}
