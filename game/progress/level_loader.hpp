#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace game {

// Every scene change goes through the scene's loader: half a second's
// wait, then the new scene is loaded in the background.
class LevelLoader : public engine::Cloneable<LevelLoader> {
public:
    static inline engine::Ref<LevelLoader> instance;

    void LoadLevel(int sceneIndex);
    engine::Routine LoadAsynchronously(int sceneIndex);

protected:
    void onCreated() override;
};

// A button that only changes scene.
class SceneTransition : public engine::Cloneable<SceneTransition> {
public:
    void GoToWorldMap(int BuildIndex);
};

}
