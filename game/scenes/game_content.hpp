#pragma once

#include "engine/core/view.hpp"
#include "game/data/covers.hpp"
#include "game/data/document_texts.hpp"
#include "game/data/level_data.hpp"
#include "game/data/sound_table.hpp"
#include "game/scenes/sprite_layout.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace game {

// Everything the scenes are built from, loaded once at start and read-only
// afterwards. It also owns the applicants' image banks, which every scene's
// folders read and which must outlive them.
struct GameContent {
    LevelAssets levels;
    SoundTable sounds;
    SpriteLayouts art;
    CoverTexts covers;
    DocumentTexts documentTexts;
    std::vector<std::unique_ptr<engine::View>> personBanks;
};

// Every manifest entry and field the scenes place, and the backgrounds and
// desks the levels pick from.
ArtNeeds sceneArtNeeds();

// Loads the level data, the sound table and the art manifest from the asset
// folder; the first error stops the load.
LoadResult<std::shared_ptr<const GameContent>> loadGameContent(const std::filesystem::path& assetsDir);
// The same from the game's own asset folder.
LoadResult<std::shared_ptr<const GameContent>> loadGameContent();
}
