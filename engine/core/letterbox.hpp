#pragma once

#include "engine/core/math.hpp"

#include <algorithm>

namespace engine {

// Fits the portrait canvas into the output, centred, bars on the sides that
// are too long. Canvas space has its origin at the centre and y up; output
// pixels start top-left with y down.
struct Letterbox {
    float scale = 1.0f;
    Vec2 origin;  // the output pixel of the canvas centre
    Vec2 canvas;

    static Letterbox fit(Vec2 canvasSize, Vec2 outputSize)
    {
        float scale = std::min(outputSize.x / canvasSize.x, outputSize.y / canvasSize.y);
        return {scale, outputSize * 0.5f, canvasSize};
    }

    Vec2 toPixels(Vec2 canvasPoint) const { return {origin.x + canvasPoint.x * scale, origin.y - canvasPoint.y * scale}; }
    Vec2 toCanvas(Vec2 pixel) const { return {(pixel.x - origin.x) / scale, (origin.y - pixel.y) / scale}; }
    Affine affine() const { return {scale, 0.0f, 0.0f, -scale, origin.x, origin.y}; }
    // The canvas's area in output pixels.
    Rect pixelRect() const
    {
        Vec2 size = canvas * scale;
        return {origin.x - size.x / 2.0f, origin.y - size.y / 2.0f, size.x, size.y};
    }
};

}
