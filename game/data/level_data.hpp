#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "game/data/json_reader.hpp"
#include "game/model/folder_asset.hpp"
#include "game/model/instructions_asset.hpp"
#include "game/model/notification_asset.hpp"
#include "game/model/person_asset.hpp"
#include "game/model/procedures.hpp"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The recap's lowest shares of right answers for one, two and three stars.
struct StarThresholds {
    float OneStarPourcentage = 0;
    float TwoStarPourcentage = 0;
    float ThreeStarPourcentage = 0;

    // Raises the higher thresholds so that one <= two <= three.
    void normalise();
};

// Sprite resource names of a person's image bank, by child position: 0 to 2
// the portrait layers, 3 the photograph on documents, 4 and 5 the residence
// permit and passport pictures, 6 the photograph on copies.
inline constexpr std::size_t kPersonSpriteCount = 7;
using PersonSpriteNames = std::array<std::string, kPersonSpriteCount>;


// Everything assets/data/*.json defines, checked and read-only.
// (The progress record already owns the name LevelData.)
struct LevelAssets : LevelFolders {
    // By `_assetName`. Held mutable only until bindSpriteBanks has run: a
    // loader cannot build views, so `_personSprites` starts empty.
    std::map<std::string, std::shared_ptr<PersonAsset>> persons;
    std::map<std::string, PersonSpriteNames> personSprites;
    // By `assetName`.
    std::map<std::string, std::shared_ptr<const InstructionsAsset>> instructions;
    // Entry n - 1 for level n; empty for a level without a notification.
    std::vector<std::shared_ptr<const NotificationAsset>> notifications;

    // The folder lists of the base are never empty.

    // The year level 1's dates and entry stamps were written for (levels.json).
    int countryEntryYear = 0;

    // Normalised.
    StarThresholds stars;

    using BankMaker = std::function<engine::Ref<engine::View>(const std::string& personName, const PersonSpriteNames& sprites)>;
    // Sets every person's `_personSprites` to the bank that `makeBank` builds
    // from its sprite names. Run once, before any folder is set up; the banks
    // must outlive the folders.
    void bindSpriteBanks(const BankMaker& makeBank);
};

// The sprite the node names, as images take it: a path inside `spritesDir`
// with or without its .svg or .png extension; fails naming the place when no
// such regular file lies inside the folder ("..", an absolute path or a
// symbolic link out names none).
std::string spriteName(const JsonNode& node, const std::filesystem::path& spritesDir);

// Reads persons.json, instructions.json, notifications.json, levels.json and
// recap.json from `assetsDir`/data; every sprite name must name a file under
// `assetsDir`/sprites. Any field that is missing, of the wrong type, out of
// range or naming nothing stops the load with the file, its place and what
// was expected.
LoadResult<LevelAssets> loadLevelData(const std::filesystem::path& assetsDir);
// The same from the game's asset folder.
LoadResult<LevelAssets> loadLevelData();

}
