#pragma once

#include "engine/core/scene.hpp"

namespace demo {

// The scene shown until the game has its own: sprites, tints, fill, the
// nine text alignments, French text, a scroll view, taps and a sound.
constexpr int kDemoScene = 0;

void buildDemoScene(engine::Scene& scene);

}
