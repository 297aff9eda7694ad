/*
 * Starts the configured level on the scene's first frame, relying on GameManager::onCreated having
 * set the instance by then.
 */
#include "game/play/level_auto_start.hpp"

#include "engine/services/log.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/progression.hpp"

namespace game {

void LevelAutoStart::onFirstFrame()
{
    GameManager* manager = GameManager::instance.get();
    PlayerData* record = holderRecord();
    if (!manager || !record) {
        engine::Log::line("No game manager or no progress record: no level started.");
        return;
    }
    // Stored before the start, because generating the folders saves the record and must save this
    // level.
    record->currentLevel = level;
    manager->startLevel(level);
    if (ProgressionController* progression = ProgressionController::instance.get())
        progression->ActivateProgressionBar();
}

}
