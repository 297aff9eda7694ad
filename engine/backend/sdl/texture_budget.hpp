#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A texture a cache holds but did not draw in the frame ending now.
struct UnusedTexture {
    std::uint64_t lastFrame = 0;
    std::size_t bytes = 0;
};

// The frame before whose draws a cache lets its textures go at the end of
// frame `now`: those not drawn for `keepFrames` frames, and then the least
// recently drawn of the others, while the cache would hold more than
// `budget` bytes. What the frame drew is never let go.
std::uint64_t evictBefore(std::vector<UnusedTexture> unused, std::size_t held, std::size_t budget, std::uint64_t now,
    std::uint64_t keepFrames);

}
