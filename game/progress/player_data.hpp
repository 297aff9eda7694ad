#pragma once

#include "game/model/procedures.hpp"
#include "game/progress/level_data.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The player's whole progress, as kept in the save file. Fields are in the
// order of the save file's members.
struct PlayerData {
    static constexpr int kLevelCount = static_cast<int>(game::kLevelCount);

    // Levels 1 to `levelsLength`, only the first one open.
    explicit PlayerData(int levelsLength);

    // Never set; kept because the save file carries it.
    std::optional<std::string> playerName;
    std::int32_t currentLevel = 1;
    bool retry = false;
    bool levelEnded = false;
    // NOTE: levels[k] describes level k + 1.
    std::vector<LevelData> levels;
    std::int32_t SceneIndex = 0;
    std::int32_t notificationsNumber = 0;
    bool perfectFinishBadgeShown = false;

    // `levelIndex` is a level number, 1 to the number of levels.
    LevelData& GetLevelByIndex(int levelIndex);
    const LevelData& GetLevelByIndex(int levelIndex) const;
    bool hasLevel(int levelIndex) const;

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

}
