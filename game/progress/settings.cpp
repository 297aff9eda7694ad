/*
 * Turns the settings file into a Settings value and back, and pushes that value into the engine's
 * shared text state. Loading goes from the file's bytes through decode, which starts from the
 * defaults and replaces only the settings it can read, then to apply. A change by the player is
 * applied first and written afterwards, so it holds for the session even when the write fails. The
 * value in force is a single file-level object, replaced whole by apply.
 */
#include "game/progress/settings.hpp"

#include "engine/services/data_dir.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/text.hpp"
#include "game/data/app_names.hpp"
#include "game/data/json_reader.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

namespace {

// Rows must stay in the order of the enum, because encode uses the enum value as an index:
// VeryLarge is 2 and picks the third row. Decoding searches by name instead.
constexpr std::array<std::pair<std::string_view, Settings::TextSize>, 3> kTextSizes {{
    {"normal", Settings::TextSize::Normal},
    {"large", Settings::TextSize::Large},
    {"veryLarge", Settings::TextSize::VeryLarge},
}};

// The reading font for the document and popup fonts, as the font table names them.
constexpr std::array<std::pair<const char*, const char*>, 2> kReadingFonts {{
    {"Passport_Mono_Bold", "OpenDyslexic"},
    {"Passport Bold", "OpenDyslexic Bold"},
}};

void ignored(const std::string& why)
{
    engine::Log::line("settings.json: " + why + "; the default is used.");
}

std::optional<Settings::TextSize> textSizeNamed(const nlohmann::json& value)
{
    if (!value.is_string())
        return std::nullopt;
    for (const auto& [name, size] : kTextSizes) {
        if (value.get_ref<const std::string&>() == name)
            return size;
    }
    return std::nullopt;
}

// A missing key leaves the flag as the caller set it, without a log line; a value of another type,
// such as 1 or "true", also leaves it but is logged.
void readFlag(const nlohmann::json& document, const char* key, bool& flag)
{
    auto found = document.find(key);
    if (found == document.end())
        return;
    if (found->is_boolean())
        flag = found->get<bool>();
    else
        ignored(std::string(key) + " is not true or false");
}

Settings s_inForce;

}

float Settings::textScale() const
{
    switch (textSize) {
    case TextSize::Large:
        return 1.25f;
    case TextSize::VeryLarge:
        return 1.5f;
    case TextSize::Normal:
        break;
    }
    return 1.0f;
}

Settings SettingsFile::decode(std::span<const std::uint8_t> bytes)
{
    Settings result;
    // Runs before the parser, so text nested beyond the limit is never built into a document.
    if (std::optional<std::string> tooDeep = nestingBeyond(bytes, kMaxJsonDepth)) {
        ignored("nested too deep " + *tooDeep);
        return result;
    }
    // With exceptions turned off, malformed or empty input gives a discarded value, which is not
    // an object, so the next test covers syntax errors as well.
    nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!document.is_object()) {
        ignored("not a JSON object");
        return result;
    }
    if (auto size = document.find("textSize"); size != document.end()) {
        if (std::optional<Settings::TextSize> named = textSizeNamed(*size))
            result.textSize = *named;
        else
            ignored("textSize is not normal, large or veryLarge");
    }
    readFlag(document, "readingFont", result.readingFont);
    readFlag(document, "highContrast", result.highContrast);
    // Unknown keys are only logged: the result has no place for them, so the next save writes the
    // file without them.
    for (const auto& [key, value] : document.items()) {
        if (key != "textSize" && key != "readingFont" && key != "highContrast")
            engine::Log::line("settings.json: unknown setting " + key + " is ignored.");
    }
    return result;
}

std::string SettingsFile::encode(const Settings& settings)
{
    nlohmann::json document;
    document["textSize"] = kTextSizes[static_cast<std::size_t>(settings.textSize)].first;
    document["readingFont"] = settings.readingFont;
    document["highContrast"] = settings.highContrast;
    return document.dump(2) + "\n";
}

Settings SettingsFile::load()
{
    try {
        engine::DataDir directory(kAppNames);
        // No file is an ordinary case, so the defaults are returned without a log line.
        if (!directory.exists(kFileName))
            return {};
        engine::DataDir::Bytes bytes = directory.readAll(kFileName, kMaxFileBytes);
        return decode(bytes);
    } catch (const engine::DataDirError& error) {
        ignored(std::string("cannot be read: ") + error.what());
        return {};
    }
}

bool SettingsFile::save(const Settings& settings)
{
    // Kept in a named variable because the span below only points at its bytes, which must outlive
    // the write.
    std::string text = encode(settings);
    try {
        engine::DataDir(kAppNames).writeAtomically(kFileName,
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        return true;
    } catch (const engine::DataDirError& error) {
        engine::Log::line(std::string("Settings not saved: ") + error.what());
        return false;
    }
}

const Settings& ReadingComfort::current()
{
    return s_inForce;
}

void ReadingComfort::loadAndApply()
{
    apply(SettingsFile::load());
}

void ReadingComfort::change(const Settings& changed)
{
    apply(changed);
    SettingsFile::save(changed);
}

void ReadingComfort::apply(const Settings& applied)
{
    s_inForce = applied;
    engine::TextReading& reading = engine::Text::reading();
    reading.sizeScale = applied.textScale();
    // Emptied first, so that turning the reading font off brings the original fonts back.
    reading.fontReplacements.clear();
    if (applied.readingFont) {
        for (const auto& [own, replacement] : kReadingFonts)
            reading.fontReplacements.emplace(own, replacement);
    }
}

}
