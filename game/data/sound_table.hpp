#pragma once

#include "game/data/json_reader.hpp"
#include "game/sound/sound_fx.hpp"

#include <filesystem>
#include <vector>

namespace game {

// The sound definitions of the level data (data/sounds.json): the sound
// manager's entries and the clip the music player starts with.
struct SoundTable {
    std::vector<SoundFx> Sounds;
    std::string musicClip;
    float musicVolume = 1.0f;
};

// Reads `assetsDir`/data/sounds.json. Every entry needs a non-empty
// AudioName, a clip file that exists under `assetsDir`, a volume from 0 to 1
// and a Pitch above 0 up to 3; every name the game plays must be present.
LoadResult<SoundTable> loadSoundTable(const std::filesystem::path& assetsDir);
// The same from the game's asset folder.
LoadResult<SoundTable> loadSoundTable();

}
