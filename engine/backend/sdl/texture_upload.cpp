/*
 * Turns an SDL surface into a static texture blended by alpha: the pixels are brought to the
 * wanted format, copied into the texture and scanned for transparency. The format should be one
 * such as textureFormat picks, 32 bits with alpha, since the scan reads each pixel as one 32-bit
 * value. The surface stays the caller's, though its pixels may have been rewritten.
 */
#include "engine/backend/sdl/texture_upload.hpp"

#include <SDL.h>

namespace engine {

namespace {

bool everyPixelOpaque(const SDL_Surface& surface)
{
    const Uint32 alpha = surface.format->Amask;
    if (alpha == 0)
        return true;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & alpha) != alpha)
                return false;
        }
    }
    return true;
}

// The surface's pixels in `format`: the surface itself, its pixels converted
// where they lie when they take as many bytes (a copy would cost a whole
// picture more at the peak), or a converted copy.
SDL_Surface* inFormat(SDL_Surface* surface, std::uint32_t format)
{
    if (surface->format->format == format)
        return surface;
    if (surface->format->BytesPerPixel != SDL_BYTESPERPIXEL(format))
        return SDL_ConvertSurfaceFormat(surface, format, 0);
    // This surface only borrows the pixels, so freeing it leaves the caller's memory alone. After
    // the conversion the caller's surface still names its old format while its bytes follow the
    // new one.
    SDL_Surface* same = SDL_CreateRGBSurfaceWithFormatFrom(
        surface->pixels, surface->w, surface->h, SDL_BITSPERPIXEL(format), surface->pitch, format);
    if (same
        && SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, format,
               same->pixels, same->pitch)
            != 0) {
        SDL_FreeSurface(same);
        return nullptr;
    }
    return same;
}
}

std::uint32_t textureFormat(SDL_Renderer* renderer, SDL_Surface* offscreen, SDL_Window* window)
{
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_RendererInfo info;
    if (offscreen)
        format = offscreen->format->format;
    else if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0)
        format = info.texture_formats[0];
    else if (window)
        format = SDL_GetWindowPixelFormat(window);
    // An unknown format has 0 bits per pixel, so it takes the fallback as well.
    const bool usable = SDL_BITSPERPIXEL(format) == 32 && SDL_ISPIXELFORMAT_ALPHA(format);
    return usable ? format : static_cast<std::uint32_t>(SDL_PIXELFORMAT_ARGB8888);
}

std::optional<DrawTexture> uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface, std::uint32_t format)
{
    SDL_Surface* converted = inFormat(surface, format);
    if (!converted)
        return std::nullopt;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
    std::optional<DrawTexture> made;
    if (texture && SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch) == 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        made = DrawTexture {texture, nextTextureId(), converted->w, converted->h, everyPixelOpaque(*converted)};
    } else if (texture) {
        SDL_DestroyTexture(texture);
    }
    // Frees the converted copy or the borrowing surface, never the one passed in.
    if (converted != surface)
        SDL_FreeSurface(converted);
    return made;
}

}
