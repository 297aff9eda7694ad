#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <string_view>

namespace engine {

// A sprite file's own size in pixels, read from its header without
// decoding it: an SVG's width and height attributes (else its viewBox), a
// PNG's IHDR. Empty when the file gives no positive size.
std::optional<Vec2> svgSize(std::string_view svg);
std::optional<Vec2> pngSize(std::string_view png);

}
