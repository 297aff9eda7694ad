#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// The progress on one level. Fields are in the order of the save file's members.
struct LevelData {
    std::int32_t levelIndex = 0;
    // Best stars ever earned, 0 to 3.
    std::int32_t StarsCollected = 0;
    // One entry per folder of the last play, true for a right decision; none
    // until the level is first started.
    std::optional<std::vector<bool>> caseAnswers;
    bool levelLocked = true;
    bool notificationsShown = false;

    void UnlockLevel() { levelLocked = false; }

    friend bool operator==(const LevelData&, const LevelData&) = default;
};

}
