// The save file as JSON and back, to look at a player's progress or to make
// a save by hand:
//
//   guichet-save show FILE          prints the record as JSON; for a file set
//                                   aside with values out of range, the record as
//                                   the game keeps it, and each mended field on stderr
//   guichet-save new FILE           writes a fresh record, as on a first start
//   guichet-save from-json IN OUT   writes the record that `show` prints as IN
//
// Exits 0 on success, 1 when a file cannot be read, decoded or written, or
// `show` had to mend fields (one line each on stderr), 2 on a usage error.

#include "engine/services/data_dir.hpp"
#include "engine/services/files.hpp"
#include "game/data/json_reader.hpp"
#include "game/progress/save_format.hpp"
#include "game/progress/save_system.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Bytes = std::vector<std::uint8_t>;
using game::LevelData;
using game::PlayerData;
using game::SaveFormat;

constexpr const char* kUsage = "usage: guichet-save show FILE | new FILE | from-json IN OUT\n";
constexpr int kMaxStars = 3;

// Ends the command with its one line on stderr and exit status 1.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Json optionalJson(const auto& value)
{
    return value ? Json(*value) : Json(nullptr);
}

Json toJson(const LevelData& level)
{
    return {{"levelIndex", level.levelIndex}, {"StarsCollected", level.StarsCollected},
        {"caseAnswers", optionalJson(level.caseAnswers)}, {"levelLocked", level.levelLocked},
        {"notificationsShown", level.notificationsShown}};
}

Json toJson(const PlayerData& record)
{
    Json levels = Json::array();
    for (const auto& level : record.levels)
        levels.push_back(toJson(level));
    return {{"playerName", optionalJson(record.playerName)}, {"currentLevel", record.currentLevel},
        {"retry", record.retry}, {"levelEnded", record.levelEnded}, {"levels", std::move(levels)},
        {"SceneIndex", record.SceneIndex}, {"notificationsNumber", record.notificationsNumber},
        {"perfectFinishBadgeShown", record.perfectFinishBadgeShown}};
}

// A value of the input JSON and its JSON pointer: every accessor checks the
// shape it asks for and names the file and the key otherwise.
class Field {
public:
    Field(const Json& value, std::string file, std::string pointer)
        : m_value(value), m_file(std::move(file)), m_pointer(std::move(pointer)) { }

    [[noreturn]] void fail(const std::string& expected) const
    {
        throw ToolError(m_file + ": " + (m_pointer.empty() ? "the document" : m_pointer) + ": " + expected
            + ", found " + found());
    }

    // NOTE: only for keys that onlyKeys has checked are there.
    Field at(std::string_view key) const { return Field(m_value.at(key), m_file, m_pointer + "/" + std::string(key)); }

    void onlyKeys(std::initializer_list<std::string_view> keys) const
    {
        if (!m_value.is_object())
            fail("expected an object");
        for (const auto key : keys) {
            if (!m_value.contains(key))
                throw ToolError(m_file + ": " + m_pointer + "/" + std::string(key) + ": missing");
        }
        for (const auto& [key, value] : m_value.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                throw ToolError(m_file + ": " + m_pointer + "/" + key + ": not a field of the record");
        }
    }

    std::vector<Field> elements(std::size_t count) const
    {
        if (!m_value.is_array() || m_value.size() != count)
            fail("expected an array of " + std::to_string(count));
        std::vector<Field> fields;
        for (std::size_t i = 0; i < count; ++i)
            fields.emplace_back(m_value[i], m_file, m_pointer + "/" + std::to_string(i));
        return fields;
    }

    bool boolean() const
    {
        if (!m_value.is_boolean())
            fail("expected true or false");
        return m_value.get<bool>();
    }

    std::int32_t int32(std::int64_t low = INT32_MIN, std::int64_t high = INT32_MAX) const
    {
        const auto value = integer();
        if (!value || *value < low || *value > high)
            fail("expected an integer from " + std::to_string(low) + " to " + std::to_string(high));
        return static_cast<std::int32_t>(*value);
    }

    std::optional<std::string> optionalString() const
    {
        if (m_value.is_null())
            return std::nullopt;
        if (!m_value.is_string())
            fail("expected a string or null");
        return m_value.get<std::string>();
    }

