#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

namespace game {

// Leaves a decided folder: shows the next one, or ends the level.
class NextButton : public engine::Cloneable<NextButton> {
public:
    engine::Ref<engine::View> _currentFolder;
    engine::Ref<engine::View> _nextFolder;
    engine::Ref<engine::View> _mapTemplate;

    bool receivesTaps() const override { return true; }

protected:
    void onTapped() override;
};

}
