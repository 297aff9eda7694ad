#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/remap.hpp"
#include "engine/core/view.hpp"

namespace game {

// The end-of-level screen until the recap with stars exists: the level's
// right answers out of its folders, read from the save file.
class AnswersScreen : public engine::Cloneable<AnswersScreen> {
public:
    engine::Ref<engine::View> levelText;
    engine::Ref<engine::View> scoreText;
    engine::Ref<engine::View> detailText;

    void remapRefs(engine::Remap& remap) override;

protected:
    void onFirstFrame() override;
};

}
