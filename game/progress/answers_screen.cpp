/*
 * On its first frame the screen loads the saved progress and writes the current level's number,
 * its right answers out of the total, and one line per folder into three text views.
 */
#include "game/progress/answers_screen.hpp"

#include "engine/ui/text.hpp"
#include "game/progress/save_system.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

void show(const engine::Ref<engine::View>& view, const std::string& content)
{
    if (engine::View* target = view.get())
        if (auto* text = target->get<engine::Text>())
            text->text = content;
}

}

void AnswersScreen::remapRefs(engine::Remap& remap)
{
    remap(levelText);
    remap(scoreText);
    remap(detailText);
}

void AnswersScreen::onFirstFrame()
{
    std::optional<PlayerData> record = SaveSystem::LoadPlayer();
    // Without a save, or when it lacks the current level, only the score view receives a message.
    if (!record || !record->hasLevel(record->currentLevel)) {
        show(scoreText, "Aucune partie enregistrée.");
        return;
    }
    const auto& answers = record->GetLevelByIndex(record->currentLevel).caseAnswers;
    // A level with no stored answers counts as an empty list, giving "0 / 0" and no folder lines.
    std::vector<bool> list = answers.value_or(std::vector<bool> {});
    auto right = std::count(list.begin(), list.end(), true);
    show(levelText, "Niveau : " + std::to_string(record->currentLevel));
    show(scoreText, std::to_string(right) + " / " + std::to_string(list.size()));
    std::string detail;
    for (std::size_t i = 0; i < list.size(); ++i)
        detail += "Dossier " + std::to_string(i + 1) + (list[i] ? " : bonne décision\n" : " : erreur\n");
    show(detailText, detail);
}

}
