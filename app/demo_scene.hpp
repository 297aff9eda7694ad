#pragma once

#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/services/app_names.hpp"

namespace demo {

// The scene shown until the game has its own: sprites, tints, fill, the
// nine text alignments, French text, a scroll view, taps and a sound.
constexpr int kDemoScene = 0;
constexpr engine::Vec2 kCanvasSize {1080.0f, 1920.0f};
// The screenshot tool reads $GUICHET_ASSETS_DIR, as the game does.
constexpr engine::AppNames kAppNames {"GUICHET", "guichet"};

void buildDemoScene(engine::Scene& scene);

}
