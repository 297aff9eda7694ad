/*
 * Keeps one progress record in memory and matches it with the save file. Creation settles which
 * Player is the holder, then loads through loadOrCreate; the static operations reach that holder
 * through `instance`. UnlockLevel and UpdatelevelStars change memory only, and SaveplayerData
 * writes the holder's record out.
 */
#include "game/progress/player.hpp"

#include "engine/core/tree.hpp"
#include "engine/services/log.hpp"
#include "game/progress/case_answers.hpp"
#include "game/progress/save_system.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

// The holder, or nullptr after one log line naming the operation.
Player* holder(const char* operation)
{
    Player* player = Player::instance.get();
    if (!player)
        engine::Log::line(std::string("No Player holds the progress; ") + operation + " ignored.");
    return player;
}

bool isLevel(const PlayerData& record, int levelIndex, const char* operation)
{
    if (record.hasLevel(levelIndex))
        return true;
    engine::Log::line(std::string(operation) + ": " + std::to_string(levelIndex) + " is not a level number.");
    return false;
}

// The saved record, or a fresh one saved at once (first start). When the
// file is damaged or out of reach, the record `held` in memory, if any, is
// kept rather than replaced by a fresh one.
PlayerData loadOrCreate(const std::optional<PlayerData>& held)
{
    using Found = SaveSystem::Found;
    SaveSystem::Loaded loaded = SaveSystem::Load();
    if (loaded.record)
        return std::move(*loaded.record);
    // With a damaged file, the held record is kept and written back below. With no file, a fresh
    // record is made even if one is held, so a deleted save really starts over.
    PlayerData record = held && loaded.found != Found::NoFile ? *held : PlayerData(PlayerData::kLevelCount);
    // A file out of reach is left alone, since its progress may still be intact.
    if (loaded.found != Found::Unavailable)
        SaveSystem::SaveData(record);
    return record;
}

}

void Player::onCreated()
{
    if (!instance) {
        instance = this;
        engine::keepAcrossScenes(view());
    } else {
        engine::destroy(view());
    }
    // Runs for a duplicate too: `instance` is then the first Player, so the holder's record is
    // reloaded, not that of the Player being destroyed.
    LoadPlayerData();
}

void Player::LoadPlayerData()
{
    if (Player* player = holder("LoadPlayerData"))
        player->playerData = loadOrCreate(player->playerData);
}

void Player::SaveplayerData()
{
    if (Player* player = holder("SaveplayerData"); player && player->playerData)
        SaveSystem::SaveData(*player->playerData);
}

bool Player::checkLevelLocked(int levelIndex)
{
    Player* player = instance.get();
    if (player && !player->playerData)
        LoadPlayerData();
    const PlayerData record = player ? *player->playerData : loadOrCreate(std::nullopt);
    // A bad level number counts as locked, and the `||` keeps it from reaching GetLevelByIndex.
    return !isLevel(record, levelIndex, "checkLevelLocked") || record.GetLevelByIndex(levelIndex).levelLocked;
}

void Player::UnlockLevel(int Levelindex, PlayerData& player)
{
    if (isLevel(player, Levelindex, "UnlockLevel"))
        player.GetLevelByIndex(Levelindex).UnlockLevel();
}

void Player::UpdatelevelStars(int starsCollected, int levelIndex, PlayerData& player)
{
    if (!isLevel(player, levelIndex, "UpdatelevelStars"))
        return;
    auto& stars = player.GetLevelByIndex(levelIndex).StarsCollected;
    // A replay can't lower the result: with 3 stars kept and 1 earned, it stays 3.
    stars = std::max(stars, starsCollected);
}

int Player::GetLevelStars(int levelIndex)
{
    // Does not load a missing record, unlike checkLevelLocked: it answers 0.
    const Player* player = holder("GetLevelStars");
    if (!player || !player->playerData || !isLevel(*player->playerData, levelIndex, "GetLevelStars"))
        return 0;
    return player->playerData->GetLevelByIndex(levelIndex).StarsCollected;
}

void Player::SetCaseAnswer(bool answer)
{
    CaseAnswers::record(answer);
}

}
