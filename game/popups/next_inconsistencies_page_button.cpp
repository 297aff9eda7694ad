/*
 * Turns the inconsistencies report's page on a tap; the button itself starts hidden when created.
 */
#include "game/popups/next_inconsistencies_page_button.hpp"

#include "engine/core/view.hpp"
#include "engine/services/log.hpp"
#include "game/popups/inconsistencies_popup.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

void NextInconsistenciesPageButton::onCreated()
{
    view()->setActive(false);
}

void NextInconsistenciesPageButton::onTapped()
{
    // The report on the linked popup's view turns the page.
    InconsistenciesPopup* linked = inconsistenciesPopup.get();
    // Without a linked popup, or a report on its view, no page turns, but the sound and the log
    // line still follow.
    if (auto* popup = linked ? linked->view()->get<InconsistenciesPopup>() : nullptr)
        popup->NextPage();
    AudioManager::PlaySoundNamed("In");
    engine::Log::line("Next Inconsistencies Page!");
}

}
