/*
 * Checks how the settings are read from JSON, saved to the data directory and applied to the texts
 * on screen. Decoding mends field by field and reports through the log, so tests compare both the
 * resulting Settings and whether something was logged. ReadingComfort holds the applied settings
 * for the whole process, and engine::Text works out its shown size and font from them. A test that
 * applies settings therefore has to put the defaults back, and one that touches files needs a
 * TempDataDir first.
 */
#include "tests/support/harness.hpp"

#include "engine/services/data_dir.hpp"
#include "engine/ui/text.hpp"
#include "game/data/app_names.hpp"
#include "game/progress/settings.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace game;
using engine::LogCapture;
using engine::testing::TempDataDir;
using Size = Settings::TextSize;

namespace {

// The span only views the caller's text, which lives until decode has returned.
Settings decoded(const std::string& text)
{
    return SettingsFile::decode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Goes around SettingsFile::save to plant bytes that it would not write, under the name that load
// looks for.
void writeFile(const std::string& text)
{
    engine::DataDir(kAppNames).write(SettingsFile::kFileName,
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Leaves the texts of later tests at their own sizes and fonts.
struct ResetReading {
    // Being a destructor, this also runs when a fatal assertion leaves the test early.
    ~ResetReading() { ReadingComfort::apply({}); }
};

}

TEST(Settings, WhatIsWrongTakesItsDefaultAndTheRestIsKept)
{
    struct Case {
        const char* text;
        Settings expected;
        bool logged;
    };
    // A missing field takes its default silently, but a wrong value or an unknown key is logged.
    // Types are strict: 2 is no text size and 1 is not true. Text that is not a JSON object gives
    // all the defaults.
    const Case cases[] {
        {R"({"textSize": "veryLarge", "readingFont": true, "highContrast": true})", {Size::VeryLarge, true, true}, false},
        {R"({"textSize": "huge", "readingFont": true})", {Size::Normal, true, false}, true},
        {R"({"textSize": 2, "highContrast": true})", {Size::Normal, false, true}, true},
        {R"({"textSize": "large", "readingFont": "yes", "highContrast": 1})", {Size::Large, false, false}, true},
        {R"({"textSize": "large", "colour": "pink"})", {Size::Large, false, false}, true},
        {R"({"readingFont": true})", {Size::Normal, true, false}, false},
        {R"(["large"])", {}, true},
        {R"({"textSize": "lar)", {}, true},
        {"", {}, true},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", {}, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the lines of an earlier one from counting.
        LogCapture log;
        EXPECT_EQ(decoded(c.text), c.expected) << c.text;
        EXPECT_EQ(!log.lines().empty(), c.logged) << c.text;
    }
}

TEST(Settings, ASavedFileReadsBackAndLeavesNoTemporary)
{
    TempDataDir dir;
    // The defaults come last, when the file still holds other values, so a save that skipped them
    // would show.
    for (Settings settings : {Settings {Size::Large, true, false}, Settings {Size::VeryLarge, false, true}, Settings {}}) {
        ASSERT_TRUE(SettingsFile::save(settings));
        EXPECT_EQ(SettingsFile::load(), settings);
    }
    int files = 0;
    // Three saves must leave one file: each replaces the one before and cleans up after itself.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), SettingsFile::kFileName);
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(Settings, ADamagedOrMissingFileGivesTheDefaults)
{
    TempDataDir dir;
    EXPECT_EQ(SettingsFile::load(), Settings {});
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end.
    writeFile(std::string("\x00\xff{", 3));
    LogCapture log;
    EXPECT_EQ(SettingsFile::load(), Settings {});
    EXPECT_TRUE(log.contains("settings.json: not a JSON object; the default is used."));
    // One byte over the size limit.
    writeFile(std::string(SettingsFile::kMaxFileBytes + 1, ' '));
    EXPECT_EQ(SettingsFile::load(), Settings {});
}

TEST(Settings, ASaveThatFailsKeepsTheOldFile)
{
    TempDataDir dir;
    ASSERT_TRUE(SettingsFile::save({Size::Large, false, false}));
    // The switch is static and outlasts this test unless cleared. The old file is saved before it
    // is set, and the failing save is checked with EXPECT, not ASSERT, so that the line that
    // clears it is always reached.
    engine::DataDir::failWritesAfterForTests(4);
    LogCapture log;
    EXPECT_FALSE(SettingsFile::save({Size::VeryLarge, true, true}));
    engine::DataDir::failWritesAfterForTests(std::nullopt);
    EXPECT_EQ(SettingsFile::load(), (Settings {Size::Large, false, false}));
    EXPECT_FALSE(log.lines().empty());
}

TEST(Settings, AppliedSettingsScaleEveryTextAndReplaceTheDocumentAndPopupFonts)
{
    ResetReading reset;
    engine::Text value;
    value.font = "Passport_Mono_Bold";
    value.fontSize = 40;
    engine::Text label;
    label.font = "Passport Bold";
    label.fontSize = 20;
    label.minFontSize = 12;
    engine::Text builtin;
    builtin.fontSize = 30;

    ReadingComfort::apply({Size::VeryLarge, true, false});
    // VeryLarge scales by 1.5: 40 becomes 60, and 30 becomes 45 below. The built-in font is scaled
    // but not replaced.
    EXPECT_EQ(value.shownFontSize(), 60);
    EXPECT_EQ(value.shownFont(), "OpenDyslexic");
    EXPECT_EQ(label.shownFont(), "OpenDyslexic Bold");
    EXPECT_EQ(builtin.shownFont(), engine::Text::kBuiltinFont);
    EXPECT_EQ(builtin.shownFontSize(), 45);
    // Changed texts may shrink to stay within their rects: a third of their
    // own size in the reading font, half in their own font.
    EXPECT_EQ(value.shownMinFontSize(), 13);
    // A third of 20, rounded down, which goes below the minimum of 12 that the label set itself.
    EXPECT_EQ(label.shownMinFontSize(), 6);
    EXPECT_EQ(builtin.shownMinFontSize(), 15);

    ReadingComfort::apply({Size::Normal, true, true});
    EXPECT_EQ(value.shownFontSize(), 40);
    // At normal size the reading font alone still allows shrinking, because it replaces the text's
    // own font.
    EXPECT_EQ(value.shownMinFontSize(), 13);
    ReadingComfort::apply({Size::Large, false, true});
    EXPECT_EQ(value.shownFontSize(), 50);
    EXPECT_EQ(value.shownFont(), "Passport_Mono_Bold");
    ReadingComfort::apply({});
    EXPECT_EQ(value.shownFontSize(), 40);
    // With nothing changed, the text's own minimum counts again, and this text set none.
    EXPECT_EQ(value.shownMinFontSize(), 0);
}

TEST(Settings, AChangeIsAppliedAndSavedApartFromTheProgressSave)
{
    ResetReading reset;
    TempDataDir dir;
    ReadingComfort::change({Size::Large, true, true});
    EXPECT_EQ(ReadingComfort::current(), (Settings {Size::Large, true, true}));
    EXPECT_FLOAT_EQ(engine::Text::reading().sizeScale, 1.25f);
    EXPECT_FALSE(engine::DataDir(kAppNames).exists("player.json"));
    // Clears the settings in memory without saving, so what loadAndApply brings back can only come
    // from the file that change wrote.
    ReadingComfort::apply({});
    ReadingComfort::loadAndApply();
    EXPECT_EQ(ReadingComfort::current(), (Settings {Size::Large, true, true}));
}
