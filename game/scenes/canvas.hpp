#pragma once

#include "engine/core/math.hpp"

namespace game {

// The portrait canvas the scenes are laid out in, fitted to any screen.
inline constexpr engine::Vec2 kCanvasSize {1080.0f, 1920.0f};

}
