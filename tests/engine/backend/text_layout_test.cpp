/*
 * Checks line breaking against a table of texts and widths, using a made-up measure so that the
 * results depend on no font.
 */
#include "engine/backend/sdl/text_layout.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every character 10 pixels wide, counting UTF-8 characters, not bytes.
int measure(std::string_view text)
{
    int characters = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are skipped: the two bytes of "é"
    // count once.
    for (unsigned char byte : text)
        characters += (byte & 0xC0) != 0x80;
    return characters * 10;
}

}

TEST(TextLayout, BreaksLines)
{
    struct Case {
        const char* text;
        int width;
        bool wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"un deux trois", 130, true, {"un deux trois"}},
        {"un deux trois", 100, true, {"un deux", "trois"}},
        {"un deux trois", 50, true, {"un", "deux", "trois"}},
        {"ligne\nsuivante", 1000, true, {"ligne", "suivante"}},
        {"a\n\nb", 1000, true, {"a", "", "b"}},
        {"pas de retour automatique", 50, false, {"pas de retour automatique"}},
        // Too long for a line: broken between characters, accents kept whole.
        {"éàèùâêîôûç", 40, true, {"éàèù", "âêîô", "ûç"}},
        {"vu « Été »", 50, true, {"vu «", "Été »"}},
        {"", 100, true, {""}},
    };
    // A line may fill the width exactly: 13 characters fit in 130. At 100, "un deux" takes 70 and
    // the last word moves down.
    for (const Case& c : cases)
        EXPECT_EQ(breakLines(c.text, c.width, c.wrap, measure), c.lines) << c.text << " in " << c.width;
}
