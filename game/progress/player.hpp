#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/progress/player_data.hpp"

#include <optional>

namespace game {

// The process-wide holder of the progress record. The first Player created
// becomes `instance` and survives every scene change; a later one removes
// itself, and each creation reloads the holder's record from the save file.
// The class-level operations work on `instance`, but for UnlockLevel and
// UpdatelevelStars, which change the record they are given.
class Player : public engine::Cloneable<Player> {
public:
    static inline engine::Ref<Player> instance;

    // Loaded by the creation hook; empty only before it.
    std::optional<PlayerData> playerData;

    // The record from the save file, or a fresh one saved at once.
    static void LoadPlayerData();
    static void SaveplayerData();
    // Loads the record first when the holder has none; with no holder at
    // all, asks the save file (creating it as LoadPlayerData would).
    static bool checkLevelLocked(int levelIndex);
    // Work on the record passed in, not on the holder's.
    static void UnlockLevel(int Levelindex, PlayerData& player);
    static void UpdatelevelStars(int starsCollected, int levelIndex, PlayerData& player);
    static int GetLevelStars(int levelIndex);
    // Records one decision at the current case in the level's answers and in
    // the progress bar's copy, then moves on; nothing is saved.
    static void SetCaseAnswer(bool answer);

protected:
    void onCreated() override;
};

}
