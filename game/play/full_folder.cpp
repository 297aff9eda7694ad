/*
 * Opens the folder on a tap by activating the document, button and decision views, then plays the
 * sound. Each holder is handled separately, so a missing one does not block the others.
 */
#include "game/play/full_folder.hpp"

#include "engine/services/log.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

void FullFolder::onTapped()
{
    // Both layers, closed at child 0 and opened at child 1, must exist before either is touched.
    if (engine::View* docs = _docs.get(); docs && docs->childCount() >= 2) {
        docs->setActive(true);
        docs->child(0)->setActive(true);
        engine::View* opened = docs->child(1);
        opened->setActive(true);
        // No opened document shows when the folder opens.
        for (auto& document : opened->children())
            document->setActive(false);
    }
    if (engine::View* buttons = _buttons.get(); buttons && buttons->childCount() >= 1) {
        buttons->setActive(true);
        // The holder is shown, but its first child starts hidden.
        buttons->child(0)->setActive(false);
    }
    if (engine::View* decisionButtons = _decisionButtons.get())
        decisionButtons->setActive(true);
    AudioManager::PlaySoundNamed("OpenDocument");
    engine::Log::line("Opened Folder!");
}

}
