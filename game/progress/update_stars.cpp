/*
 * Reads the saved record on the first frame, then, after an end-of-frame wait, gives the unlocked
 * sprite to one image per star earned.
 */
#include "game/progress/update_stars.hpp"

#include "game/progress/save_system.hpp"

#include <algorithm>

namespace game {

void UpdateStars::onFirstFrame()
{
    playerData = SaveSystem::LoadPlayer();
    startRoutine(UpdateStarsUI());
}

engine::Routine UpdateStars::UpdateStarsUI()
{
    co_await engine::endOfFrame();
    if (!playerData || !playerData->hasLevel(levelIndex))
        co_return;
    // With three images, a saved 5 unlocks three and -1 unlocks none.
    const int earned = std::clamp(playerData->GetLevelByIndex(levelIndex).StarsCollected, 0,
        static_cast<int>(stars.size()));
    for (int i = 0; i < earned; ++i) {
        if (engine::Image* star = stars[static_cast<std::size_t>(i)].get())
            star->sprite = Unlocked;
    }
}

}
