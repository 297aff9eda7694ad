#pragma once

#include "engine/core/component.hpp"

namespace game {

// Starts a level as soon as the desk scene runs, without the world map:
// the level is stored in the progress record, its folders are generated
// and the progress bar is shown.
class LevelAutoStart : public engine::Cloneable<LevelAutoStart> {
public:
    int level = 1;

protected:
    void onFirstFrame() override;
};

}
