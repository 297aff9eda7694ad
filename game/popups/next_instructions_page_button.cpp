/*
 * A tap asks the instructions popup for its next page, if that popup still exists, and then plays
 * a sound; the button's own view starts hidden.
 */
#include "game/popups/next_instructions_page_button.hpp"

#include "engine/core/view.hpp"
#include "engine/services/log.hpp"
#include "game/popups/instructions_popup.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

void NextInstructionsPageButton::NextInstructionsPageFunction()
{
    if (InstructionsPopup* popup = instructionsPopup.get())
        popup->NextPage();
    AudioManager::PlaySoundNamed("In");
    engine::Log::line("Next Instructions Page!");
}

void NextInstructionsPageButton::onCreated()
{
    view()->setActive(false);
}

}
