/*
 * Schedules the removal of its own view, so that played effects do not pile up.
 */
#include "game/sound/destroy_sound_instance.hpp"

#include "engine/core/tree.hpp"

namespace game {

void DestroySoundInstance::onFirstFrame()
{
    engine::destroy(view(), kLifetimeSeconds);
}

}
