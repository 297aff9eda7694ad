#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class InconsistenciesPopup;

// Turns the report's pages. It starts hidden; the popup shows it while a
// further page exists.
class NextInconsistenciesPageButton : public engine::Cloneable<NextInconsistenciesPageButton> {
public:
    engine::Ref<InconsistenciesPopup> inconsistenciesPopup;

    bool receivesTaps() const override { return true; }

protected:
    void onCreated() override;
    void onTapped() override;
};

}
