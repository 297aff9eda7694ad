/*
 * Swaps a document's two views on a tap, with the opened view's active flag as the only state.
 */
#include "game/dossiers/open_or_close.hpp"

#include "engine/services/log.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

void OpenOrClose::toggle()
{
    if (!_closedDoc || !_openedDoc) {
        engine::Log::line("Document toggle on " + view()->name() + " is not linked.");
        return;
    }
    // Read once before either setActive call, because the second one changes this flag.
    const bool closing = _openedDoc->activeSelf();
    _closedDoc->setActive(closing);
    _openedDoc->setActive(!closing);
    AudioManager::PlaySoundNamed(closing ? "Out" : "In");
    engine::Log::line((closing ? "Closed " : "Opened ") + view()->name() + "!");
}

}
