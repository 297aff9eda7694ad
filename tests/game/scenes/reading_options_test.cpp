/*
 * Drives the reading options from taps in the options menu, through the saved settings file, to
 * the colours of open popups. The first test taps the rows and reads back the labels, the live
 * text scale and the file. The other two save settings before the game starts, then look at what
 * the popups show. The settings in force outlive a single game, so each test puts the defaults
 * back when it ends.
 */
#include "tests/game/scenes/scene_checks.hpp"

#include "engine/services/data_dir.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/data/app_names.hpp"
#include "game/popups/notification_popup.hpp"
#include "game/progress/settings.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::testing;

namespace {

constexpr const char* kOptions = "MapScreen/OptionsMenu";

std::string row(const char* button)
{
    return std::string(kOptions) + "/" + button;
}

// Declared first in each test, so it is destroyed last, after the game, and also runs when an
// ASSERT leaves the test early. Without it the next test would begin with this one's text size and
// contrast.
struct ResetReading {
    ~ResetReading() { ReadingComfort::apply({}); }
};

}

TEST(ReadingOptions, EachRowChangesItsSettingSavesItAndSaysSo)
{
    ResetReading reset;
    Game game(true, kDeskScene);
    game.harness.step();
    game.harness.tap("MapScreen/TopBar/OptionsButton");
    EXPECT_EQ(textAt(game.harness, row("TextSizeButton/Label")), "Texte : normal");
    EXPECT_EQ(textAt(game.harness, row("ReadingFontButton/Label")), "Police de lecture : non");
    EXPECT_EQ(textAt(game.harness, row("HighContrastButton/Label")), "Contraste élevé : non");

    // Each tap moves one size on, and the third wraps from the largest back to normal, scale 1.
    // That is why the file is expected to hold Normal at the end.
    const std::vector<std::pair<std::string, float>> sizes {{"Texte : grand", 1.25f}, {"Texte : très grand", 1.5f},
        {"Texte : normal", 1.0f}};
    for (const auto& [label, scale] : sizes) {
        game.harness.tap(row("TextSizeButton"));
        EXPECT_EQ(textAt(game.harness, row("TextSizeButton/Label")), label);
        EXPECT_FLOAT_EQ(engine::Text::reading().sizeScale, scale);
    }
    game.harness.tap(row("ReadingFontButton"));
    game.harness.tap(row("HighContrastButton"));
    EXPECT_EQ(textAt(game.harness, row("ReadingFontButton/Label")), "Police de lecture : oui");
    EXPECT_EQ(textAt(game.harness, row("HighContrastButton/Label")), "Contraste élevé : oui");
    EXPECT_EQ(SettingsFile::load(), (Settings {Settings::TextSize::Normal, true, true}));
}

TEST(ReadingOptions, SavedSettingsShowAtTheNextStartAndTurnThePopupsBlackAndWhite)
{
    ResetReading reset;
    // The directory has to exist before the save, and the save has to come before the game is
    // built, because the settings are picked up at the start.
    engine::testing::TempDataDir dir;
    SettingsFile::save({Settings::TextSize::Large, false, true});
    Game desk(false);
    desk.toMap();
    desk.tapLevel(1);
    EXPECT_EQ(ReadingComfort::current(), (Settings {Settings::TextSize::Large, false, true}));
    engine::View* instructions = desk.part(0, "Popups/Instructions");
    desk.harness.step();
    EXPECT_EQ(instructions->get<engine::Image>()->color, (engine::Color {1, 1, 1, 1}));
    int texts = 0;
    for (auto& child : instructions->children()) {
        if (auto* text = child->get<engine::Text>()) {
            EXPECT_EQ(text->color, (engine::Color {0, 0, 0, 1})) << child->name();
            ++texts;
        }
    }
    // Keeps the loop from passing with nothing checked: at least three texts must have been seen.
    EXPECT_GT(texts, 2);

    // The defaults are applied while the popup stays open, and after one step no text may still be
    // pure black.
    ReadingComfort::apply({});
    desk.harness.step();
    for (auto& child : instructions->children()) {
        if (auto* text = child->get<engine::Text>()) {
            EXPECT_NE(text->color, (engine::Color {0, 0, 0, 1})) << child->name();
        }
    }
}

TEST(ReadingOptions, HighContrastAlsoTurnsTheMapsNotificationBlackOnWhite)
{
    ResetReading reset;
    engine::testing::TempDataDir dir;
    SettingsFile::save({Settings::TextSize::Normal, false, true});
    Game game(false);
    game.toMap();
    NotificationPopup& popup = *NotificationPopup::instance.get();
    // The index counts from zero, so 0 asks for level 1's notification.
    popup.GenerateNotification(0);
    game.harness.step(2);
    ASSERT_TRUE(popup.view()->activeInHierarchy());
    int texts = 0;
    for (auto& child : popup.view()->children()) {
        if (auto* text = child->get<engine::Text>()) {
            EXPECT_EQ(text->color, (engine::Color {0, 0, 0, 1})) << child->name();
            ++texts;
        }
    }
    EXPECT_GT(texts, 2);
}
