#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

// The desk that the world map starts levels on. The play layer provides it,
// so that progress/ never reaches into play/.
class LevelDesk {
public:
    // The scene's desk component, if the scene has one.
    static inline engine::Ref<engine::Component> current;
    static LevelDesk* find() { return dynamic_cast<LevelDesk*>(current.get()); }

    virtual void startLevel(int level) = 0;
    // Removes the folders that a level left on the desk.
    virtual void clearFolders() = 0;

protected:
    ~LevelDesk() = default;
};

}
