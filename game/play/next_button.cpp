/*
 * Moves the player along the chain of folders: a tap hides the current one and shows the next, or,
 * when no next folder is linked, records the level's end and loads the recap scene.
 */
#include "game/play/next_button.hpp"

#include "engine/services/log.hpp"
#include "game/progress/level_loader.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/scene_indices.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

void NextButton::onTapped()
{
    engine::Log::line("Next!");
    if (engine::View* current = _currentFolder.get())
        current->setActive(false);
    if (engine::View* next = _nextFolder.get()) {
        next->setActive(true);
        AudioManager::PlaySoundNamed("NextCase");
        return;
    }
    AudioManager::PlaySoundNamed("finish");
    if (PlayerData* record = holderRecord()) {
        // Set before saving so that the save includes it.
        record->levelEnded = true;
        Player::SaveplayerData();
    }
    if (LevelLoader* loader = LevelLoader::instance.get())
        loader->LoadLevel(kRecapScene);
}

}
