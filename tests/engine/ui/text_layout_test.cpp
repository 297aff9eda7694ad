/*
 * Checks how text is broken into lines and fitted into a box. Both parts take their measuring from
 * the caller, so the tests pass in simple made-up widths and the expected results can be worked
 * out by hand. Line breaking uses a fixed width per character, while fitting uses a face whose
 * width grows with the pixel size.
 */
#include "engine/ui/text_layout.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every character 10 pixels wide, counting UTF-8 characters, not bytes.
int measure(std::string_view text)
{
    int characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes of "é" add
    // one character, 10 pixels.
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
    // A line may fill the width exactly: "un deux trois" is 13 characters, 130 pixels, and stays
    // whole at 130. At 100, "un deux" takes 70 and "trois" no longer fits beside it.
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
    for (const Case& c : cases)
        EXPECT_EQ(breakLines(c.text, c.width, c.wrap, measure), c.lines) << c.text << " in " << c.width;
}

namespace {

// A face whose characters are half the pixel size wide, one pixel size tall.
std::optional<FontFace> halfWidthFace(int pixelSize)
{
    // The size is captured by value because the function outlives this call. Multiplying before
    // halving keeps odd sizes exact: 8 characters at 25 give 100, not 96. Bytes are counted here,
    // so the fitting cases keep to ASCII.
    auto measure = [pixelSize](std::string_view text) { return static_cast<int>(text.size()) * pixelSize / 2; };
    return FontFace {measure, static_cast<float>(pixelSize), pixelSize};
}

}

TEST(TextLayout, FitsTextByShrinkingThenWrappingDownToItsSmallestSize)
{
    struct Case {
        const char* name;
        TextBox box;
        int size;
        std::vector<std::string> lines;
        bool cut;
        int widest;
    };
    // With a line spacing of 2, two lines at 16 need 16 + 32 = 48 of the 50 pixels, while 17 would
    // need 51. At the smallest size of 10, a line of 100 pixels holds 20 characters and the rest
    // is cut. A smallest size of 0 turns shrinking off.
    const Case cases[] = {
        {"fits at its size", {"abcd", 100, 40, true, false, 1.0f, 40, 10}, 40, {"abcd"}, false, 80},
        {"shrinks to one line", {"abcdefghij", 100, 40, true, false, 1.0f, 40, 10}, 20, {"abcdefghij"}, false, 100},
        // Two lines at 25 beat one line at 12.
        {"shrinks and wraps", {"abcdefgh ijklmnop", 100, 50, true, false, 1.0f, 40, 10}, 25, {"abcdefgh", "ijklmnop"},
            false, 100},
        {"line spacing counts", {"abcdefgh ijklmnop", 100, 50, true, false, 2.0f, 40, 10}, 16, {"abcdefgh", "ijklmnop"},
            false, 64},
        {"too long even at the smallest size", {"abcdefghijklmnopqrstuvwxyz", 100, 10, true, false, 1.0f, 40, 10}, 10,
            {"abcdefghijklmnopqrst"}, true, 100},
        {"keeps its size without a smallest", {"abcdefghij", 100, 40, false, false, 1.0f, 40, 0}, 40, {"abcdefghij"},
            true, 200},
        {"a line dropped below the box is cut", {"abc def ghi", 70, 30, true, false, 1.0f, 20, 0}, 20, {"abc def"},
            true, 70},
        {"drawn below the box when it may overflow", {"abc def ghi", 70, 20, true, true, 1.0f, 20, 0}, 20,
            {"abc def", "ghi"}, false, 70},
    };
    for (const Case& c : cases) {
        std::optional<TextFit> fit = fitText(c.box, halfWidthFace);
        ASSERT_TRUE(fit) << c.name;
        EXPECT_EQ(fit->pixelSize, c.size) << c.name;
        EXPECT_EQ(fit->lines, c.lines) << c.name;
        EXPECT_EQ(fit->cut, c.cut) << c.name;
        EXPECT_EQ(fit->widest, c.widest) << c.name;
    }
}

TEST(TextLayout, FitsNothingWithoutAFace)
{
    // With halfWidthFace this text would fit exactly, 5 characters at 40 being 100 wide, so only
    // the lack of a face can make the fit fail.
    auto none = [](int) -> std::optional<FontFace> { return std::nullopt; };
    EXPECT_FALSE(fitText({"texte", 100, 40, true, false, 1.0f, 40, 10}, none));
}
