#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"

#include <optional>

namespace game {

// On a popup's view: while the player asks for high contrast, the sheet
// takes `contrastPanel` and every text on the view `contrastText`;
// otherwise both keep their own colours.
class PopupContrast : public engine::Cloneable<PopupContrast> {
public:
    engine::Color contrastPanel {0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color contrastText {1.0f, 1.0f, 1.0f, 1.0f};
    // The sheet, when it is not the view's own image.
    engine::Ref<engine::Image> sheet;

protected:
    void onUpdate() override;

private:
    // The colours the popup gave, seen before the first change.
    std::optional<engine::Color> m_ownPanel;
    std::optional<engine::Color> m_ownText;
};

}
