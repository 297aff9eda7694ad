/*
 * Declares a component that keeps its own copy of the saved record and marks a level's earned
 * stars.
 */
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "game/progress/player_data.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A level's best stars beside its button on the world map.
class UpdateStars : public engine::Cloneable<UpdateStars> {
public:
    std::int32_t levelIndex = 0;
    // Filled from the front: two stars change entries 0 and 1, and an empty reference is skipped.
    std::vector<engine::Ref<engine::Image>> stars;
    std::string Unlocked;

    engine::Routine UpdateStarsUI();

protected:
    void onFirstFrame() override;

private:
    std::optional<PlayerData> playerData;
};

}
