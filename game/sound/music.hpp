#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

// The music player: the single music source and the process-wide mute flag.
class Music : public engine::Cloneable<Music> {
public:
    static inline engine::Ref<Music> music;
    // Cleared at launch, never saved; changed only by the mute operations.
    static inline bool muted = false;

    engine::Ref<engine::AudioSource> audioSourceMusic;

    // Toggles the music volume between 0 and 1, following the source's volume.
    void MuteSound();

protected:
    void onCreated() override;
};

}
