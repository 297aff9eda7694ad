#pragma once

#include "engine/core/app.hpp"
#include "game/scenes/game_content.hpp"

#include <memory>

namespace game {

inline constexpr int kFirstScene = 0;
inline constexpr int kDeskScene = 1;
inline constexpr int kRecapScene = 2;

// Registers the builders of the game's three scenes.
void registerScenes(engine::App& app, std::shared_ptr<const GameContent> content);

}
