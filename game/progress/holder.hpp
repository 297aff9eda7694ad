#pragma once

#include "game/progress/player.hpp"

namespace game {

// The progress record that the surviving holder keeps, or nullptr when
// there is no holder or no record.
inline PlayerData* holderRecord()
{
    Player* player = Player::instance.get();
    return player && player->playerData ? &*player->playerData : nullptr;
}

}
