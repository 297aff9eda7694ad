/*
 * Changes the reading settings and labels them in French. Each tap hands a small edit to
 * changeSetting, which applies it to a copy, passes the copy to ReadingComfort and then has the
 * labels rewritten from the current settings.
 */
#include "game/progress/reading_options.hpp"

#include "game/progress/settings.hpp"

#include <array>
#include <string>

namespace game {

namespace {

// Indexed by the value of Settings::TextSize, and its length sets where the cycle wraps, so a new
// size needs its name here at the matching position.
constexpr std::array<const char*, 3> kTextSizeNames {"normal", "grand", "très grand"};

std::string yesNo(bool on)
{
    return on ? "oui" : "non";
}

void setLabel(const engine::Ref<engine::Text>& label, const std::string& text)
{
    if (engine::Text* shown = label.get())
        shown->text = text;
}

}

void ReadingOptions::CycleTextSize()
{
    changeSetting([](Settings& settings) {
        // From the last size, (2 + 1) % 3 = 0 leads back to "normal".
        settings.textSize =
            static_cast<Settings::TextSize>((static_cast<std::size_t>(settings.textSize) + 1) % kTextSizeNames.size());
    });
}

void ReadingOptions::ToggleReadingFont()
{
    changeSetting([](Settings& settings) { settings.readingFont = !settings.readingFont; });
}

void ReadingOptions::ToggleHighContrast()
{
    changeSetting([](Settings& settings) { settings.highContrast = !settings.highContrast; });
}

void ReadingOptions::changeSetting(const std::function<void(Settings&)>& change)
{
    Settings settings = ReadingComfort::current();
    change(settings);
    ReadingComfort::change(settings);
    showCurrent();
}

void ReadingOptions::showCurrent()
{
    const Settings& settings = ReadingComfort::current();
    setLabel(textSizeLabel, std::string("Texte : ") + kTextSizeNames[static_cast<std::size_t>(settings.textSize)]);
    setLabel(readingFontLabel, "Police de lecture : " + yesNo(settings.readingFont));
    setLabel(highContrastLabel, "Contraste élevé : " + yesNo(settings.highContrast));
}

}
