#pragma once

#include "engine/core/app.hpp"
#include "game/progress/scene_indices.hpp"
#include "game/scenes/game_content.hpp"

#include <memory>

namespace game {

// Registers the builders of the game's three scenes on `app` and starts
// `scene`: how every program that runs the game begins.
void startGame(engine::App& app, std::shared_ptr<const GameContent> content, int scene = kFirstScene);
}
