/*
 * Builds small WAV files in memory, writes them to a temporary asset folder and checks what
 * SdlAudioDevice makes of them. A clip is followed from its bytes to float samples, then through
 * play, isPlaying and stop. The captured log shows how often a failed load is reported.
 */
#include "engine/backend/sdl/sdl_audio_device.hpp"
#include "tests/engine/backend/offscreen.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

// Appends the low byte first, whatever the byte order of the host: 0x0102 in two bytes goes out as
// 02 01. With a 32-bit value, `bytes` must not exceed 4.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV file.
std::string wav(int rate, int channels, const std::vector<std::int16_t>& samples)
{
    std::string out = "RIFF";
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. Six samples give 36 + 12 = 48.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(channels * 2), 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : samples)
        putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

class SdlAudio : public ::testing::Test {
protected:
    LogCapture m_log;
    TempAssets m_assets;
};

}

TEST_F(SdlAudio, AWavClipLoadsAsFloatsAtItsOwnRate)
{
    // Samples are interleaved, so six values over two channels make three frames. Scaling by 32768
    // turns 16384 into 0.5 and -32768 into -1.
    m_assets.write("sounds/beep.wav", wav(8000, 2, {16384, -16384, 0, 32767, -32768, 8192}));
    SdlAudioDevice device(m_assets.path(), false);
    auto clip = device.clip("beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, 8000);
    ASSERT_EQ(clip->frames(), 3u);
    EXPECT_FLOAT_EQ(clip->samples[0], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples[1], -0.5f);
    // 32767 / 32768 falls just short of 1, hence the tolerance.
    EXPECT_NEAR(clip->samples[3], 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(clip->samples[4], -1.0f);
    device.play(1, "beep", 0.5f, 1.2f, false);
    EXPECT_TRUE(device.isPlaying(1));
    device.stop(1);
    EXPECT_FALSE(device.isPlaying(1));
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(SdlAudio, AMissingOrBrokenClipIsSilentWithOneLogLineEach)
{
    m_assets.write("sounds/broken.wav", "RIFF but nothing more");
    SdlAudioDevice device(m_assets.path(), false);
    // Six failing plays may leave only two log lines, so a failure has to be remembered per clip
    // and not reported on each play.
    for (int i = 0; i < 3; ++i) {
        device.play(1, "missing", 1.0f, 1.0f, true);
        device.play(2, "broken", 1.0f, 1.0f, true);
    }
    EXPECT_FALSE(device.isPlaying(1));
    EXPECT_FALSE(device.isPlaying(2));
    ASSERT_EQ(m_log.lines().size(), 2u);
    EXPECT_NE(m_log.lines()[0].find("sounds/missing.wav"), std::string::npos) << m_log.lines()[0];
    EXPECT_NE(m_log.lines()[1].find("sounds/broken.wav"), std::string::npos) << m_log.lines()[1];
}

TEST_F(SdlAudio, PlaysThroughAnOpenDevice)
{
    // Set before the device is built, because SDL reads the variable when it starts audio. The
    // dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    m_assets.write("sounds/tone.wav", wav(22050, 1, std::vector<std::int16_t>(22050, 1000)));
    SdlAudioDevice device(m_assets.path(), true);
    ASSERT_TRUE(device.hasDevice()) << (m_log.lines().empty() ? "" : m_log.lines()[0]);
    device.play(9, "tone", 1.0f, 1.0f, true);
    device.setPitch(9, 0.5f);
    device.setVolume(9, 0.25f);
    EXPECT_TRUE(device.isPlaying(9));
    device.stop(9);
    EXPECT_FALSE(device.isPlaying(9));
}
