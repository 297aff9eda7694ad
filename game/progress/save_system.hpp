#pragma once

#include "game/progress/player_data.hpp"

#include <optional>

namespace game {

// The save file "player.json" in the private data directory: despite its
// name, the MS-NRBF encoding of the progress record. Every operation opens
// and closes the file within the call; a failing file operation throws
// engine::DataDirError.
class SaveSystem {
public:
    static constexpr const char* kFileName = "player.json";

    // Writes a temporary file beside the old one and renames it over it, so an
    // interrupted save leaves the old record or the new one.
    static void SaveData(const PlayerData& playerData);
    // Nothing when there is no file. A file that does not decode is moved
    // aside to "player.json.damaged-<date-time>" with one log line, and then
    // there is nothing either, so callers start afresh as on a first start.
    static std::optional<PlayerData> LoadPlayer();
    static void DeleteData();
};

}
