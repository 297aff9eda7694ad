/*
 * Scores the level just played from the saved record and writes the outcome back. onFirstFrame
 * loads its own copy, counts, awards stars, may unlock the next level, saves, then fills the
 * display. The show methods read the fields set earlier in that method, and the buttons save the
 * same copy once more with the `retry` choice before asking for the desk scene.
 */
#include "game/progress/recap_controller.hpp"

#include "engine/services/log.hpp"
#include "game/progress/level_loader.hpp"
#include "game/progress/player.hpp"
#include "game/progress/save_system.hpp"
#include "game/progress/scene_indices.hpp"
#include "game/sound/audio_manager.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr int kLastLevel = PlayerData::kLevelCount;
constexpr int kLargeBadgeLevels[] = {5, 7};

// Returns a reference, so the empty list used for a level without answers is static and outlives
// the call. `currentLevel` must be a level number.
const std::vector<bool>& answersOf(const PlayerData& record)
{
    static const std::vector<bool> none;
    const auto& answers = record.GetLevelByIndex(record.currentLevel).caseAnswers;
    return answers ? *answers : none;
}

}

void RecapController::onFirstFrame()
{
    playerData = SaveSystem::LoadPlayer();
    if (!playerData) {
        engine::Log::line("No saved progress; the recap has no level to score.");
        return;
    }
    currentlevelIndex = playerData->currentLevel;
    NumberOfCases = static_cast<std::int32_t>(answersOf(*playerData).size());
    numberOfCasesSolved = CalculatingNumberOfCasesSolved();
    // StarCounter needs the two counts above and may unlock a level in the copy, so it runs after
    // them and before the save.
    numberofStarsCollected = StarCounter();
    // The record keeps the best result, while the screen shows the stars of this play.
    Player::UpdatelevelStars(numberofStarsCollected, playerData->currentLevel, *playerData);
    SaveSystem::SaveData(*playerData);
    if (engine::Text* text = NumberOfCasesText.get())
        text->text = std::to_string(numberOfCasesSolved) + " / " + std::to_string(NumberOfCases);
    if (engine::Text* text = currentLevelText.get())
        text->text = "Niveau : " + std::to_string(currentlevelIndex);
    AudioManager::PlaySoundNamed(numberofStarsCollected >= 1 ? "Win" : "Loose");
    showStars();
    showResult();
    if (numberofStarsCollected == 3)
        showBadge();
}

int RecapController::CalculatingNumberOfCasesSolved() const
{
    if (!playerData)
        return 0;
    const std::vector<bool>& answers = answersOf(*playerData);
    return static_cast<int>(std::count(answers.begin(), answers.end(), true));
}

int RecapController::StarCounter()
{
    // A level without folders earns nothing: no share of right answers to award stars for.
    if (NumberOfCases == 0)
        return 0;
    const float share = static_cast<float>(numberOfCasesSolved) / static_cast<float>(NumberOfCases);
    if (share < OneStarPourcentage)
        return 0;
    // With thresholds of 0.5, 0.7 and 0.9, for example, 9 right of 13 is about 0.69: one star. A
    // share equal to a threshold earns that threshold's star.
    const int stars = share < TwoStarPourcentage ? 1 : share < ThreeStarPourcentage ? 2 : 3;
    // The last level has no successor to unlock.
    if (playerData && playerData->currentLevel != kLastLevel)
        Player::UnlockLevel(playerData->currentLevel + 1, *playerData);
    return stars;
}

void RecapController::showStars()
{
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        // With 2 stars, images 0 and 1 are full and image 2 is empty.
        if (engine::Image* star = Stars[i].get())
            star->sprite = static_cast<int>(i) < numberofStarsCollected ? FullStar : emptyStar;
    }
}

void RecapController::showResult()
{
    engine::Text* text = resultText.get();
    if (!text)
        return;
    if (numberofStarsCollected == 0)
        text->text = "Une étoile ouvre le guichet suivant.";
    else if (currentlevelIndex == kLastLevel)
        text->text = "Tous les guichets sont ouverts.";
    else
        text->text = "Le guichet suivant est ouvert.";
}

void RecapController::showBadge()
{
    engine::View* badge = _badge.get();
    engine::View* badges = _badgesTemplate.get();
    engine::Image* image = badge ? badge->get<engine::Image>() : nullptr;
    // A negative level would wrap to a huge number in this cast, so the upper check below refuses
    // it. The badge pictures are in level order: level 5 uses child 4.
    const auto level = static_cast<std::size_t>(currentlevelIndex);
    if (!image || !badges || level < 1 || level > badges->childCount())
        return;
    if (const auto* source = badges->child(level - 1)->get<engine::Image>())
        image->sprite = source->sprite;
    // The sprites of these two badges are drawn at a quarter of the others' size.
    if (std::find(std::begin(kLargeBadgeLevels), std::end(kLargeBadgeLevels), currentlevelIndex) != std::end(kLargeBadgeLevels)) {
        image->setNativeSize();
        badge->setLocalScale({4.0f, 4.0f});
    }
    image->setNativeSize();
}

void RecapController::retry()
{
    leave(true);
}

void RecapController::ToWorldMap()
{
    leave(false);
}

void RecapController::leave(bool retrying)
{
    AudioManager::PlaySoundNamed("In");
    // With no record loaded, the buttons still change scene and there is nothing to save.
    if (playerData) {
        playerData->retry = retrying;
        SaveSystem::SaveData(*playerData);
    }
    if (LevelLoader* loader = LevelLoader::instance.get())
        loader->LoadLevel(kDeskScene);
}

}
