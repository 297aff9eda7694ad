#pragma once

#include <string>

namespace game {

// One named sound of the level data: an effect or a music clip.
struct SoundFx {
    std::string AudioName;
    // A clip in the assets' sounds folder, without ".wav", e.g. "in".
    std::string clip;
    float volume = 1.0f;
    // Applied to effects only, never to music.
    float Pitch = 1.0f;
};

}
