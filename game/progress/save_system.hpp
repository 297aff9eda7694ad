#pragma once

#include "game/progress/player_data.hpp"

#include <cstddef>
#include <optional>

namespace game {

// The save file "player.json" in the private data directory: despite its
// name, the MS-NRBF encoding of the progress record. Every operation opens
// and closes the file within the call and none throws: a file-system
// failure ends that operation only, with one log line, and raises the
// notice that tells the player progress could not be saved.
class SaveSystem {
public:
    static constexpr const char* kFileName = "player.json";
    // A real record is under 1 KiB: a larger file is damaged and never read whole.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    enum class Found {
        NoFile,
        // `record` holds the saved record (mended, when some values were out of range).
        Record,
        // The file could not be used and is moved aside.
        Damaged,
        // The file system failed: the caller goes on with what it holds.
        Unavailable,
    };
    struct Loaded {
        Found found = Found::NoFile;
        std::optional<PlayerData> record;
    };

    // Writes a temporary file beside the old one and renames it over it, so an
    // interrupted save leaves the old record or the new one. Returns whether
    // the record was saved.
    static bool SaveData(const PlayerData& playerData);
    // The record, when the file holds one; but after a save that failed, the
    // record that save was given, since the file is behind. First removes the
    // temporary files of saves cut short. A file that is not a regular file of at most
    // kMaxFileBytes, or does not decode, is moved aside to
    // "player.json.damaged-<date-time>" with one log line. So is a record
    // with values out of range, which is then mended and saved again.
    static Loaded Load();
    // The record, when Load finds one.
    static std::optional<PlayerData> LoadPlayer();
    static void DeleteData();

    // True once after the first failure of a save since the last one that
    // worked: the player is told once, not at every save.
    static bool takeFailureNotice();
    // Test hook: forgets past failures, as at the start of a run.
    static void forgetFailuresForTests();
};

}
