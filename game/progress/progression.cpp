/*
 * Counts the right answers in the level being played and shows them as a bar and a caption.
 * ActivateProgressionBar sizes the controller's `caseAnswers` from the holder's record; the bar
 * then reads that list through ProgressionController::instance on each update, so a new answer
 * shows up without any notification.
 */
#include "game/progress/progression.hpp"

#include "engine/core/view.hpp"
#include "game/progress/holder.hpp"

#include <algorithm>

namespace game {

namespace {

int currentLevelOfHolder()
{
    PlayerData* record = holderRecord();
    // 0 is not a level number, so hasLevel refuses it when there is no record.
    return record ? record->currentLevel : 0;
}

}

void ProgressionController::onCreated()
{
    instance = this;
}

void ProgressionController::ActivateProgressionBar()
{
    if (auto* bar = ProgressionBar.get())
        bar->view()->setActive(true);
    currentlevelIndex = currentLevelOfHolder();
    std::size_t length = 0;
    if (PlayerData* record = holderRecord(); record && record->hasLevel(currentlevelIndex)) {
        const auto& answers = record->GetLevelByIndex(currentlevelIndex).caseAnswers;
        // The record's answers must already have their full length here: with none yet, the list
        // is empty and the caption reads "0 / 0".
        length = answers ? answers->size() : 0;
    }
    // Only the length is copied; each answer starts as false.
    caseAnswers.assign(length, false);
}

void ProgressionBar::onEnabled()
{
    currentlevelIndex = currentLevelOfHolder();
    if (auto* image = progressionImage.get())
        image->fillAmount = 0.0f;
}

int ProgressionBar::CalculatingNumberOfCasesSolved() const
{
    ProgressionController* controller = ProgressionController::instance.get();
    if (!controller)
        return 0;
    return static_cast<int>(std::count(controller->caseAnswers.begin(), controller->caseAnswers.end(), true));
}

void ProgressionBar::Calculateprogress()
{
    ProgressionController* controller = ProgressionController::instance.get();
    auto* image = progressionImage.get();
    if (!controller || !image)
        return;
    // An empty level has nothing to show rather than a bar filled with 0 / 0.
    std::size_t cases = controller->caseAnswers.size();
    int solved = CalculatingNumberOfCasesSolved();
    // The casts come before the division: 7 of 13 gives about 0.54, where integers would give 0.
    image->fillAmount = cases == 0 ? 0.0f : static_cast<float>(solved) / static_cast<float>(cases);
    if (engine::Text* count = countText.get())
        count->text = std::to_string(solved) + " / " + std::to_string(cases);
}

}
