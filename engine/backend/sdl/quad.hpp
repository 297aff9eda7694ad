#pragma once

#include "engine/backend/sdl/draw_list.hpp"
#include "engine/core/math.hpp"

#include <cmath>

namespace engine {

// An area of a texture in its pixels.
struct TextureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Adds the drawing of a rect of a view's own space, mapped to output pixels
// by `toPixels`: with a texture's area tinted by `color`, or filled with the
// colour alone when `texture` is null. Upright quads are snapped to whole
// pixels so that a texture rasterised at its shown size is copied 1:1.
void addQuad(DrawList& list, const DrawTexture* texture, TextureArea area, const Affine& toPixels, Rect local,
    Color color);

// Pixels per unit along a transform's x and y axes.
inline Vec2 axisScales(const Affine& transform)
{
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

}
