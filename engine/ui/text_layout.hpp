#pragma once

#include "engine/ui/text.hpp"

#include <functional>
#include <optional>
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

// A font opened at one pixel size.
struct FontFace {
    MeasureText measure;
    // From one baseline to the next, before the text's line spacing.
    float lineSkip = 0.0f;
    int height = 0;
};
// The face of the text's font at a pixel size; empty when it cannot be opened.
using FaceAt = std::function<std::optional<FontFace>(int pixelSize)>;

// A text and the box it is laid out in, in pixels.
struct TextBox {
    std::string_view text;
    int width = 0;
    int height = 0;
    bool wrap = true;
    // Lines below the box are drawn rather than cut.
    bool overflow = false;
    float lineSpacing = 1.0f;
    int pixelSize = 0;
    // The smallest size the text may shrink to; at or above pixelSize it keeps its size.
    int minPixelSize = 0;
};

struct TextFit {
    int pixelSize = 0;
    // The lines shown, tops one step apart.
    std::vector<std::string> lines;
    float step = 0.0f;
    int lineHeight = 0;
    // The width of the widest line shown.
    int widest = 0;
    // Something of the text is lost: a line dropped below the box, a line
    // wider than the box or a word broken between its characters.
    bool cut = false;
};

// The pixel size a text asks for under its fit group's ceiling (0: none).
inline int underCeiling(int pixelSize, int ceiling)
{
    return ceiling > 0 && ceiling < pixelSize ? ceiling : pixelSize;
}

// Lays the text out at its size or, when it may shrink, at the largest size
// down to its smallest at which it fits the box whole (wrapping where it
// may); when even the smallest does not fit, at the smallest, cut.
// Empty when the face cannot be opened.
std::optional<TextFit> fitText(const TextBox& box, const FaceAt& faceAt);

// Everything a text's laid-out block depends on, in pixels: a backend lays
// the text out again when any of it changes.
struct TextKey {
    std::string text;
    std::string font;
    int pixelSize = 0;
    int minPixelSize = 0;
    int width = 0;
    int height = 0;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool overflow = false;

    bool operator==(const TextKey&) const = default;
};

}
