#pragma once

#include "engine/core/math.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The size an SVG drawing declares in its root element's width and height,
// when both are whole numbers of pixels ("300" or "300px"); empty otherwise
// (other units, percentages, no root element in the text), and the drawing
// must then be decoded to learn its size.
std::optional<Vec2> declaredSvgSize(std::string_view text);

// The same, from the beginning of the file.
std::optional<Vec2> declaredSvgSize(const std::filesystem::path& path);

}
