/*
 * Turns a cache's unused textures into one cut-off frame, first by age, then by walking up from
 * the least recently drawn.
 */
#include "engine/backend/sdl/texture_budget.hpp"

#include <algorithm>

namespace engine {

std::uint64_t evictBefore(std::vector<UnusedTexture> unused, std::size_t held, std::size_t budget, std::uint64_t now,
    std::uint64_t keepFrames)
{
    std::uint64_t before = now + 1 > keepFrames ? now + 1 - keepFrames : 0;
    std::sort(unused.begin(), unused.end(),
        [](const UnusedTexture& a, const UnusedTexture& b) { return a.lastFrame < b.lastFrame; });
    for (const UnusedTexture& texture : unused) {
        if (texture.lastFrame >= now)
            continue;
        // Raising the cut-off takes every texture last drawn in that same frame, even once the
        // budget is met.
        if (texture.lastFrame >= before && held > budget)
            before = texture.lastFrame + 1;
        if (texture.lastFrame < before)
            held -= std::min(held, texture.bytes);
    }
    return before;
}

}
