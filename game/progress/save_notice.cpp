/*
 * Polls for a pending save failure on each update and shows a panel for a fixed time when one is
 * found.
 */
#include "game/progress/save_notice.hpp"

#include "engine/core/tree.hpp"
#include "engine/core/view.hpp"
#include "game/progress/save_system.hpp"

namespace game {

void SaveNotice::onCreated()
{
    if (instance) {
        engine::destroy(view());
        return;
    }
    instance = this;
    engine::keepAcrossScenes(view());
}

void SaveNotice::onUpdate()
{
    // The instance test comes first, so a duplicate awaiting removal cannot consume the one-time
    // notice.
    if (this == instance.get() && SaveSystem::takeFailureNotice()) {
        stopAllRoutines();
        startRoutine(show());
    }
}

engine::Routine SaveNotice::show()
{
    if (engine::View* shown = panel.get())
        shown->setActive(true);
    co_await engine::seconds(kShownSeconds);
    if (engine::View* shown = panel.get())
        shown->setActive(false);
}

}
