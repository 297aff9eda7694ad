#include "engine/ui/sprite_size.hpp"

#include "engine/services/asset_dir.hpp"
#include "tests/support/harness.hpp"
#include "engine/services/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using engine::testing::kAppNames;

TEST(SpriteSize, ReadsAnSvgsWidthAndHeightElseItsViewBox)
{
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="180" viewBox="0 0 600 360">)", Vec2 {300, 180}},
        {R"(<?xml version="1.0"?><svg width='12.5px' height='40px'>)", Vec2 {12.5f, 40}},
        {R"(<svg viewBox="0 0 64 32" stroke-width="3">)", Vec2 {64, 32}},
        {R"(<svg width="100%" height="100%" viewBox="0,0,20,10">)", Vec2 {20, 10}},
        // Sizes of inner elements are not the drawing's.
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="30" height="30"/></svg>)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg width="10" height="10em">)", std::nullopt},
        {R"(<svg viewBox="0 0 -4 4">)", std::nullopt},
        {"not an svg", std::nullopt},
        {R"(<svg width="10)", std::nullopt},
    };
    for (const Case& c : cases) {
        auto size = svgSize(c.svg);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
        if (size) {
            EXPECT_FLOAT_EQ(size->x, c.size->x) << c.svg;
            EXPECT_FLOAT_EQ(size->y, c.size->y) << c.svg;
        }
    }
}

TEST(SpriteSize, ReadsAPngsHeader)
{
    static constexpr char kHeader[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\xb4\x08\x06\0\0\0";
    std::string png(kHeader, sizeof kHeader - 1);
    auto size = pngSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, 300.0f);
    EXPECT_EQ(size->y, 180.0f);
    EXPECT_FALSE(pngSize(png.substr(0, 20)));
    png[12] = 'X';
    EXPECT_FALSE(pngSize(png));
}

TEST(SpriteSize, EveryShippedSvgSpriteHasASize)
{
    const std::filesystem::path sprites = assetDir(kAppNames) / "sprites";
    int count = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(sprites)) {
        if (entry.path().extension() != ".svg")
            continue;
        const FileContent file = Files::readRegular(entry.path(), Files::kMaxDataFileBytes);
        ASSERT_TRUE(file.ok()) << entry.path() << ": " << file.failure;
        EXPECT_TRUE(svgSize({reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()})) << entry.path();
        ++count;
    }
    EXPECT_GT(count, 20);
}
