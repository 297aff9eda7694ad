/*
 * Asks the loader for `nextScene`; without a loader, nothing happens.
 */
#include "game/progress/opening_scene.hpp"

#include "game/progress/level_loader.hpp"

namespace game {

void OpeningScene::onFirstFrame()
{
    if (LevelLoader* loader = LevelLoader::instance.get())
        loader->LoadLevel(nextScene);
}

}
