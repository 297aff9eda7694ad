#pragma once

#include "engine/core/app.hpp"
#include "game/progress/scene_indices.hpp"
#include "game/scenes/game_content.hpp"

#include <memory>

namespace game {

// Registers the builders of the game's three scenes.
void registerScenes(engine::App& app, std::shared_ptr<const GameContent> content);

}
