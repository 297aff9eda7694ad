/*
 * Checks that a sprite's size can be read from the text of an SVG or the header of a PNG. A table
 * of SVG snippets pairs each with the kind of size it declares and the numbers expected. The PNG
 * test builds a header by hand and then damages it. The last test walks the shipped sprites and
 * requires each SVG among them to declare whole pixels.
 */
#include "engine/ui/sprite_size.hpp"

#include "engine/services/asset_dir.hpp"
#include "tests/support/harness.hpp"
#include "engine/services/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace std::literals;
using engine::testing::kAppNames;

TEST(SpriteSize, ReadsTheKindAndSizeAnSvgsRootElementDeclares)
{
    using enum SvgSizeKind;
    struct Case {
        // A view carries its own length, which the snippets with embedded zero bytes rely on:
        // their sv suffix keeps what follows the zero, where a plain literal would end at it.
        std::string_view svg;
        SvgSizeKind kind;
        Vec2 size;
    };
    // Usable width and height win over the viewBox: the first case gives 300 by 380, not 600 by
    // 760. Percentages, millimetres or a lone width fall back to the viewBox. The kind follows how
    // a number is written, not its value, so "20.0" and "1e2" count as fractional although both
    // are whole. Zero, negative, overflowing and non-finite sizes give None.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="380" viewBox="0 0 600 760">)", WholePixels,
            {300, 380}},
        {R"(<svg stroke-width="2" width="10" height="20">)", WholePixels, {10, 20}},
        {"<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<svg\n width='64px'\theight='32px'/>",
            WholePixels, {64, 32}},
        {"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\">\n<svg width = \"5\"\r\nheight=\n'6'>",
            WholePixels, {5, 6}},
        {R"(<?xml version="1.0"?><svg width='12.5px' height='40px'>)", FractionalPixels, {12.5f, 40}},
        {R"(<svg width="10" height="20.0">)", FractionalPixels, {10, 20}},
        {R"(<svg width="1e2" height="20">)", FractionalPixels, {100, 20}},
        {R"(<svg viewBox="0 0 64 32" stroke-width="3">)", ViewBox, {64, 32}},
        {R"(<svg width="100%" height="100%" viewBox="0,0,20,10">)", ViewBox, {20, 10}},
        {"<svg width=\"30mm\" height=\"20mm\" viewBox=\"\n0 0\t30.5 20\">", ViewBox, {30.5f, 20}},
        {R"(<svg width="10" viewBox="0 0 8 4">)", ViewBox, {8, 4}},
        // A size written before the root element is not the drawing's.
        {R"(width="10" height="20" <svg viewBox="0 0 3 4">)", ViewBox, {3, 4}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="30" height="30"/></svg>)", None, {}},
        {R"(<svg/>)", None, {}},
        {R"(<svg width="100%" height="100%">)", None, {}},
        {R"(<svg width="10" height="10em">)", None, {}},
        {R"(<svg width="0" height="10">)", None, {}},
        {R"(<svg width="-5" height="20">)", None, {}},
        {R"(<svg viewBox="0 0 -4 4">)", None, {}},
        {R"(<svg viewBox="0 0 4">)", None, {}},
        {R"(<svg width="99999999999" height="20">)", None, {}},
        {R"(<svg width="1e39" height="20">)", None, {}},
        {R"(<svg width="nan" height="20" viewBox="0 0 inf 4">)", None, {}},
        {R"(<svg viewBox="0 0 1e30 4">)", None, {}},
        {R"(<svg width="10" height="20")", None, {}},
        {R"(<svg width="10)", None, {}},
        {R"(<svg width="10 height="20">)", None, {}},
        {R"(<svg width=10 height=20>)", None, {}},
        {R"(<svg width="10" height='20">)", None, {}},
        {R"(<svgfoo width="10" height="20"><svg width="7" height="8">)", None, {}},
        {R"(<html><svg width="7" height="8">)", None, {}},
        {R"(<!-- <svg width="1" height="1"> -->)", None, {}},
        {R"(<!-- <svg width="1" height="1"> )", None, {}},
        {"<svg width=\"1\0\" height=\"2\">"sv, None, {}},
        {"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\xff<\xfe\0svg width"sv, None, {}},
        {"not an svg", None, {}},
        {"", None, {}},
    };
    for (const Case& c : cases) {
        const SvgSize declared = declaredSvgSize(c.svg);
        EXPECT_EQ(declared.kind, c.kind) << c.svg;
        // svgSize must agree with declaredSvgSize: it has a value exactly when the kind is not
        // None.
        EXPECT_EQ(svgSize(c.svg).has_value(), c.kind != None) << c.svg;
        // Sizes are compared only once the kind is right, so a wrong kind is reported once and
        // None needs no size.
        if (declared.kind == c.kind && c.kind != None) {
            EXPECT_FLOAT_EQ(declared.size.x, c.size.x) << c.svg;
            EXPECT_FLOAT_EQ(declared.size.y, c.size.y) << c.svg;
        }
    }
}

TEST(SpriteSize, ReadsAPngsHeader)
{
    // The 8-byte signature and the 4-byte chunk length put IHDR at byte 12, the width at 16 and
    // the height at 20, both big-endian: 0x012c is 300 and 0xb4 is 180.
    static constexpr char kHeader[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\xb4\x08\x06\0\0\0";
    // The length is given because the header contains zero bytes; the 1 taken off is the literal's
    // terminator.
    std::string png(kHeader, sizeof kHeader - 1);
    auto size = pngSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, 300.0f);
    EXPECT_EQ(size->y, 180.0f);
    // Twenty bytes end right after the width, so the height is missing.
    EXPECT_FALSE(pngSize(png.substr(0, 20)));
    png[12] = 'X';
    EXPECT_FALSE(pngSize(png));
}

// The desktop decodes a drawing of any other kind just to learn its size.
TEST(SpriteSize, EveryShippedSvgSpriteDeclaresItsSizeInWholePixels)
{
    const std::filesystem::path sprites = assetDir(kAppNames) / "sprites";
    int count = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(sprites)) {
        if (entry.path().extension() != ".svg")
            continue;
        const FileContent file = Files::readRegular(entry.path(), Files::kMaxDataFileBytes);
        ASSERT_TRUE(file.ok()) << entry.path() << ": " << file.failure;
        // The view borrows the file's bytes and is valid only as long as file, within this turn of
        // the loop.
        const std::string_view svg(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        EXPECT_EQ(declaredSvgSize(svg).kind, SvgSizeKind::WholePixels) << entry.path();
        ++count;
    }
    // Without a minimum, a folder with no SVG in it would let the test pass without checking
    // anything.
    EXPECT_GT(count, 20);
}
