#pragma once

namespace game {

// The game's scenes by build index: the first scene (also after a reset),
// the world map with the desk, and the level recap.
inline constexpr int kFirstScene = 0;
inline constexpr int kDeskScene = 1;
inline constexpr int kRecapScene = 2;

}
