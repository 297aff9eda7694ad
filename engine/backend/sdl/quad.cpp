/*
 * Turns one textured or plain rect into a single draw command and appends it to the list. The
 * transform's two axes are measured first and decide the form: a copy or fill on whole pixels when
 * upright, a turned copy for a textured rect that is rotated or mirrored, two triangles otherwise.
 * Tint, blending and the texture's source area are then set the same way for each form.
 */
#include "engine/backend/sdl/quad.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;

// Any quad, skewed ones included, as two triangles.
DrawCommand triangles(const DrawTexture* texture, TextureArea area, const Affine& toPixels, Rect local)
{
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    // Texels become fractions of the texture: an area at x 32, 64 wide, in a texture 256 wide
    // gives u0 = 0.125 and u1 = 0.375. The lower bound of 1 keeps an empty texture from dividing
    // by zero.
    if (texture) {
        const float width = static_cast<float>(std::max(1, texture->width));
        const float height = static_cast<float>(std::max(1, texture->height));
        u0 = static_cast<float>(area.x) / width;
        v0 = static_cast<float>(area.y) / height;
        u1 = static_cast<float>(area.x + area.width) / width;
        v1 = static_cast<float>(area.y + area.height) / height;
    }
    // Texture rows run down, local y runs up: the top-left texel sits at the rect's top-left.
    float left = local.x, right = local.x + local.width, bottom = local.y, top = local.y + local.height;
    std::array<Vec2, 4> corners {Vec2 {left, top}, Vec2 {right, top}, Vec2 {right, bottom}, Vec2 {left, bottom}};
    std::array<Vec2, 4> uv {Vec2 {u0, v0}, Vec2 {u1, v0}, Vec2 {u1, v1}, Vec2 {u0, v1}};
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    for (std::size_t i = 0; i < 4; ++i) {
        Vec2 p = toPixels.apply(corners[i]);
        command.corners[i] = {p.x, p.y, uv[i].x, uv[i].y};
    }
    return command;
}

}

void addQuad(DrawList& list, const DrawTexture* texture, TextureArea area, const Affine& toPixels, Rect local,
    Color color)
{
    Vec2 axisX {toPixels.a, toPixels.b};
    Vec2 axisY {toPixels.c, toPixels.d};
    Vec2 scales = axisScales(toPixels);
    float width = scales.x * local.width;
    float height = scales.y * local.height;
    Rgba tint = toRgba(color);
    // Past this point both scales are above zero, which the relative tolerances below rely on.
    if (width < 0.01f || height < 0.01f || tint.a == 0)
        return;
    bool orthogonal = std::abs(axisX.x * axisY.x + axisX.y * axisY.y) <= 1e-4f * scales.x * scales.y;
    // Upright means y of the view points up the screen (down in pixels) with x to its right.
    bool flipped = axisX.x * axisY.y - axisX.y * axisY.x > 0.0f;
    // An x axis pointing left is a half turn, so a positive x is required too.
    bool unrotated = std::abs(axisX.y) <= 1e-4f * scales.x && axisX.x > 0.0f;
    DrawCommand command;
    if (!orthogonal || (!texture && !(unrotated && !flipped))) {
        command = triangles(texture, area, toPixels, local);
    } else {
        Vec2 centre = toPixels.apply({local.x + local.width / 2.0f, local.y + local.height / 2.0f});
        if (unrotated && !flipped) {
            command.kind = texture ? DrawCommand::Kind::Copy : DrawCommand::Kind::Fill;
            // Position and size are rounded separately, so a width of 20.4 is 20 pixels wherever
            // the quad stands.
            command.target = {static_cast<int>(std::lround(centre.x - width / 2.0f)),
                static_cast<int>(std::lround(centre.y - height / 2.0f)), static_cast<int>(std::lround(width)),
                static_cast<int>(std::lround(height))};
        } else {
            command.kind = DrawCommand::Kind::TurnedCopy;
            command.turnedTarget = {centre.x - width / 2.0f, centre.y - height / 2.0f};
            command.turnedWidth = width;
            command.turnedHeight = height;
            // The angle is that of the x axis in pixels, where y runs down: an axis of (0, 1)
            // gives 90 degrees.
            command.degrees = std::atan2(axisX.y, axisX.x) * kRadiansToDegrees;
            command.flipVertical = flipped;
        }
    }
    command.tint = tint;
    // Blending can be left off only when neither the tint nor the texture lets anything through.
    command.blend = !(tint.a == 255 && (!texture || texture->opaque));
    if (texture) {
        command.texture = texture->texture;
        command.textureId = texture->id;
        command.source = {area.x, area.y, area.width, area.height};
    }
    list.add(command);
}

}
