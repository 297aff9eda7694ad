#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <string_view>

namespace engine {

// How an SVG drawing's root element declares its size.
enum class SvgSizeKind {
    // No positive size: other units, percentages, no root svg element.
    None,
    // Width and height in whole pixels, "300" or "300px".
    WholePixels,
    // Width and height in pixels, one of them not written as a whole number.
    FractionalPixels,
    // No width and height in pixels, but a viewBox.
    ViewBox,
};

struct SvgSize {
    SvgSizeKind kind = SvgSizeKind::None;
    Vec2 size;
};

// A sprite file's own size in pixels, read from its header without
// decoding it: an SVG's root width and height attributes (else its viewBox)
// and which kind they are, a PNG's IHDR.
SvgSize declaredSvgSize(std::string_view svg);
// Empty when the file gives no positive size.
std::optional<Vec2> svgSize(std::string_view svg);
std::optional<Vec2> pngSize(std::string_view png);

}
