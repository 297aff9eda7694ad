#pragma once

#include "engine/core/component.hpp"
#include "game/model/verdict.hpp"

namespace game {

// Start-up component of the folder's button holder: shows its view on its
// first frame. It also names the decision taken, for the inconsistencies report.
class Buttons : public engine::Cloneable<Buttons> {
public:
    using BUTTON = FolderDecision;

protected:
    void onFirstFrame() override;
};

}
