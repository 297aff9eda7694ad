#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

namespace game {

// The closed folder on the desk: a tap opens it.
class FullFolder : public engine::Cloneable<FullFolder> {
public:
    engine::Ref<engine::View> _docs;
    engine::Ref<engine::View> _buttons;
    engine::Ref<engine::View> _decisionButtons;

    bool receivesTaps() const override { return true; }

protected:
    void onTapped() override;
};

}
