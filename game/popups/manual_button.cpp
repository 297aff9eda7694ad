/*
 * Rebuilds the instructions from the start on a tap, then shows them in place of the buttons and
 * documents.
 */
#include "game/popups/manual_button.hpp"

#include "engine/services/log.hpp"
#include "game/popups/instructions_popup.hpp"
#include "game/popups/paging.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

void ManualButton::Manual()
{
    InstructionsPopup* popup = _instructionsLevelPopup.get();
    if (!popup) {
        engine::Log::line("The manual button has no instructions popup.");
        return;
    }
    // GenerateStrings appends, so skipping this would list the rules twice.
    popup->DestroyPopupStringsAndViews();
    paging::setActive(_buttons, false);
    paging::setActive(_documents, false);
    // Must be set before NextPage, which then starts from the first page.
    popup->_firstTime = true;
    popup->GenerateStrings();
    popup->NextPage();
    paging::setActive(_instructionsPopupView, true);
    AudioManager::PlaySoundNamed("OpenDocument");
}

}
