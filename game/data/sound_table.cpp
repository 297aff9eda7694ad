/*
 * Turns sounds.json into a SoundTable and refuses it unless each sound the game asks for by name
 * is defined. The entries are read first, then checked against kGameSoundNames, then the music is
 * read. The readers report problems by throwing, and loadSoundTable converts a LoadFailure into
 * the returned error.
 */
#include "game/data/sound_table.hpp"

#include "engine/services/asset_dir.hpp"
#include "game/data/app_names.hpp"
#include "game/sound/sound_names.hpp"

#include <algorithm>

namespace game {

namespace {

// Upper end of the accepted Pitch range, itself included.
constexpr double kMaxPitch = 3.0;

// A clip is named like a sprite: its path in the sounds folder, without ".wav".
std::string clipFile(const JsonNode& node, const std::filesystem::path& assetsDir)
{
    return node.fileIn(assetsDir / "sounds", "sounds", {".wav"});
}

SoundFx readSound(const JsonNode& node, const std::filesystem::path& assetsDir)
{
    node.onlyFields({"AudioName", "clip", "volume", "Pitch"});
    SoundFx sound;
    sound.AudioName = node.at("AudioName").name();
    sound.clip = clipFile(node.at("clip"), assetsDir);
    sound.volume = static_cast<float>(node.at("volume").numberWithin(0.0, 1.0));
    sound.Pitch = static_cast<float>(node.at("Pitch").positiveUpTo(kMaxPitch));
    return sound;
}

SoundTable readTable(const JsonNode& root, const std::filesystem::path& assetsDir)
{
    root.onlyFields({"music", "sounds"});
    SoundTable table;
    const JsonNode sounds = root.at("sounds");
    for (const JsonNode& entry : sounds.elements())
        table.Sounds.push_back(readSound(entry, assetsDir));
    // Only missing names are an error: entries the game does not list are kept, and so are
    // repeated ones. The failure is reported on the whole list, since there is no entry to point
    // to.
    for (std::string_view name : kGameSoundNames) {
        bool found = std::any_of(table.Sounds.begin(), table.Sounds.end(),
            [name](const SoundFx& sound) { return sound.AudioName == name; });
        if (!found)
            sounds.fail("expected an entry with the AudioName " + std::string(name));
    }
    // Read after the sounds, so a fault in the sounds is reported before one in the music.
    const JsonNode music = root.at("music");
    music.onlyFields({"clip", "volume"});
    table.musicClip = clipFile(music.at("clip"), assetsDir);
    table.musicVolume = static_cast<float>(music.at("volume").numberWithin(0.0, 1.0));
    return table;
}

}

LoadResult<SoundTable> loadSoundTable(const std::filesystem::path& assetsDir)
{
    try {
        JsonDocument document(assetsDir / "data", "sounds.json");
        return readTable(document.root(), assetsDir);
    } catch (const LoadFailure& failure) {
        return failure.error();
    }
}

LoadResult<SoundTable> loadSoundTable()
{
    return loadSoundTable(engine::assetDir(kAppNames));
}

}
