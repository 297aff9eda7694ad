#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

namespace game {

class InstructionsPopup;

// Reopens the folder's instructions on their first page, whatever page was
// shown before, and hides the folder's buttons and documents meanwhile.
class ManualButton : public engine::Cloneable<ManualButton> {
public:
    engine::Ref<engine::View> _instructionsPopupView;
    engine::Ref<InstructionsPopup> _instructionsLevelPopup;
    // Not used here; the popup's pages switch it.
    engine::Ref<engine::View> _nextInstructionsPageButton;
    engine::Ref<engine::View> _buttons;
    engine::Ref<engine::View> _documents;

    void Manual();

    bool receivesTaps() const override { return true; }

protected:
    void onTapped() override { Manual(); }
};

}
