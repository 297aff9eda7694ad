#pragma once

#include "engine/services/app_names.hpp"

namespace game {

// $GUICHET_DATA_DIR and $GUICHET_ASSETS_DIR move the save and the assets; the save lives in .../guichet.
inline constexpr engine::AppNames kAppNames {"GUICHET", "guichet"};

}
