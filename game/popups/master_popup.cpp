/*
 * Gives popups their paging setup and style, and a close that hides the view and plays a sound
 * without discarding its content.
 */
#include "game/popups/master_popup.hpp"

#include "game/sound/audio_manager.hpp"

namespace game {

paging::Style MasterPopup::pageStyle() const
{
    return {paging::kDarkGrey, {1070.0f, 140.0f}, view()->name() + " (" + std::string(kindName()) + ")"};
}

void MasterPopup::onFirstFrame()
{
    paging::setUp(*this);
}

void MasterPopup::Close()
{
    view()->setActive(false);
    AudioManager::PlaySoundNamed("CloseDocument");
}

}
