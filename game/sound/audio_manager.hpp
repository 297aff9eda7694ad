#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "engine/ui/image.hpp"
#include "game/sound/sound_fx.hpp"

#include <string>
#include <vector>

namespace game {

// Plays named effects on one-shot players and switches music with a
// cross-fade. The first manager created serves the whole run.
class AudioManager : public engine::Cloneable<AudioManager> {
public:
    static inline engine::Ref<AudioManager> Instance;

    std::vector<SoundFx> Sounds;
    // The one-shot player: a view with an audio source and a DestroySoundInstance.
    engine::Ref<engine::View> Sound;

    void PlaySound(const std::string& clip);
    void PlayMusic(const std::string& clip);
    void muteeverything(engine::Image* muteImg, const std::string& mutedsprite, const std::string& notmuted);
    void muteeverything();

    engine::Routine PitchUpMusic(float maxValue);
    engine::Routine PitchDownMusic(float minValue);
    engine::Routine FadeToNextMusic(engine::Ref<engine::AudioSource> music, SoundFx clipTochange);

    // PlaySound on the live manager; a log line when there is none.
    static void PlaySoundNamed(const std::string& clip);

protected:
    void onCreated() override;
};

}
