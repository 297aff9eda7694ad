/*
 * Checks how the sprite manifest is loaded and how a field's rectangle becomes a position on its
 * sprite. The shipped manifest must load and give the drawn documents their fields, while small
 * broken manifests written to a temporary directory must fail with an error that names the file,
 * the JSON pointer and what was expected.
 */
#include "game/scenes/sprite_layout.hpp"

#include "engine/services/asset_dir.hpp"
#include "game/data/app_names.hpp"
#include "game/scenes/game_content.hpp"
#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace game;

TEST(SpriteLayout, TheShippedManifestGivesEveryDrawnDocumentItsFields)
{
    auto art = loadSpriteLayouts(engine::assetDir(game::kAppNames), sceneArtNeeds());
    // Stops here on failure, since the lines below read the value.
    ASSERT_TRUE(art.ok()) << art.error().message();
    EXPECT_EQ(art.value().backgrounds.size(), 5u);
    EXPECT_EQ(art.value().desks.size(), 5u);
    for (const char* document : {"passport.opened", "visa", "residencePermit.opened", "entryStamp"})
        EXPECT_FALSE(art.value().at(document).fields.empty()) << document;
}

TEST(SpriteLayout, AFieldIsPlacedFromTheSpritesTopLeftToItsCentre)
{
    SpriteLayout layout;
    layout.size = {900, 1250};
    // A field in the top-left quarter lands left of and above the centre.
    engine::Vec2 centre = layout.centreOf({60, 740, 230, 290});
    // The field's middle is 60 + 115 = 175 across and 740 + 145 = 885 down. Measured from the
    // sprite's centre at (450, 625), with y turned to grow upwards, that gives (-275, -260).
    EXPECT_FLOAT_EQ(centre.x, 60 + 115 - 450);
    EXPECT_FLOAT_EQ(centre.y, 625 - (740 + 145));
}

TEST(SpriteLayout, ABrokenManifestNamesThePlace)
{
    engine::testing::TempDataDir dir;
    std::filesystem::create_directories(dir.path() / "sprites");
    // The size has one number instead of two, and the pointer names the whole array.
    std::ofstream(dir.path() / "sprites" / "layout.json")
        << R"({"backgrounds": [], "desks": [], "visa": {"size": [800], "fields": {}}})";
    auto art = loadSpriteLayouts(dir.path(), {});
    ASSERT_FALSE(art.ok());
    EXPECT_EQ(art.error().file, "layout.json");
    EXPECT_EQ(art.error().pointer, "/visa/size");
    EXPECT_NE(art.error().expected.find("[width, height]"), std::string::npos);
}

TEST(SpriteLayout, ASpriteWithoutItsFileNamesThePlace)
{
    engine::testing::TempDataDir dir;
    std::filesystem::create_directories(dir.path() / "sprites");
    // The size is valid here, so the load fails on the sprite, whose file was never created.
    std::ofstream(dir.path() / "sprites" / "layout.json")
        << R"({"backgrounds": [], "desks": [], "Forms.opened": {"sprite": "documents/forms_opened", "size": [900, 1250]}})";
    auto art = loadSpriteLayouts(dir.path(), {});
    ASSERT_FALSE(art.ok());
    EXPECT_EQ(art.error().message(),
        "layout.json: /Forms.opened/sprite: expected the name of a file inside sprites/, found none for \"documents/forms_opened\"");
}
