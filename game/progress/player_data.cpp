/*
 * Builds the numbered list of levels and turns level numbers, which start at 1, into vector
 * positions, which start at 0. hasLevel is the range check that must hold before GetLevelByIndex
 * is called.
 */
#include "game/progress/player_data.hpp"

#include <cassert>

namespace game {

PlayerData::PlayerData(int levelsLength)
{
    assert(levelsLength >= 0);
    levels.resize(static_cast<std::size_t>(levelsLength));
    for (int k = 0; k < levelsLength; ++k) {
        levels[static_cast<std::size_t>(k)].levelIndex = k + 1;
        // k = 0 is level 1, the only one left open.
        levels[static_cast<std::size_t>(k)].levelLocked = k != 0;
    }
}

bool PlayerData::hasLevel(int levelIndex) const
{
    return levelIndex >= 1 && static_cast<std::size_t>(levelIndex) <= levels.size();
}

LevelData& PlayerData::GetLevelByIndex(int levelIndex)
{
    assert(hasLevel(levelIndex) && "not a level number");
    return levels[static_cast<std::size_t>(levelIndex - 1)];
}

const LevelData& PlayerData::GetLevelByIndex(int levelIndex) const
{
    assert(hasLevel(levelIndex) && "not a level number");
    return levels[static_cast<std::size_t>(levelIndex - 1)];
}

}
