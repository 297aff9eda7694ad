/*
 * Checks through the rasterisation counter when asking for an SVG's size costs a decode. Three
 * drawings differ only in how they state their size.
 */
#include "tests/engine/backend/offscreen.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

using SvgSprite = Offscreen;

TEST_F(SvgSprite, OnlyASizeInWholePixelsIsReadWithoutRasterisingAnyOtherIsDecoded)
{
    m_assets.write("sprites/declared.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40"><rect width="120" height="40"/></svg>)");
    m_assets.write("sprites/boxed.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 30"><rect width="90" height="30"/></svg>)");
    m_assets.write("sprites/fractional.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="60.5" height="20"><rect width="60" height="20"/></svg>)");
    // Counted from here, so that only the size queries below matter: a whole width and height add
    // nothing, a lone viewBox adds one.
    const std::size_t before = m_backend->rasterisations();
    auto declared = m_backend->spriteSize("declared");
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->x, 120.0f);
    EXPECT_EQ(declared->y, 40.0f);
    EXPECT_EQ(m_backend->rasterisations(), before);
    auto boxed = m_backend->spriteSize("boxed");
    ASSERT_TRUE(boxed);
    EXPECT_EQ(boxed->x, 90.0f);
    EXPECT_EQ(boxed->y, 30.0f);
    EXPECT_EQ(m_backend->rasterisations(), before + 1);
    // A width of 60.5 is not a whole pixel count, so this sprite is decoded too, bringing the
    // total to two.
    EXPECT_TRUE(m_backend->spriteSize("fractional"));
    EXPECT_EQ(m_backend->rasterisations(), before + 2);
}

}
