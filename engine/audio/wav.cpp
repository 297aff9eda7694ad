/*
 * Turns the bytes of a RIFF WAVE file into a clip of float samples. decodeWav checks the header
 * and walks the chunks: a format chunk is remembered, and the first data chunk is decoded with it
 * and ends the walk, so the format has to come first. readLe and sampleAt check no bounds
 * themselves and rely on decodeWav having compared the lengths beforehand.
 */
#include "engine/audio/wav.hpp"

#include <cstring>

namespace engine {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Goes from the last byte down so that the first ends up lowest: 0x44 0xAC reads as 0xAC44, which
// is 44100. At most four bytes fit the result.
std::uint32_t readLe(std::span<const std::uint8_t> bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

float sampleAt(const std::uint8_t* p, const Format& format)
{
    switch (format.bits) {
    case 8:
        // Eight-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 becomes about
        // 0.992.
        return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
        return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
    case 24: {
        // The three bytes go to the top of the word so that their sign bit becomes the word's.
        // Dividing by 256 brings the value back with its sign: FF FF FF is -256 here, then -1.
        const auto value = static_cast<std::int32_t>((std::uint32_t {p[0]} << 8) | (std::uint32_t {p[1]} << 16) | (std::uint32_t {p[2]} << 24));
        return static_cast<float>(value / 256) / 8388608.0f;
    }
    default: {
        // Only 32-bit samples get here, since supported refuses other sizes.
        const std::uint32_t raw = std::uint32_t {p[0]} | (std::uint32_t {p[1]} << 8) | (std::uint32_t {p[2]} << 16) | (std::uint32_t {p[3]} << 24);
        if (format.tag == kFloat) {
            float value;
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        return static_cast<float>(static_cast<std::int32_t>(raw) / 65536) / 32768.0f;
    }
    }
}

bool supported(const Format& format)
{
    if (format.channels <= 0 || format.sampleRate <= 0)
        return false;
    if (format.tag == kFloat)
        return format.bits == 32;
    return format.tag == kPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
}

}

std::optional<AudioClip> decodeWav(std::span<const std::uint8_t> bytes, std::string& error)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = readLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Compared by subtraction because body is at most the file's size, whereas body + size
        // could wrap where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            Format read {static_cast<std::uint16_t>(readLe(bytes, body, 2)), static_cast<int>(readLe(bytes, body + 2, 2)),
                static_cast<int>(readLe(bytes, body + 4, 4)), static_cast<int>(readLe(bytes, body + 14, 2))};
            // The extensible form keeps the actual tag in the first two bytes of its sub-format,
            // at offset 24, hence the 26 bytes needed.
            if (read.tag == kExtensible && size >= 26)
                read.tag = static_cast<std::uint16_t>(readLe(bytes, body + 24, 2));
            format = read;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (!format || !supported(*format)) {
                error = format ? "unsupported sample format" : "no format before the samples";
                return std::nullopt;
            }
            // supported has ruled out zero bits and zero channels, so the divisions below are
            // defined.
            const std::size_t sampleBytes = static_cast<std::size_t>(format->bits / 8);
            AudioClip clip;
            clip.channels = format->channels;
            clip.sampleRate = format->sampleRate;
            // Rounds down to whole frames: 10 bytes of 16-bit stereo give 4 samples, and the last
            // 2 bytes are left out.
            const std::size_t count = size / sampleBytes / static_cast<std::size_t>(format->channels)
                * static_cast<std::size_t>(format->channels);
            clip.samples.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                clip.samples.push_back(sampleAt(&bytes[body + i * sampleBytes], *format));
            return clip;
        }
        // Chunks start at even offsets and the size leaves out the padding byte: a size of 5 moves
        // on by 6.
        at = body + size + (size & 1);
    }
    error = "no samples";
    return std::nullopt;
}

}
