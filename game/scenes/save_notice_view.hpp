#pragma once

#include "engine/core/scene.hpp"

namespace game {

// The notice that progress could not be saved: a strip over the top of the
// canvas, hidden until a save fails. It lets every tap through.
void addSaveNotice(engine::Scene& scene);

}
