#pragma once

#include "engine/core/component.hpp"

#include <cstdint>

namespace game {

// Start-up component of the folder's button holder: shows its view on its
// first frame. It also names the decision taken, for the inconsistencies report.
class Buttons : public engine::Cloneable<Buttons> {
public:
    enum class BUTTON : std::int32_t {
        ACCEPTBUTTON = 0,
        REJECTBUTTON = 1,
    };

protected:
    void onFirstFrame() override;
};

}
