#pragma once

#include <filesystem>

namespace engine {

// Where level data, sprites, sounds and fonts are read from:
// $GUICHET_ASSETS_DIR when set, else the build's assets folder next to bin/.
std::filesystem::path assetDir();

}
