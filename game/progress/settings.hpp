#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace game {

// The player's reading comfort. Kept in its own small file, "settings.json"
// in the private data directory, never in the progress save.
struct Settings {
    enum class TextSize { Normal, Large, VeryLarge };

    TextSize textSize = TextSize::Normal;
    // OpenDyslexic in place of the document and popup fonts.
    bool readingFont = false;
    // Popups in black and white.
    bool highContrast = false;

    float textScale() const;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// Reads and writes settings.json. Nothing here throws: a file that cannot be
// read gives the defaults, a value unknown or out of range gives the default
// for that setting and keeps the rest, each with one log line.
class SettingsFile {
public:
    static constexpr const char* kFileName = "settings.json";
    // A real file is under 100 bytes: a larger one is damaged and never read whole.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    static Settings load();
    // Atomic: an interrupted write leaves the old file or the new one. False, with one log line, when it fails.
    static bool save(const Settings& settings);

    static Settings decode(std::span<const std::uint8_t> bytes);
    static std::string encode(const Settings& settings);
};

// The settings in force: what every text and popup shows from the next frame.
class ReadingComfort {
public:
    static const Settings& current();
    // Reads settings.json and applies it; at start-up.
    static void loadAndApply();
    // Applies and saves a change the player made.
    static void change(const Settings& settings);
    // Sets the engine's text sizes and fonts from `settings`.
    static void apply(const Settings& settings);
};

}
