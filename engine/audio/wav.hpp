#pragma once

#include "engine/audio/audio_clip.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Decodes a RIFF WAVE file: integer PCM of 8, 16, 24 or 32 bits, or 32-bit
// float, any rate and channel count. Empty, with the reason in `error`, for
// anything else or a file cut short.
std::optional<AudioClip> decodeWav(std::span<const std::uint8_t> bytes, std::string& error);

}
