#pragma once

#include "engine/backend/sdl/draw_list.hpp"

#include <cstdint>
#include <optional>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// The pixel format to make textures in: the output's own, so drawing copies
// pixels without swapping channels, with an alpha channel in any case.
std::uint32_t textureFormat(SDL_Renderer* renderer, SDL_Surface* offscreen, SDL_Window* window);

// A texture of the surface's pixels in `format`, with whether every pixel is
// opaque; empty, with SDL's error set, when it cannot be made. Pixels of
// the format's size are converted in the surface itself.
std::optional<DrawTexture> uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface, std::uint32_t format);

}
