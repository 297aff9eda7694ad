/*
 * Shows the mute state on the button's icon and passes taps to the live AudioManager, which flips
 * the state and the sprite together.
 */
#include "game/sound/mute_sound.hpp"

#include "engine/services/log.hpp"
#include "game/sound/audio_manager.hpp"
#include "game/sound/music.hpp"

namespace game {

void MuteSound::onFirstFrame()
{
    engine::View* icon = view()->childCount() > 0 ? view()->child(0) : nullptr;
    muteImg = icon ? icon->get<engine::Image>() : nullptr;
    if (muteImg)
        muteImg->sprite = Music::muted ? mutedSprite : NotMutedSprite;
}

void MuteSound::onTapped()
{
    // Played before the toggle: when muting, the flag is still clear here, so the tap is heard.
    AudioManager::PlaySoundNamed("In");
    if (!AudioManager::Instance) {
        engine::Log::line("No sound manager: mute ignored.");
        return;
    }
    AudioManager::Instance->muteeverything(muteImg.get(), mutedSprite, NotMutedSprite);
}

}
