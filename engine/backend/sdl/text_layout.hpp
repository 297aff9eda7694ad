#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Measures the width of a run of UTF-8 text in pixels.
using MeasureText = std::function<int(std::string_view)>;

// Splits text into lines: at every '\n', and when `wrap` is set, between
// words so that no line is wider than `maxWidth`; a word wider than a whole
// line is broken between characters.
std::vector<std::string> breakLines(std::string_view text, int maxWidth, bool wrap, const MeasureText& measure);

}
