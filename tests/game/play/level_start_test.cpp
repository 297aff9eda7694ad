/*
 * Follows what starting or restarting a level does to the desk, the player record and the save
 * file. A valid start resets the case number and the answers, saves them, and then builds one
 * folder per entry, with only the first shown. An invalid level number, or a restart with no
 * record, must leave everything in place. The tests therefore plant leftover state first, then
 * check that it was replaced or that it survived.
 */
#include "tests/game/scenes/desk.hpp"

#include "engine/core/tree.hpp"
#include "game/play/next_button.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/save_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace game;
using game::testing::content;
using game::testing::Desk;

namespace {

using Answers = std::optional<std::vector<bool>>;

// Reads the save afresh on each call. The result is empty both when there is no save and when the
// saved level has no answers.
Answers savedAnswers(int level)
{
    std::optional<PlayerData> saved = SaveSystem::LoadPlayer();
    return saved ? saved->GetLevelByIndex(level).caseAnswers : Answers {};
}

// Takes entries from the content and not from the manager, whose list the tests cut. n must not
// exceed the number of entries there.
FolderList<CountryEntryFolderAsset> firstEntries(std::size_t n)
{
    const auto& all = content()->levels.foldersCountryEntry;
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::size_t logLines(const engine::testing::Harness& harness, const std::string& line)
{
    return static_cast<std::size_t>(std::ranges::count(harness.log().lines(), line));
}

// Put on the folder template: what the save file and the record hold when the first folder is built.
struct FirstFolderProbe : engine::Cloneable<FirstFolderProbe> {
    // Static, since the probe that records is a clone made with the folder and the test has no
    // pointer to it. The outer optional tells whether anything was recorded, the inner one whether
    // the level had answers.
    static inline std::optional<Answers> saved;
    static inline std::optional<Answers> recorded;
    static inline std::optional<int> currentCase;

    void onCreated() override
    {
        // Each folder cloned from the template carries a probe. Only the first one records; the
        // others would see a later moment.
        if (saved)
            return;
        saved = savedAnswers(1);
        recorded = holderRecord()->GetLevelByIndex(1).caseAnswers;
        currentCase = GameManager::currentCase;
    }
};

}

TEST(LevelStart, AnEmptyLevelIsSavedWithNoAnswersAndShowsNoFolder)
{
    Desk desk;
    ASSERT_EQ(savedAnswers(1)->size(), content()->levels.foldersCountryEntry.size());
    GameManager::instance->foldersCountryEntry.clear();
    desk.restart(1);
    desk.harness.step();

    EXPECT_TRUE(GameManager::instance->_allFolders.empty());
    // The canvas may have other children, so each is checked for a Folder instead of expecting
    // none at all.
    for (const auto& view : engine::findViewWithTag("Canvas")->children())
        EXPECT_EQ(view->get<Folder>(), nullptr) << view->name();
    // An empty list is not the same as no list: the level was started, with nothing to answer.
    EXPECT_EQ(holderRecord()->GetLevelByIndex(1).caseAnswers, Answers(std::vector<bool> {}));
    EXPECT_EQ(savedAnswers(1), Answers(std::vector<bool> {}));
}

TEST(LevelStart, EachStartBuildsOneFolderPerEntryTheFirstShownEachLeadingToTheNext)
{
    Desk desk;
    GameManager& manager = *GameManager::instance;
    // The same desk goes through all three sizes, so each restart after the first also has to
    // clear the folders of the one before.
    for (std::size_t n : {std::size_t {1}, std::size_t {3}, content()->levels.foldersCountryEntry.size()}) {
        SCOPED_TRACE("folders: " + std::to_string(n));
        manager.foldersCountryEntry = firstEntries(n);
        // Whatever was decided before.
        GameManager::currentCase = 2;
        // Five true answers from before: any that survived would stand out among the n false ones
        // expected.
        holderRecord()->GetLevelByIndex(1).caseAnswers = std::vector<bool>(5, true);
        desk.harness.log().clear();
        desk.restart(1);

        EXPECT_EQ(logLines(desk.harness, "Level 1"), 1u);
        EXPECT_EQ(GameManager::currentCase, 0);
        EXPECT_EQ(holderRecord()->GetLevelByIndex(1).caseAnswers, Answers(std::vector<bool>(n, false)));
        EXPECT_EQ(savedAnswers(1), Answers(std::vector<bool>(n, false)));
        ASSERT_EQ(manager._allFolders.size(), n);
        // After the build the current folder is the last one built, although the first is the one
        // shown.
        EXPECT_EQ(manager.currentFolder, desk.folder(n - 1));
        for (std::size_t i = 0; i < n; ++i) {
            engine::View* folder = desk.folder(i);
            // Names count from 1 and folder numbers from 0, so the folder named Folder_Desk1 has
            // number 0.
            EXPECT_EQ(folder->name(),
                "Folder_Desk" + std::to_string(i + 1) + "_" + manager.foldersCountryEntry[i]->assetName);
            EXPECT_EQ(folder->parent(), engine::findViewWithTag("Canvas"));
            EXPECT_EQ(folder->activeSelf(), i == 0) << "folder " << i;
            EXPECT_EQ(folder->get<Folder>()->_folderNumber, static_cast<int>(i));
            engine::View* next = desk.part(i, "Buttons/Next");
            auto* button = next->get<NextButton>();
            EXPECT_EQ(button->_currentFolder, folder) << "folder " << i;
            // Each button leads to the folder built after its own; the last has none and is
            // hidden.
            EXPECT_EQ(button->_nextFolder.get(), i + 1 < n ? desk.folder(i + 1) : nullptr) << "folder " << i;
            if (i + 1 == n) {
                EXPECT_FALSE(next->activeSelf());
            }
        }
    }
}

TEST(LevelStart, ALevelOfOneFolderEndsOnItsNextButton)
{
    Desk desk;
    GameManager::instance->foldersCountryEntry = firstEntries(1);
    desk.restart(1);
    desk.harness.step();
    ASSERT_TRUE(desk.folder(0)->activeInHierarchy());
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
    // Passing the folder's own validity makes the decision right, hence the single true answer
    // saved at the end.
    desk.decide(0, desk.valid(0));
    desk.harness.tap(desk.part(0, "Buttons/Next"));
    desk.harness.advance(1.0);
    EXPECT_EQ(desk.harness.app().activeSceneIndex(), kRecapScene);
    EXPECT_EQ(savedAnswers(1), Answers(std::vector<bool> {true}));
}

TEST(LevelStart, APlayedLevelIsSavedWithFreshAnswersBeforeItsFirstFolderIsBuilt)
{
    Desk desk;
    PlayerData& record = *holderRecord();
    record.GetLevelByIndex(1).caseAnswers = std::vector<bool>(content()->levels.foldersCountryEntry.size(), true);
    // Puts true answers in the save file, so the three false ones the probe reads can only come
    // from the restart, saved before the first folder existed.
    SaveSystem::SaveData(record);
    GameManager::currentCase = 5;
    GameManager::instance->foldersCountryEntry = firstEntries(3);
    GameManager::instance->_folderTemplate->add<FirstFolderProbe>();
    // Comes after the probe was added, so anything recorded by adding it to the template cannot
    // block the recording wanted from the restart. The other two values are overwritten along with
    // this one.
    FirstFolderProbe::saved.reset();
    desk.restart(1);

    const Answers fresh(std::vector<bool>(3, false));
    ASSERT_TRUE(FirstFolderProbe::saved);
    EXPECT_EQ(*FirstFolderProbe::saved, fresh);
    EXPECT_EQ(*FirstFolderProbe::recorded, fresh);
    EXPECT_EQ(*FirstFolderProbe::currentCase, 0);
}

TEST(LevelStart, ALevelNumberOutsideOneToSevenStartsNothing)
{
    Desk desk;
    const std::size_t count = GameManager::instance->_allFolders.size();
    // Not saved: a start would save it.
    holderRecord()->GetLevelByIndex(1).caseAnswers->front() = true;
    GameManager::currentCase = 2;
    desk.harness.log().clear();
    // The numbers just outside the range on either side, and a negative one.
    for (int level : {0, 8, -1}) {
        GameManager::instance->startLevel(level);
        EXPECT_EQ(GameManager::instance->_allFolders.size(), count) << level;
    }
    EXPECT_EQ(GameManager::currentCase, 2);
    EXPECT_TRUE(holderRecord()->GetLevelByIndex(1).caseAnswers->front());
    // The file still has false where the record has true; a start would have made the two agree.
    EXPECT_EQ(savedAnswers(1), Answers(std::vector<bool>(count, false)));
    // rfind from position 0 matches only at the beginning of the line, so "Level" further along
    // would not count.
    for (const std::string& line : desk.harness.log().lines())
        EXPECT_EQ(line.rfind("Level", 0), std::string::npos) << line;
}

TEST(LevelStart, ARestartWithNoSuchLevelOrNoRecordKeepsTheDeskAsItIs)
{
    struct Case {
        int level;
        bool record;
    };
    // Two level numbers that do not exist, then a valid level without a player record.
    for (const Case& c : {Case {0, true}, Case {8, true}, Case {2, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.record ? "" : ", no record"));
        Desk desk;
        // These references turn null once their view is destroyed, so they show later whether the
        // old folders are still there.
        const std::vector<engine::Ref<engine::View>> before = GameManager::instance->_allFolders;
        std::optional<PlayerData> setAside;
        // Takes the record away for the restart; it is put back below because the last check reads
        // the current level from it.
        if (!c.record)
            setAside = std::exchange(Player::instance->playerData, std::nullopt);
        EXPECT_FALSE(GameManager::instance->restartLevel(c.level, desk.harness.driver()));
        // Runs a frame, so that a removal put off until then would show as well.
        desk.harness.step();
        EXPECT_EQ(GameManager::instance->_allFolders, before);
        EXPECT_TRUE(std::ranges::all_of(before, [](const auto& folder) { return folder.get() != nullptr; }));
        if (setAside)
            Player::instance->playerData = std::move(setAside);
        EXPECT_EQ(holderRecord()->currentLevel, 1);
    }
}

TEST(LevelStart, ARestartClearsTheDeskAndStartsTheLevelOnTheRecord)
{
    Desk desk;
    const std::vector<engine::Ref<engine::View>> before = GameManager::instance->_allFolders;
    ASSERT_TRUE(GameManager::instance->restartLevel(3, desk.harness.driver()));
    // The old folders are gone as soon as the call returns, with no step in between.
    EXPECT_TRUE(std::ranges::none_of(before, [](const auto& folder) { return folder.get() != nullptr; }));
    EXPECT_EQ(holderRecord()->currentLevel, 3);
    // Level 3 takes its folders from the work authorization list, one per entry.
    EXPECT_EQ(GameManager::instance->_allFolders.size(), content()->levels.foldersWorkAuthorization.size());
}
