#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class InstructionsPopup;

// Turns the instructions' pages. It starts hidden; the popup shows it while
// a further page exists.
class NextInstructionsPageButton : public engine::Cloneable<NextInstructionsPageButton> {
public:
    engine::Ref<InstructionsPopup> instructionsPopup;

    void NextInstructionsPageFunction();

    bool receivesTaps() const override { return true; }

protected:
    void onCreated() override;
    void onTapped() override { NextInstructionsPageFunction(); }
};

}
