#pragma once

#include "engine/core/component.hpp"

namespace game {

// The first scene only brings up the lasting holders, then goes on to the desk.
class OpeningScene : public engine::Cloneable<OpeningScene> {
public:
    int nextScene = 1;

protected:
    void onFirstFrame() override;
};

}
