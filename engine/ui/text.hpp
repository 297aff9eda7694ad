#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <functional>
#include <map>
#include <string>

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// What the player chose for reading, applied to every text as it is drawn:
// sizes scaled and fonts replaced by others of the font table, a text then
// shrinking where it must to stay within its rect.
struct TextReading {
    float sizeScale = 1.0f;
    std::map<std::string, std::string, std::less<>> fontReplacements;
};

// UTF-8 text laid out inside the view's rect.
class Text : public Cloneable<Text> {
public:
    static constexpr const char* kBuiltinFont = "Arial.ttf";

    // One for the whole process; backends read it at every draw.
    static TextReading& reading();

    std::string text;
    // A resource name from the font table; the built-in font when empty.
    std::string font = kBuiltinFont;
    int fontSize = 14;
    // Above 0, a text too long for its rect at fontSize shrinks, down to this
    // size at the least, to the largest size at which it fits whole.
    int minFontSize = 0;
    Color color {0.0f, 0.0f, 0.0f, 1.0f};
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1.0f;
    // Lines wrap at the rect's width; without it they run on.
    bool wrap = true;
    // Lines below the rect's bottom are drawn (true) or cut (false).
    bool overflowVertically = false;
    // Above 0, the texts of one view's children that share this group read as
    // one block: none is drawn larger than the smallest size to which any of
    // them shrinks to fit its rect, so their lines keep one size.
    int fitGroup = 0;

    // The font, size and smallest size drawn, after the reading preferences.
    const std::string& shownFont() const;
    int shownFontSize() const;
    int shownMinFontSize() const;
};

}
