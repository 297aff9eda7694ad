#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

// Says for a moment, above the report, whether a decision was right: a tick
// and "Bonne décision", or a cross and "Erreur", so that neither colour nor
// sound alone tells it.
class DecisionCue : public engine::Cloneable<DecisionCue> {
public:
    static constexpr const char* kRightText = "Bonne décision";
    static constexpr const char* kWrongText = "Erreur";
    static constexpr const char* kRightSprite = "ui/cue_right";
    static constexpr const char* kWrongSprite = "ui/cue_wrong";
    static constexpr double kShownSeconds = 1.0;

    engine::Ref<engine::View> panel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;

    void show(bool right);

private:
    engine::Routine hideLater();
};

}
