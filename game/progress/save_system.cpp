#include "game/progress/save_system.hpp"

#include "engine/services/data_dir.hpp"
#include "engine/services/date.hpp"
#include "engine/services/local_time.hpp"
#include "engine/services/log.hpp"
#include "game/data/app_names.hpp"
#include "game/progress/save_format.hpp"

#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

struct FailureNotice {
    bool told = false;
    bool pending = false;
    // The record of the last save, when it failed: what the file would hold.
    std::optional<PlayerData> unsaved;
};

FailureNotice& failureNotice()
{
    static FailureNotice s_notice;
    return s_notice;
}

// One log line, and the player hears of it unless already told.
void reportFailure(const std::string& line)
{
    engine::Log::line(line);
    FailureNotice& notice = failureNotice();
    if (!notice.told)
        notice.pending = true;
    notice.told = true;
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// "player.json.damaged-20261223-054512" for a file found damaged at that moment.
std::string damagedFileName()
{
    const engine::Date date = engine::Date::today();
    const engine::TimeOfDay time = engine::TimeOfDay::now();
    return std::string(SaveSystem::kFileName) + ".damaged-" + std::to_string(date.year()) + twoDigits(date.month())
        + twoDigits(date.day()) + "-" + twoDigits(time.hour) + twoDigits(time.minute) + twoDigits(time.second);
}

// Never overwrites an earlier damaged file: two in the same second get "-2", "-3"...
std::string freeName(const engine::DataDir& directory, const std::string& name)
{
    std::string candidate = name;
    for (int n = 2; directory.exists(candidate); ++n)
        candidate = name + "-" + std::to_string(n);
    return candidate;
}

// Moves the file aside with one log line saying why; false when it cannot be moved.
bool setAside(const engine::DataDir& directory, const std::string& why)
{
    const std::string head = std::string("Save file ") + SaveSystem::kFileName + " " + why;
    try {
        const std::string aside = freeName(directory, damagedFileName());
        directory.rename(SaveSystem::kFileName, aside);
        engine::Log::line(head + "; moved aside to " + aside + ".");
        return true;
    } catch (const engine::DataDirError& error) {
        reportFailure(head + "; cannot be moved aside: " + error.what() + ".");
        return false;
    }
}

std::string listOf(const std::vector<RecordError>& mended)
{
    std::string list;
    for (const RecordError& field : mended)
        list += (list.empty() ? "" : "; ") + field.describe();
    return list;
}

// What the file in `directory` holds; throws only when it cannot even be looked for.
SaveSystem::Loaded loadFrom(const engine::DataDir& directory)
{
    using Found = SaveSystem::Found;
    if (const int left = directory.removeTemporaries(SaveSystem::kFileName))
        engine::Log::line("Removed " + std::to_string(left) + " temporary file(s) of a save cut short.");
    if (!directory.exists(SaveSystem::kFileName))
        return {};
    engine::DataDir::Bytes bytes;
    try {
        bytes = directory.readAll(SaveSystem::kFileName, SaveSystem::kMaxFileBytes);
    } catch (const engine::DataDirError& error) {
        const bool movedAside = setAside(directory, std::string("is unusable (") + error.what() + ")");
        return {movedAside ? Found::Damaged : Found::Unavailable, std::nullopt};
    }
    auto decoded = SaveFormat::decode(bytes);
    if (!decoded.ok()) {
        const bool movedAside = setAside(directory, "is damaged (" + decoded.error().describe() + ")");
        return {movedAside ? Found::Damaged : Found::Unavailable, std::nullopt};
    }
    PlayerData record = std::move(decoded.value());
    if (!decoded.mended().empty() && setAside(directory, "has values out of range (" + listOf(decoded.mended()) + "), mended"))
        SaveSystem::SaveData(record);
    return {Found::Record, std::move(record)};
}

}

bool SaveSystem::SaveData(const PlayerData& playerData)
{
    try {
        engine::DataDir(kAppNames).writeAtomically(kFileName, SaveFormat::encode(playerData));
    } catch (const engine::DataDirError& error) {
        reportFailure(std::string("Progress not saved: ") + error.what() + ".");
        failureNotice().unsaved = playerData;
        return false;
    }
    failureNotice().told = false;
    failureNotice().unsaved.reset();
    return true;
}

SaveSystem::Loaded SaveSystem::Load()
{
    // The file is older than the last save asked for: a scene that reloads
    // the record must not go back to it (the recap would score stale answers).
    if (const auto& unsaved = failureNotice().unsaved)
        return {Found::Record, *unsaved};
    try {
        return loadFrom(engine::DataDir(kAppNames));
    } catch (const engine::DataDirError& error) {
        reportFailure(std::string("Progress not loaded: ") + error.what() + ".");
        return {Found::Unavailable, std::nullopt};
    }
}

std::optional<PlayerData> SaveSystem::LoadPlayer()
{
    return Load().record;
}

void SaveSystem::DeleteData()
{
    failureNotice().unsaved.reset();
    try {
        engine::DataDir(kAppNames).remove(kFileName);
    } catch (const engine::DataDirError& error) {
        reportFailure(std::string("Progress not deleted: ") + error.what() + ".");
    }
}

bool SaveSystem::takeFailureNotice()
{
    return std::exchange(failureNotice().pending, false);
}

void SaveSystem::forgetFailuresForTests()
{
    failureNotice() = {};
}

}
