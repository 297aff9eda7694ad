#include "game/progress/level_loader.hpp"

#include "engine/core/app.hpp"
#include "engine/services/log.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

void LevelLoader::onCreated()
{
    // The loader's animation, if any, is not driven by the game.
    instance = this;
}

void LevelLoader::LoadLevel(int sceneIndex)
{
    startRoutine(LoadAsynchronously(sceneIndex));
}

engine::Routine LevelLoader::LoadAsynchronously(int sceneIndex)
{
    // The wait readies the scene's pictures, so that its first frame does not stall.
    engine::App::current()->prepareScene(sceneIndex);
    co_await engine::seconds(0.5);
    engine::SceneLoad load = engine::App::current()->loadScene(sceneIndex);
    while (!load.isDone())
        co_await engine::nextFrame();
}

void SceneTransition::GoToWorldMap(int BuildIndex)
{
    AudioManager::PlaySoundNamed("In");
    if (LevelLoader* loader = LevelLoader::instance.get())
        loader->LoadLevel(BuildIndex);
    else
        engine::Log::line("No level loader in this scene; scene change ignored.");
}

}