    std::optional<std::vector<bool>> optionalBooleans() const
    {
        if (m_value.is_null())
            return std::nullopt;
        if (!m_value.is_array())
            fail("expected an array of true and false or null");
        std::vector<bool> values;
        for (std::size_t i = 0; i < m_value.size(); ++i)
            values.push_back(Field(m_value[i], m_file, m_pointer + "/" + std::to_string(i)).boolean());
        return values;
    }

private:
    // Any integer the JSON holds, but unsigned ones beyond the Int32 range (so
    // that they cannot wrap) as nullopt.
    std::optional<std::int64_t> integer() const
    {
        if (m_value.is_number_unsigned())
            return m_value.get<std::uint64_t>() <= INT32_MAX ? std::optional<std::int64_t>(m_value.get<std::int64_t>())
                                                               : std::nullopt;
        if (m_value.is_number_integer())
            return m_value.get<std::int64_t>();
        return std::nullopt;
    }

    std::string found() const
    {
        constexpr std::size_t kShown = 40;
        const std::string text = m_value.dump(-1, ' ', false, Json::error_handler_t::replace);
        return text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    }

    const Json& m_value;
    std::string m_file;
    std::string m_pointer;
};

LevelData levelFromJson(const Field& field)
{
    field.onlyKeys({"levelIndex", "StarsCollected", "caseAnswers", "levelLocked", "notificationsShown"});
    LevelData level;
    level.levelIndex = field.at("levelIndex").int32();
    level.StarsCollected = field.at("StarsCollected").int32(0, kMaxStars);
    level.caseAnswers = field.at("caseAnswers").optionalBooleans();
    level.levelLocked = field.at("levelLocked").boolean();
    level.notificationsShown = field.at("notificationsShown").boolean();
    return level;
}

PlayerData recordFromJson(const Field& field)
{
    field.onlyKeys({"playerName", "currentLevel", "retry", "levelEnded", "levels", "SceneIndex",
        "notificationsNumber", "perfectFinishBadgeShown"});
    PlayerData record(0);
    record.playerName = field.at("playerName").optionalString();
    record.currentLevel = field.at("currentLevel").int32(1, PlayerData::kLevelCount);
    record.retry = field.at("retry").boolean();
    record.levelEnded = field.at("levelEnded").boolean();
    for (const auto& level : field.at("levels").elements(PlayerData::kLevelCount))
        record.levels.push_back(levelFromJson(level));
    record.SceneIndex = field.at("SceneIndex").int32();
    record.notificationsNumber = field.at("notificationsNumber").int32();
    record.perfectFinishBadgeShown = field.at("perfectFinishBadgeShown").boolean();
    return record;
}

// A save and its JSON are under a kilobyte: a file far larger is not one.
Bytes readFile(const std::string& path)
{
    engine::FileContent content = engine::Files::readRegular(path, game::SaveSystem::kMaxFileBytes);
    if (!content.ok())
        throw ToolError(path + ": " + content.failure);
    return std::move(content.bytes);
}

// Atomic, as the game's own saves: a temporary file renamed over the old one.
void writeRecord(const std::string& path, const PlayerData& record)
{
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The data directory would make missing folders; a typo in a path should not.
    if (!fs::is_directory(folder))
        throw ToolError(path + ": cannot be written: no folder " + folder.string());
    try {
        engine::DataDir(folder).writeAtomically(target.filename().string(), SaveFormat::encode(record));
    } catch (const engine::DataDirError& error) {
        throw ToolError(error.what());
    }
}

// 0 for a sound record, 1 when fields had to be mended.
int show(const std::string& path)
{
    auto decoded = SaveFormat::decode(readFile(path));
    if (!decoded.ok())
        throw ToolError(path + ": " + decoded.error().describe());
    std::cout << toJson(decoded.value()).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    for (const auto& field : decoded.mended())
        std::cerr << "guichet-save: " << path << ": " << field.describe() << '\n';
    return decoded.mended().empty() ? 0 : 1;
}

void fromJson(const std::string& in, const std::string& out)
{
    const Bytes text = readFile(in);
    if (const auto where = game::nestingBeyond(text, game::kMaxJsonDepth))
        throw ToolError(in + ": nested deeper than " + std::to_string(game::kMaxJsonDepth)
            + " arrays and objects, " + *where);
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw ToolError(in + ": not JSON: " + error.what());
    }
    const PlayerData record = recordFromJson(Field(json, in, ""));
    // Whatever the checks above miss, the game must still load what is written.
    auto check = SaveFormat::decode(SaveFormat::encode(record));
    if (!check.ok())
        throw ToolError(in + ": the record would not load: " + check.error().describe());
    writeRecord(out, record);
}

int run(const std::vector<std::string>& args)
{
    if (args.size() == 2 && args[0] == "show")
        return show(args[1]);
    if (args.size() == 2 && args[0] == "new")
        writeRecord(args[1], PlayerData(PlayerData::kLevelCount));
    else if (args.size() == 3 && args[0] == "from-json")
        fromJson(args[1], args[2]);
    else {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "guichet-save: " << error.what() << '\n';
        return 1;
    }
}
