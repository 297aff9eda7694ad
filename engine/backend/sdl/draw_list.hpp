#pragma once

#include "engine/core/math.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A texture ready to be drawn, as the sprite and text caches hand it out.
struct DrawTexture {
    SDL_Texture* texture = nullptr;
    // Tells this texture apart from a later one that SDL gives the same address.
    std::uint64_t id = 0;
    int width = 0;
    int height = 0;
    // Every pixel fully opaque: copied without blending when drawn untinted.
    bool opaque = false;

    // What its pixels take: textures are made 32 bits a pixel.
    std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
};

// A fresh id for a texture just made.
std::uint64_t nextTextureId();

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
    bool covers(const PixelBox& other) const
    {
        return x <= other.x && y <= other.y && x + width >= other.x + other.width
            && y + height >= other.y + other.height;
    }
};

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Rgba&) const = default;
};

// A colour with each channel in [0, 1] as bytes, rounded.
inline Rgba toRgba(Color color)
{
    auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

struct DrawVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;

    bool operator==(const DrawVertex&) const = default;
};

// One call to SDL: a fill, a copy (upright, or turned about its centre), a
// textured quad as two triangles, or a change of the clip.
struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Copy, TurnedCopy, Triangles, Clip };

    Kind kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    std::uint64_t textureId = 0;
    bool blend = true;
    Rgba tint;
    PixelBox source;
    // Fill, Copy and Clip (a clip with no width is none).
    PixelBox target;
    // TurnedCopy: the target's top-left and size before the turn, in degrees clockwise.
    DrawVertex turnedTarget;
    float turnedWidth = 0.0f;
    float turnedHeight = 0.0f;
    double degrees = 0.0;
    bool flipVertical = false;
    // Triangles: corners top-left, top-right, bottom-right, bottom-left.
    std::array<DrawVertex, 4> corners {};

    bool operator==(const DrawCommand&) const = default;
};

// A frame's drawing as data: built by walking the display tree, compared
// with the frame shown before, then played to the renderer.
class DrawList {
public:
    void clear() { m_commands.clear(); }
    void add(const DrawCommand& command) { m_commands.push_back(command); }
    void insert(std::size_t at, const DrawCommand& command)
    {
        m_commands.insert(m_commands.begin() + static_cast<std::ptrdiff_t>(at), command);
    }
    const std::vector<DrawCommand>& commands() const { return m_commands; }
    bool operator==(const DrawList&) const = default;

    // Sends every command to the renderer, in order.
    void play(SDL_Renderer* renderer) const;

private:
    std::vector<DrawCommand> m_commands;
};

}
