/*
 * Checks the WAV decoder on files assembled in memory and on the sounds shipped with the game. The
 * helpers build a file from the inside out: samples and format become chunks, and those become the
 * body of the RIFF chunk. One table gives the floats expected from good files, another the exact
 * error for bad ones.
 */
#include "engine/audio/wav.hpp"

#include "engine/services/asset_dir.hpp"
#include "tests/support/harness.hpp"
#include "engine/services/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace engine;
using engine::testing::kAppNames;

namespace {

using Bytes = std::vector<std::uint8_t>;

void put(Bytes& out, std::uint32_t value, int size)
{
    // Writes the lowest byte first, as WAV is little-endian: 22050 is 0x5622, so two bytes give
    // 0x22, 0x56.
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void chunk(Bytes& out, const char* id, const Bytes& body)
{
    out.insert(out.end(), id, id + 4);
    put(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    // RIFF chunks start on even offsets: an odd body gets a padding byte that the size field does
    // not count.
    if (body.size() & 1)
        out.push_back(0);
}

Bytes wav(std::uint16_t tag, int channels, int rate, int bits, const Bytes& samples, bool extraChunk = false)
{
    Bytes format;
    put(format, tag, 2);
    put(format, static_cast<std::uint32_t>(channels), 2);
    put(format, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 16-bit stereo at 22050 gives 88200 and 4.
    put(format, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(format, static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(format, static_cast<std::uint32_t>(bits), 2);
    Bytes body {'W', 'A', 'V', 'E'};
    chunk(body, "fmt ", format);
    // The body has three bytes, so the decoder must also skip the padding byte to find the data
    // chunk.
    if (extraChunk)
        chunk(body, "LIST", {'a', 'b', 'c'});
    chunk(body, "data", samples);
    Bytes file;
    chunk(file, "RIFF", body);
    return file;
}

}

TEST(Wav, DecodesEachSampleFormatToFloats)
{
    struct Case {
        const char* what;
        Bytes file;
        int channels;
        int rate;
        std::vector<float> samples;
    };
    // Integers are divided by half their range: in 16 bits, 0x4000 is 16384 / 32768 = 0.5.
    // Eight-bit samples are unsigned around 0x80, so 0xC0 is (192 - 128) / 128 = 0.5.
    const Case cases[] = {
        {"16-bit mono", wav(1, 1, 22050, 16, {0x00, 0x40, 0x00, 0xC0}), 1, 22050, {0.5f, -0.5f}},
        {"8-bit stereo", wav(1, 2, 8000, 8, {0x80, 0xC0, 0x00, 0x80}), 2, 8000, {0.0f, 0.5f, -1.0f, 0.0f}},
        {"24-bit", wav(1, 1, 48000, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0x80}), 1, 48000, {0.5f, -1.0f}},
        {"32-bit integer", wav(1, 1, 44100, 32, {0, 0, 0, 0x40}), 1, 44100, {0.5f}},
        {"32-bit float", wav(3, 1, 44100, 32, {0, 0, 0x80, 0x3E}), 1, 44100, {0.25f}},
        {"other chunks are skipped", wav(1, 1, 22050, 16, {0x00, 0x20}, true), 1, 22050, {0.25f}},
        {"a half frame at the end is dropped", wav(1, 2, 22050, 16, {0x00, 0x40, 0x00, 0x40, 0x00}), 2, 22050,
            {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = decodeWav(c.file, error);
        ASSERT_TRUE(clip) << c.what << ": " << error;
        EXPECT_EQ(clip->channels, c.channels) << c.what;
        EXPECT_EQ(clip->sampleRate, c.rate) << c.what;
        EXPECT_EQ(clip->samples, c.samples) << c.what;
    }
}

TEST(Wav, RefusesWhatItCannotPlay)
{
    Bytes cut = wav(1, 1, 22050, 16, {0, 0, 0, 0});
    // The size fields keep their old values, so the data chunk now claims two bytes more than
    // there are.
    cut.resize(cut.size() - 2);
    struct Case {
        const char* what;
        Bytes file;
        const char* error;
    };
    const Case cases[] = {
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF WAVE file"},
        {"compressed", wav(2, 1, 22050, 4, {0, 0}), "unsupported sample format"},
        {"12-bit", wav(1, 1, 22050, 12, {0, 0}), "unsupported sample format"},
        {"no channels", wav(1, 0, 22050, 16, {0, 0}), "unsupported sample format"},
        {"cut short", cut, "a chunk runs past the end of the file"},
        {"empty", {}, "not a RIFF WAVE file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decodeWav(c.file, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(Wav, DecodesEveryShippedSound)
{
    int count = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(assetDir(kAppNames) / "sounds")) {
        if (entry.path().extension() != ".wav")
            continue;
        const FileContent file = Files::readRegular(entry.path(), Files::kMaxDataFileBytes);
        ASSERT_TRUE(file.ok()) << entry.path() << ": " << file.failure;
        std::string error;
        auto clip = decodeWav(file.bytes, error);
        ASSERT_TRUE(clip) << entry.path() << ": " << error;
        // Catches a decode that succeeds but yields next to nothing.
        EXPECT_GT(clip->frames(), 100u) << entry.path();
        ++count;
    }
    // Fails when the folder holds hardly any sounds, as the loop would then have proved little.
    EXPECT_GT(count, 5);
}
