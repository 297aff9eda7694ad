/*
 * Plays level 1 on the desk by taps and checks what the screen shows, what the player's record
 * holds and what is saved. Each test builds its own desk, which starts with the instructions open,
 * so those that tap a folder close that popup first. One test plays the whole level and follows
 * each answer from the tap into the record and the progression controller, then into the saved
 * data and the score on the recap. The others each look at one moment: the start, a decision, an
 * opened document or the cover labels.
 */
#include "tests/game/scenes/desk.hpp"

#include "engine/ui/text.hpp"
#include "game/dossiers/country_entry_docs.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/play/folder.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/player.hpp"
#include "game/progress/progression.hpp"
#include "game/progress/save_system.hpp"
#include "game/scenes/scenes.hpp"

#include <gtest/gtest.h>

using namespace game;

using game::testing::content;
using game::testing::Desk;

TEST(LevelPlay, TheDeskStartsLevelOneWithTheInstructionsOverTheFirstFolder)
{
    Desk desk;
    ASSERT_EQ(desk.harness.app().activeSceneIndex(), kDeskScene);
    const std::size_t count = content()->levels.foldersCountryEntry.size();
    ASSERT_EQ(GameManager::instance->_allFolders.size(), count);
    EXPECT_TRUE(desk.folder(0)->activeInHierarchy());
    // All folders exist from the start and only the first is active; the rest wait their turn.
    for (std::size_t i = 1; i < count; ++i)
        EXPECT_FALSE(desk.folder(i)->activeInHierarchy()) << i;
    EXPECT_TRUE(desk.part(0, "Popups/Instructions")->activeInHierarchy());
    EXPECT_TRUE(desk.harness.log().contains("Level 1"));
    // The expected date is a literal, so this holds only while the desk runs on a fixed day.
    EXPECT_EQ(engine::testing::componentOf<engine::Text>(desk.harness.view("Hud/DatePlate/Date")).text, "23.12.2026");
}

TEST(LevelPlay, ALevelPlayedByTapsRecordsEveryAnswerAndEndsOnTheRecap)
{
    Desk desk;
    const std::size_t count = GameManager::instance->_allFolders.size();
    // With eight folders the wrong decisions fall on 1, 4 and 7, so both outcomes are met several
    // times.
    ASSERT_GE(count, 8u);
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));

    std::vector<bool> expected;
    for (std::size_t i = 0; i < count; ++i) {
        // Every third decision is wrong on purpose.
        const bool right = i % 3 != 1;
        // Equality turns the wanted outcome into a button: to be right, accept a valid folder and
        // reject an invalid one; to be wrong, do the opposite.
        const bool accept = desk.valid(i) == right;
        desk.decide(i, accept);
        expected.push_back(right);
        // The case number moves on with the decision itself, before the next button is tapped.
        EXPECT_EQ(GameManager::currentCase, static_cast<int>(i + 1));
        EXPECT_EQ(desk.part(i, "Popups/Report")->activeInHierarchy(), !right) << "folder " << i;
        // The face follows the decision taken, not whether it was right: a wrongly accepted person
        // is still happy.
        EXPECT_TRUE(desk.part(i, accept ? "Counter/PersonArt/Happy" : "Counter/PersonArt/Sad")->activeInHierarchy());
        const PlayerData& record = *Player::instance->playerData;
        const auto& answers = *record.GetLevelByIndex(1).caseAnswers;
        for (std::size_t k = 0; k < count; ++k) {
            // Entries after the current folder must still be false. The index test comes first
            // because the expected list has only i + 1 entries so far, and reading beyond them
            // would be out of bounds.
            const bool decided = k <= i && expected[k];
            EXPECT_EQ(answers[k], decided) << "after folder " << i << ", entry " << k;
            EXPECT_EQ(ProgressionController::instance->caseAnswers[k], decided);
        }
        // A wrong answer has opened the report over the desk, and it has to be closed before the
        // next button can be reached.
        if (!right)
            desk.harness.tap(desk.part(i, "Popups/Report/Close"));
        desk.harness.tap(desk.part(i, "Buttons/Next"));
        if (i + 1 < count) {
            EXPECT_FALSE(desk.folder(i)->activeInHierarchy());
            EXPECT_TRUE(desk.folder(i + 1)->activeInHierarchy());
        }
    }
    // The last tap does not change the scene at once; the recap comes up within the following
    // second.
    EXPECT_EQ(desk.harness.app().activeSceneIndex(), kDeskScene);
    desk.harness.advance(1.0);
    EXPECT_EQ(desk.harness.app().activeSceneIndex(), kRecapScene);
    // Reads the record back from storage, so the answers are shown to have been saved and not just
    // held in memory.
    std::optional<PlayerData> saved = SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->levelEnded);
    EXPECT_EQ(*saved->GetLevelByIndex(1).caseAnswers, expected);
    // With eight folders, three of them decided wrongly, the score would read "5 / 8".
    auto right = static_cast<std::size_t>(std::count(expected.begin(), expected.end(), true));
    EXPECT_EQ(engine::testing::componentOf<engine::Text>(desk.harness.view("Canvas/RecapPanel/Score")).text,
        std::to_string(right) + " / " + std::to_string(count));
}

