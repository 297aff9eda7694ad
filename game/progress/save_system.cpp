#include "game/progress/save_system.hpp"

#include "engine/services/data_dir.hpp"
#include "engine/services/date.hpp"
#include "engine/services/local_time.hpp"
#include "engine/services/log.hpp"
#include "game/data/app_names.hpp"
#include "game/progress/save_format.hpp"

#include <string>

namespace game {

namespace {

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

void setAside(const engine::DataDir& directory, const RecordError& error)
{
    const std::string aside = freeName(directory, damagedFileName());
    directory.rename(SaveSystem::kFileName, aside);
    engine::Log::line(std::string("Save file ") + SaveSystem::kFileName + " is damaged (" + error.describe()
        + "); moved aside to " + aside + ".");
}

}

void SaveSystem::SaveData(const PlayerData& playerData)
{
    engine::DataDir(kAppNames).writeAtomically(kFileName, SaveFormat::encode(playerData));
}

std::optional<PlayerData> SaveSystem::LoadPlayer()
{
    const engine::DataDir directory(kAppNames);
    if (!directory.exists(kFileName))
        return std::nullopt;
    auto decoded = SaveFormat::decode(directory.readAll(kFileName));
    if (decoded.ok())
        return std::move(decoded.value());
    setAside(directory, decoded.error());
    return std::nullopt;
}

void SaveSystem::DeleteData()
{
    engine::DataDir(kAppNames).remove(kFileName);
}

}
