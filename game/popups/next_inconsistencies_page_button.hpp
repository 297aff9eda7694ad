#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/remap.hpp"

namespace game {

class InconsistenciesPopup;

// Turns the report's pages. It starts hidden; the popup shows it while a
// further page exists.
class NextInconsistenciesPageButton : public engine::Cloneable<NextInconsistenciesPageButton> {
public:
    engine::Ref<InconsistenciesPopup> inconsistenciesPopup;

    bool receivesTaps() const override { return true; }
    void remapRefs(engine::Remap& remap) override;

protected:
    void onCreated() override;
    void onTapped() override;
};

}
