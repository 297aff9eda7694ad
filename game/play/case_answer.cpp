/*
 * Stores the outcome of one decision in the player's record and the progression controller, then
 * advances the shared case counter. Either store may be absent without stopping the other.
 */
#include "engine/services/log.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/progression.hpp"

namespace game {

namespace {

void setAt(std::vector<bool>& answers, int index, bool answer)
{
    if (index >= 0 && static_cast<std::size_t>(index) < answers.size())
        answers[static_cast<std::size_t>(index)] = answer;
    else
        engine::Log::line("Case " + std::to_string(index) + " is outside the level's answers.");
}

}

void Player::SetCaseAnswer(bool answer)
{
    // Read once so that both stores write to the same position.
    const int index = GameManager::currentCase;
    if (PlayerData* record = holderRecord(); record && record->hasLevel(record->currentLevel)) {
        auto& answers = record->GetLevelByIndex(record->currentLevel).caseAnswers;
        if (!answers)
            answers.emplace();
        setAt(*answers, index, answer);
    }
    if (ProgressionController* controller = ProgressionController::instance.get())
        setAt(controller->caseAnswers, index, answer);
    // Advances even when the index was out of range or nothing was stored.
    GameManager::currentCase = index + 1;
}

}
