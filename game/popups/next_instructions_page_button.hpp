#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/remap.hpp"

namespace game {

class InstructionsPopup;

// Turns the instructions' pages. It starts hidden; the popup shows it while
// a further page exists.
class NextInstructionsPageButton : public engine::Cloneable<NextInstructionsPageButton> {
public:
    engine::Ref<InstructionsPopup> instructionsPopup;

    void NextInstructionsPageFunction();

    bool receivesTaps() const override { return true; }
    void remapRefs(engine::Remap& remap) override;

protected:
    void onCreated() override;
    void onTapped() override { NextInstructionsPageFunction(); }
};

}