TEST(LevelPlay, ADecisionSwapsTheFaceAndTheMarkingAndHidesTheDecisionButtons)
{
    Desk desk;
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
    // Rejects without asking whether that is right, since nothing checked below depends on it.
    desk.decide(0, false);
    EXPECT_TRUE(desk.part(0, "Counter/PersonArt/Sad")->activeInHierarchy());
    EXPECT_FALSE(desk.part(0, "Counter/PersonArt/Neutral")->activeInHierarchy());
    EXPECT_FALSE(desk.part(0, "Counter/PersonArt/Happy")->activeInHierarchy());
    EXPECT_TRUE(desk.part(0, "AfterDecision/Rejected")->activeInHierarchy());
    EXPECT_FALSE(desk.part(0, "AfterDecision/Accepted")->activeInHierarchy());
    EXPECT_FALSE(desk.part(0, "Buttons/DecisionButtons")->activeInHierarchy());
    EXPECT_FALSE(desk.part(0, "Buttons/ClosedFolder")->activeInHierarchy());
    EXPECT_FALSE(desk.part(0, "Documents/Closed")->activeInHierarchy());
}

TEST(LevelPlay, TheFirstDocumentOpensAndClosesWithItsSounds)
{
    Desk desk;
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
    desk.harness.tap(desk.part(0, "Buttons/ClosedFolder"));
    // A closed document and its opened form are paired by position, so child 0 of one list belongs
    // to child 0 of the other.
    engine::View* closed = desk.part(0, "Documents/Closed")->child(0);
    engine::View* opened = desk.part(0, "Documents/Opened")->child(0);
    EXPECT_FALSE(opened->activeInHierarchy());
    desk.harness.tap(closed);
    EXPECT_TRUE(opened->activeInHierarchy());
    EXPECT_FALSE(closed->activeInHierarchy());
    EXPECT_EQ(desk.harness.sounds().back().clip, "in");
    desk.harness.tap(opened);
    EXPECT_TRUE(closed->activeInHierarchy());
    EXPECT_EQ(desk.harness.sounds().back().clip, "out");
}

TEST(LevelPlay, EachClosedFolderSaysTheProcedureAndTheIntendedStay)
{
    Desk desk;
    const CoverTexts& covers = content()->covers;
    for (std::size_t i = 0; i < GameManager::instance->_allFolders.size(); ++i) {
        // A folder writes its label on its first frame, when it is first shown.
        desk.folder(i)->setActive(true);
        desk.harness.step();
        // The cast throws if the folder holds another kind of documents, so this test works on
        // level 1 only. The situation is read from the folder's data, which keeps the expected
        // label independent of the text on screen.
        auto situation = dynamic_cast<CountryEntryDocs&>(*desk.folder(i)->get<Folder>()->_documents).situation;
        bool longStay = situation == CountryEntryDocs::SITUATION::VISA_EXEMPT_ABOVE_3_MONTHS
            || situation == CountryEntryDocs::SITUATION::VISA_NON_EXEMPT_ABOVE_3_MONTHS;
        EXPECT_EQ(engine::testing::componentOf<engine::Text>(desk.part(i, "Buttons/ClosedFolder/Label")).text,
            "Entrée sur le territoire\n" + (longStay ? covers.longStay : covers.shortStay))
            << "folder " << i;
    }
}
