/*
 * Supplies the colour, string size and view names that the shared page code asks for, empties the
 * lists on the first frame, and on closing brings back the folder's buttons and documents.
 */
#include "game/popups/popup.hpp"

#include "game/popups/inconsistencies_popup.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

paging::Style Popup::pageStyle() const
{
    const bool report = dynamic_cast<const InconsistenciesPopup*>(this) != nullptr;
    return {report ? paging::kWhite : paging::kDarkGrey, {1071.0f, 140.0f},
        view()->name() + " (" + std::string(kindName()) + ")"};
}

void Popup::onFirstFrame()
{
    paging::setUp(*this);
}

void Popup::Close()
{
    view()->setActive(false);
    paging::setActive(_buttons, true);
    paging::setActive(_documents, true);
    AudioManager::PlaySoundNamed("CloseDocument");
}

}
