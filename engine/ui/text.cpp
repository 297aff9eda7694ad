#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

TextReading& Text::reading()
{
    static TextReading s_reading;
    return s_reading;
}

const std::string& Text::shownFont() const
{
    const auto& replacements = reading().fontReplacements;
    auto replaced = replacements.find(font);
    return replaced == replacements.end() ? font : replaced->second;
}

int Text::shownFontSize() const
{
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * reading().sizeScale)));
}

int Text::shownMinFontSize() const
{
    // A larger size may shrink as far as half the text's own size to stay
    // within its rect; a replaced font, whose lines may be far taller, a third.
    const bool replaced = &shownFont() != &font;
    if (!replaced && shownFontSize() == fontSize)
        return minFontSize;
    int floor = std::max(1, fontSize / (replaced ? 3 : 2));
    return minFontSize > 0 ? std::min(minFontSize, floor) : floor;
}

}
