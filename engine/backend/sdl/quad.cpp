#include "engine/backend/sdl/quad.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;

Uint8 channel(float value)
{
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(Color color)
{
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Any quad, skewed ones included, as two triangles.
void drawGeometry(SDL_Renderer* renderer, SDL_Texture* texture, TextureArea area, const Affine& toPixels, Rect local,
    SDL_Color color)
{
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (texture) {
        int width = 1, height = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        u0 = static_cast<float>(area.x) / width;
        v0 = static_cast<float>(area.y) / height;
        u1 = static_cast<float>(area.x + area.width) / width;
        v1 = static_cast<float>(area.y + area.height) / height;
    }
    // Texture rows run down, local y runs up: the top-left texel sits at the rect's top-left.
    float left = local.x, right = local.x + local.width, bottom = local.y, top = local.y + local.height;
    std::array<Vec2, 4> corners {Vec2 {left, top}, Vec2 {right, top}, Vec2 {right, bottom}, Vec2 {left, bottom}};
    std::array<SDL_FPoint, 4> uv {SDL_FPoint {u0, v0}, SDL_FPoint {u1, v0}, SDL_FPoint {u1, v1}, SDL_FPoint {u0, v1}};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < 4; ++i) {
        Vec2 p = toPixels.apply(corners[i]);
        vertices[i] = SDL_Vertex {SDL_FPoint {p.x, p.y}, color, uv[i]};
    }
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices.data(), 4, indices, 6);
}

}

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, TextureArea area, const Affine& toPixels, Rect local,
    Color color)
{
    Vec2 axisX {toPixels.a, toPixels.b};
    Vec2 axisY {toPixels.c, toPixels.d};
    Vec2 scales = axisScales(toPixels);
    float width = scales.x * local.width;
    float height = scales.y * local.height;
    SDL_Color tint = toSdl(color);
    if (width < 0.01f || height < 0.01f || tint.a == 0)
        return;
    bool orthogonal = std::abs(axisX.x * axisY.x + axisX.y * axisY.y) <= 1e-4f * scales.x * scales.y;
    // Upright means y of the view points up the screen (down in pixels) with x to its right.
    bool flipped = axisX.x * axisY.y - axisX.y * axisY.x > 0.0f;
    bool unrotated = std::abs(axisX.y) <= 1e-4f * scales.x && axisX.x > 0.0f;
    if (!orthogonal || (!texture && !(unrotated && !flipped))) {
        drawGeometry(renderer, texture, area, toPixels, local, tint);
        return;
    }
    Vec2 centre = toPixels.apply({local.x + local.width / 2.0f, local.y + local.height / 2.0f});
    SDL_Rect source {area.x, area.y, area.width, area.height};
    if (unrotated && !flipped) {
        SDL_Rect target {static_cast<int>(std::lround(centre.x - width / 2.0f)),
            static_cast<int>(std::lround(centre.y - height / 2.0f)), static_cast<int>(std::lround(width)),
            static_cast<int>(std::lround(height))};
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
            SDL_RenderFillRect(renderer, &target);
            return;
        }
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopy(renderer, texture, &source, &target);
        return;
    }
    SDL_FRect target {centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
    double angle = std::atan2(axisX.y, axisX.x) * kRadiansToDegrees;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer, texture, &source, &target, angle, nullptr, flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}
