#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include <vector>

namespace game {

class ProgressionBar;

// The desk's record of right answers in the level being played.
class ProgressionController : public engine::Cloneable<ProgressionController> {
public:
    static inline engine::Ref<ProgressionController> instance;

    engine::Ref<game::ProgressionBar> ProgressionBar;
    int currentlevelIndex = 0;
    std::vector<bool> caseAnswers;

    void ActivateProgressionBar();

protected:
    void onCreated() override;
};

// Fills with the share of folders answered right so far, and says it:
// "7 / 13", seven right of thirteen folders.
class ProgressionBar : public engine::Cloneable<ProgressionBar> {
public:
    engine::Ref<engine::Image> progressionImage;
    engine::Ref<engine::Text> countText;

    int CalculatingNumberOfCasesSolved() const;
    void Calculateprogress();

protected:
    void onEnabled() override;
    void onUpdate() override { Calculateprogress(); }

private:
    int currentlevelIndex = 0;
};

}
