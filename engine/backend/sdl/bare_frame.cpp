#include "engine/backend/sdl/bare_frame.hpp"

#include "engine/backend/sdl/sdl_backend.hpp"

#include <SDL.h>

namespace engine {

namespace {

Uint8 channel(float value)
{
    return static_cast<Uint8>(value * 255.0f);
}

}

BareFrame::BareFrame(SdlBackend& backend, std::vector<Placement> placements)
    : m_backend(backend)
    , m_placements(std::move(placements))
{
    for (const Placement& placement : m_placements) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, placement.width, placement.height, 32,
            SDL_PIXELFORMAT_ARGB8888);
        // Opaque in the middle, clear around it, like a drawn sprite or glyphs.
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
        SDL_Rect middle {placement.width / 4, placement.height / 4, placement.width / 2, placement.height / 2};
        SDL_FillRect(surface, &middle, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(backend.renderer(), surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        m_textures.push_back(texture);
    }
}

BareFrame::~BareFrame()
{
    for (SDL_Texture* texture : m_textures)
        SDL_DestroyTexture(texture);
}

void BareFrame::draw()
{
    SDL_Renderer* renderer = m_backend.renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < m_textures.size(); ++i) {
        const Placement& p = m_placements[i];
        SDL_Rect target {p.x, p.y, p.width, p.height};
        SDL_SetTextureColorMod(m_textures[i], channel(p.tint.r), channel(p.tint.g), channel(p.tint.b));
        SDL_SetTextureAlphaMod(m_textures[i], channel(p.tint.a));
        SDL_RenderCopy(renderer, m_textures[i], nullptr, &target);
    }
    SDL_RenderPresent(renderer);
}

}
