/*
 * Checks the reading of an SVG's pixel size from its text alone, then the effect of that shortcut
 * on the backend. The table feeds declaredSvgSize directly, with nullopt wherever the size can't
 * be taken from the root tag. The fixture test then shows that such a drawing still gets a size,
 * at the price of one rasterisation.
 */
#include "engine/backend/sdl/svg_size.hpp"
#include "tests/engine/backend/offscreen.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

TEST(DeclaredSvgSize, OnlyWholePixelSizesOfTheRootElementAreTaken)
{
    struct Case {
        const char* text;
        std::optional<Vec2> size;
    };
    // The accepted cases cover a commented-out tag before the root, single quotes, tabs and
    // newlines between attributes, and stroke-width, which must not pass for width. The refused
    // ones include a root that merely starts with "svg", units, zero, a number too large, an
    // unclosed tag and an unclosed quote.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="380" viewBox="0 0 300 380">)", Vec2 {300, 380}},
        {"<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<svg\n width='64px'\theight='32px'/>",
            Vec2 {64, 32}},
        {R"(<svg stroke-width="2" width="10" height="20">)", Vec2 {10, 20}},
        {R"(<svgfoo width="10" height="20"><svg width="7" height="8">)", std::nullopt},
        {R"(<svg/>)", std::nullopt},
        {R"(<svg viewBox="0 0 300 380">)", std::nullopt},
        {R"(<svg width="100%" height="100%">)", std::nullopt},
        {R"(<svg width="10.5" height="20">)", std::nullopt},
        {R"(<svg width="30mm" height="20mm">)", std::nullopt},
        {R"(<svg width="0" height="20">)", std::nullopt},
        {R"(<svg width="-5" height="20">)", std::nullopt},
        {R"(<svg width="99999999999" height="20">)", std::nullopt},
        {R"(<svg width="10" height="20")", std::nullopt},
        {R"(<svg width="10 height="20">)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Vec2> size = declaredSvgSize(std::string_view(c.text));
        // Stops the test on a mismatch, so both optionals hold a value inside the branch below.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.text;
        if (size) {
            EXPECT_EQ(size->x, c.size->x) << c.text;
            EXPECT_EQ(size->y, c.size->y) << c.text;
        }
    }
}

using SvgSize = Offscreen;

TEST_F(SvgSize, ADeclaredSizeIsReadWithoutRasterisingAndAnyOtherIsDecoded)
{
    m_assets.write("sprites/declared.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40"><rect width="120" height="40"/></svg>)");
    m_assets.write("sprites/boxed.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 30"><rect width="90" height="30"/></svg>)");
    const std::size_t before = m_backend->rasterisations();
    auto declared = m_backend->spriteSize("declared");
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->x, 120.0f);
    EXPECT_EQ(declared->y, 40.0f);
    EXPECT_EQ(m_backend->rasterisations(), before);
    // With only a viewBox, the 90 x 30 size comes from decoding, which the counter shows.
    auto boxed = m_backend->spriteSize("boxed");
    ASSERT_TRUE(boxed);
    EXPECT_EQ(boxed->x, 90.0f);
    EXPECT_EQ(boxed->y, 30.0f);
    EXPECT_EQ(m_backend->rasterisations(), before + 1);
}

}
