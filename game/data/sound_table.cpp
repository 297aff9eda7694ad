#include "game/data/sound_table.hpp"

#include "engine/services/asset_dir.hpp"
#include "engine/services/files.hpp"
#include "game/data/app_names.hpp"
#include "game/sound/sound_names.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr double kMaxPitch = 3.0;

// A clip is named like a sprite: its path in the sounds folder, without ".wav".
std::string clipFile(const JsonNode& node, const std::filesystem::path& assetsDir)
{
    std::string clip = node.name();
    if (!engine::Files::isFile(assetsDir / "sounds" / (clip + ".wav")))
        node.fail("expected a clip in the assets' sounds folder, found no sounds/" + clip + ".wav");
    return clip;
}

float numberWithin(const JsonNode& node, double low, bool lowIncluded, double high)
{
    double value = node.number();
    if (value > high || value < low || (!lowIncluded && value == low))
        node.fail("expected a number from " + std::to_string(low) + (lowIncluded ? "" : " (excluded)") + " to "
            + std::to_string(high) + ", got " + std::to_string(value));
    return static_cast<float>(value);
}

SoundFx readSound(const JsonNode& node, const std::filesystem::path& assetsDir)
{
    node.onlyFields({"AudioName", "clip", "volume", "Pitch"});
    SoundFx sound;
    sound.AudioName = node.at("AudioName").name();
    sound.clip = clipFile(node.at("clip"), assetsDir);
    sound.volume = numberWithin(node.at("volume"), 0.0, true, 1.0);
    sound.Pitch = numberWithin(node.at("Pitch"), 0.0, false, kMaxPitch);
    return sound;
}

SoundTable readTable(const JsonNode& root, const std::filesystem::path& assetsDir)
{
    root.onlyFields({"music", "sounds"});
    SoundTable table;
    const JsonNode sounds = root.at("sounds");
    for (const JsonNode& entry : sounds.elements())
        table.Sounds.push_back(readSound(entry, assetsDir));
    for (std::string_view name : kGameSoundNames) {
        bool found = std::any_of(table.Sounds.begin(), table.Sounds.end(),
            [name](const SoundFx& sound) { return sound.AudioName == name; });
        if (!found)
            sounds.fail("expected an entry with the AudioName " + std::string(name));
    }
    const JsonNode music = root.at("music");
    music.onlyFields({"clip", "volume"});
    table.musicClip = clipFile(music.at("clip"), assetsDir);
    table.musicVolume = numberWithin(music.at("volume"), 0.0, true, 1.0);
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
