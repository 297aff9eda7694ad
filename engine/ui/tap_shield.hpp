#pragma once

#include "engine/core/component.hpp"

namespace engine {

// Takes every tap that lands on its view and does nothing with it, so
// neither what lies under the view nor the view's ancestors receive it: a
// modal panel puts one behind its own controls.
class TapShield : public Cloneable<TapShield> {
public:
    bool receivesTaps() const override { return true; }
};

}
