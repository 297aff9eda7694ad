/*
 * Sets icon and label for the outcome, shows the panel and starts a routine that hides it again.
 */
#include "game/play/decision_cue.hpp"

#include "engine/core/view.hpp"

namespace game {

void DecisionCue::show(bool right)
{
    if (engine::Image* shownIcon = icon.get())
        shownIcon->sprite = right ? kRightSprite : kWrongSprite;
    if (engine::Text* shownLabel = label.get())
        shownLabel->text = right ? kRightText : kWrongText;
    if (engine::View* shownPanel = panel.get())
        shownPanel->setActive(true);
    // Without this, a cue shown 0.6 s after another would be hidden by the first routine after
    // only 0.4 s.
    stopAllRoutines();
    startRoutine(hideLater());
}

engine::Routine DecisionCue::hideLater()
{
    co_await engine::seconds(kShownSeconds);
    if (engine::View* shownPanel = panel.get())
        shownPanel->setActive(false);
}

}
