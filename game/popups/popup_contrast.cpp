/*
 * Each update repaints the panel and the texts of the view's direct children, keeping their
 * earlier colours to put back when high contrast is turned off.
 */
#include "game/popups/popup_contrast.hpp"

#include "engine/core/view.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/settings.hpp"

namespace game {

void PopupContrast::onUpdate()
{
    const bool contrast = ReadingComfort::current().highContrast;
    if (auto* panel = sheet ? sheet.get() : view()->get<engine::Image>()) {
        if (!m_ownPanel)
            m_ownPanel = panel->color;
        panel->color = contrast ? contrastPanel : *m_ownPanel;
    }
    for (auto& child : view()->children()) {
        auto* text = child->get<engine::Text>();
        if (!text)
            continue;
        // One remembered colour serves all the texts; a text already in the contrast colour cannot
        // supply it.
        if (!m_ownText && text->color != contrastText)
            m_ownText = text->color;
        if (contrast)
            text->color = contrastText;
        else if (m_ownText)
            text->color = *m_ownText;
    }
}

}
