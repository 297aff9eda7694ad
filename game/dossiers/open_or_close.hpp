#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

namespace game {

// The document toggle on both views of a laid-out document: a tap shows the
// opened view in place of the closed one, or the other way round.
class OpenOrClose : public engine::Cloneable<OpenOrClose> {
public:
    engine::Ref<engine::View> _closedDoc;
    engine::Ref<engine::View> _openedDoc;

    bool receivesTaps() const override { return true; }
    // What a tap does.
    void toggle();

protected:
    void onTapped() override { toggle(); }
};

}
