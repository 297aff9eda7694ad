#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/player_data.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The end of a level: counts the right answers in the saved record, awards
// zero to three stars, unlocks the next level for one star or more, keeps
// the best stars and offers a retry or the way back to the map.
class RecapController : public engine::Cloneable<RecapController> {
public:
    std::vector<engine::Ref<engine::Image>> Stars;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::Text> NumberOfCasesText;
    std::string emptyStar;
    std::string FullStar;
    // Shares of right answers, one <= two <= three.
    float OneStarPourcentage = 0;
    float TwoStarPourcentage = 0;
    float ThreeStarPourcentage = 0;
    std::int32_t NumberOfCases = 0;
    std::int32_t numberOfCasesSolved = 0;
    std::int32_t currentlevelIndex = 0;
    std::int32_t numberofStarsCollected = 0;
    std::optional<PlayerData> playerData;
    engine::Ref<engine::View> _badge;
    engine::Ref<engine::View> _badgesTemplate;
    // Says what the result opens, so a player with no star knows what is missing.
    engine::Ref<engine::Text> resultText;

    // Unlocks the next level as a side effect when a star is earned.
    int StarCounter();
    int CalculatingNumberOfCasesSolved() const;
    void retry();
    void ToWorldMap();

protected:
    void onFirstFrame() override;

private:
    void showStars();
    void showResult();
    void showBadge();
    void leave(bool retrying);
};

}
