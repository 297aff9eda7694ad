/*
 * Each answer goes to the progress record and to the controller's copy at the same index,
 * currentCase, which moves on even when neither could take it. startLevel has to run before the
 * level's first answer, since it sizes the record's list and setAt only overwrites existing
 * places.
 */
#include "game/progress/case_answers.hpp"

#include "engine/services/log.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/progression.hpp"

#include <string>
#include <vector>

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

void CaseAnswers::startLevel(std::size_t count)
{
    currentCase = 0;
    PlayerData* record = holderRecord();
    if (!record) {
        engine::Log::line("No progress record; the level's answers are not recorded.");
        return;
    }
    if (record->hasLevel(record->currentLevel))
        record->GetLevelByIndex(record->currentLevel).caseAnswers = std::vector<bool>(count, false);
}

void CaseAnswers::record(bool answer)
{
    const int index = currentCase;
    if (PlayerData* record = holderRecord(); record && record->hasLevel(record->currentLevel)) {
        auto& answers = record->GetLevelByIndex(record->currentLevel).caseAnswers;
        // A level without a list gets an empty one, which setAt does not grow: the answer is
        // logged as outside and dropped from the record.
        if (!answers)
            answers.emplace();
        setAt(*answers, index, answer);
    }
    if (ProgressionController* controller = ProgressionController::instance.get())
        setAt(controller->caseAnswers, index, answer);
    currentCase = index + 1;
}

}
