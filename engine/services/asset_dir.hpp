#pragma once

#include "engine/services/app_names.hpp"

#include <filesystem>

namespace engine {

// Where level data, sprites, sounds and fonts are read from:
// $<envPrefix>_ASSETS_DIR when set, else the build's assets folder next to bin/.
std::filesystem::path assetDir(const AppNames& names);

}
