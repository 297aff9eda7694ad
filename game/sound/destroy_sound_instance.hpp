#pragma once

#include "engine/core/component.hpp"

namespace game {

// Removes a one-shot sound player 10 seconds after its first frame.
class DestroySoundInstance : public engine::Cloneable<DestroySoundInstance> {
public:
    static constexpr double kLifetimeSeconds = 10.0;

protected:
    void onFirstFrame() override;
};

}
