/*
 * Runs the bound action on its target, unless the button is disabled, unbound or its target is
 * gone.
 */
#include "engine/ui/button.hpp"

#include "engine/services/log.hpp"

namespace engine {

void Button::press()
{
    if (!interactable || !m_action)
        return;
    Component* target = m_target.get();
    if (!target) {
        Log::line("Button target is gone; tap ignored.");
        return;
    }
    m_action(*target);
}

}
