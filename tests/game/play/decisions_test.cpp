/*
 * Takes accept and reject decisions on folders whose records the tests supply, and follows the
 * result everywhere it goes: sound, applicant's face, report, log, player record, progress bar and
 * save file. The fixture cuts level 1 to five folders and restarts it. A test then calls decideOn
 * and leave for one folder after another, in order, since leaving a folder is what shows the next.
 * The last folder leads to the recap scene instead.
 */
#include "tests/game/scenes/desk.hpp"

#include "game/dossiers/level_documents.hpp"
#include "game/popups/inconsistencies_popup.hpp"
#include "game/progress/player.hpp"
#include "game/progress/progression.hpp"
#include "game/progress/save_system.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace game;
using Line = Popup::PopupString;
using Existence = Document::EXISTANCE;

namespace {

constexpr std::size_t kFolders = 5;

// Details are added in the order given, which is also the order in which the report is expected to
// list them.
RecordRef record(const char* key, Existence existence, const char* name, std::vector<StringValidityPair> details = {})
{
    auto made = std::make_shared<StringValidityPairList>();
    made->setMainString(key, existence, name);
    for (const StringValidityPair& detail : details)
        made->Add(detail);
    return made;
}

// A passport whose details are in order, a ticket there or not, and a visa that does not apply.
RecordList records(Existence ticket)
{
    return {
        record("Passport", Existence::EXISTS, "Passeport",
            {{"ExpiryDate", Document::VALIDITY::VALID, "Date d'expiration"},
                {"Photo", Document::VALIDITY::VALID, "Photo"}}),
        record("Ticket", ticket, "Billet d'avion"),
        record("Visa", Existence::NOT_APPLICABLE, "Visa"),
    };
}

// Each record here exists or does not apply, so accepting is the right decision.
const RecordList kInOrder = records(Existence::EXISTS);
// The missing ticket alone makes rejecting the right decision; the passport and its details stay
// in order.
const RecordList kTicketMissing = records(Existence::DOES_NOT_EXIST);

// Level 1 started again with its first five folders, as the map starts it; the instructions closed.
struct FiveFolders : game::testing::Desk {
    FiveFolders()
    {
        // The list is cut before the restart because a start builds one folder per entry; cut
        // afterwards, it would leave the folders already built.
        GameManager::instance->foldersCountryEntry.resize(kFolders);
        restart(1);
        ProgressionController::instance->ActivateProgressionBar();
        harness.step();
        harness.tap(part(0, "Popups/Instructions/Close"));
    }

    bool shows(std::size_t i, const char* path) const { return part(i, path)->activeInHierarchy(); }
    // Dereferences what it finds, so the folder must hold an InconsistenciesPopup at this path.
    InconsistenciesPopup& report(std::size_t i) const { return *part(i, "Popups/Report")->get<InconsistenciesPopup>(); }

    // Gives folder i these records, opens it and takes the decision; returns the clips it played.
    std::vector<std::string> decideOn(std::size_t i, const RecordList& given, bool accept)
    {
        // Generated records differ from folder to folder, so they are replaced before the decision
        // to fix which answer is right.
        folder(i)->get<Folder>()->_documents->_documentsMicroInfoDict = given;
        harness.tap(part(i, "Buttons/ClosedFolder"));
        // Counted after the folder was opened, so the sounds of that tap are not among the clips
        // returned.
        const std::size_t played = harness.sounds().size();
        harness.tap(part(i, accept ? "Buttons/DecisionButtons/Accept" : "Buttons/DecisionButtons/Reject"));
        std::vector<std::string> clips;
        for (std::size_t k = played; k < harness.sounds().size(); ++k)
            clips.push_back(harness.sounds()[k].clip);
        return clips;
    }

    // Closes the report if it shows, then taps the next button.
    void leave(std::size_t i)
    {
        // The report shows only after a wrong decision, so its close button is tapped only then.
        if (shows(i, "Popups/Report"))
            harness.tap(part(i, "Popups/Report/Close"));
        harness.tap(part(i, "Buttons/Next"));
    }

    // Level 1 must already have answers on the record, as it does once it has been started: the
    // optional is dereferenced unchecked.
    std::vector<bool> recorded() const { return *Player::instance->playerData->GetLevelByIndex(1).caseAnswers; }
    std::vector<bool> onTheBar() const { return ProgressionController::instance->caseAnswers; }
};

// One row of the decision table. The records are held by reference, so they must outlive the row,
// as the two constants above do.
struct Decision {
    const char* name;
    const RecordList& records;
    bool accept;
    bool right;
    std::vector<Line> report;
    const char* logLine;
};

}

TEST(Decisions, EachDecisionIsJudgedByTheFolderRecordsAndAnswered)
{
    using T = Popup::STRING_TYPE;
    // The four pairings of records and answer. A wrong rejection is reported with the documents
    // that were there, each followed by its details, and without the visa, which does not apply. A
    // wrong acceptance is reported with the missing ticket alone.
    const std::vector<Decision> decisions {
        {"accept in order", kInOrder, true, true, {}, "Accepted!"},
        {"reject in order", kInOrder, false, false,
            {{"• Passeport", T::PRIMARY}, {"– Date d'expiration", T::SECONDARY}, {"– Photo", T::SECONDARY},
                {"• Billet d'avion", T::PRIMARY}},
            "Wrong decision: Rejected. Game: Aborted. Reasons:"},
        {"accept ticket missing", kTicketMissing, true, false, {{"• Billet d'avion", T::PRIMARY}},
            "Wrong decision: Accepted. Game: Aborted. Reasons:"},
        {"reject ticket missing", kTicketMissing, false, true, {}, "Rejected!"},
    };
    for (const Decision& d : decisions) {
        SCOPED_TRACE(d.name);
        // A new desk for each row makes its decision the first of the level, so the case number
        // goes from 0 to 1.
        FiveFolders desk;
        const std::vector<std::string> clips = desk.decideOn(0, d.records, d.accept);
        EXPECT_EQ(clips, std::vector<std::string> {d.right ? "in" : "open_document"});
        EXPECT_EQ(desk.recorded().at(0), d.right);
        EXPECT_EQ(desk.onTheBar().at(0), d.right);
        EXPECT_EQ(GameManager::currentCase, 1);
        EXPECT_TRUE(desk.shows(0, d.accept ? "Counter/PersonArt/Happy" : "Counter/PersonArt/Sad"));
        EXPECT_FALSE(desk.shows(0, d.accept ? "Counter/PersonArt/Sad" : "Counter/PersonArt/Happy"));
        EXPECT_EQ(desk.shows(0, "Popups/Report"), !d.right);
        // After a right decision the expected list is empty, so the report must hold no lines even
        // though it is hidden.
        EXPECT_EQ(desk.report(0).popupStringList, d.report);
        EXPECT_TRUE(desk.harness.log().contains(d.logLine));
    }
}

TEST(Decisions, ThreeDecisionsOfFiveLeaveTheirCorrectnessAndTwoFalseEntries)
{
    FiveFolders desk;
    desk.decideOn(0, kInOrder, true);
    desk.leave(0);
    desk.decideOn(1, kTicketMissing, true);
    desk.leave(1);
    desk.decideOn(2, kTicketMissing, false);
    EXPECT_EQ(GameManager::currentCase, 3);
    // Accepting the second folder without its ticket gives false. The last two are undecided and
    // false as well, so a false entry does not tell a wrong decision from one not yet taken.
    const std::vector<bool> expected {true, false, true, false, false};
    EXPECT_EQ(desk.recorded(), expected);
    EXPECT_EQ(desk.onTheBar(), expected);
}

TEST(Decisions, TheNextButtonSwapsFoldersAndAfterTheLastOneLoadsTheRecap)
{
    FiveFolders desk;
    ASSERT_EQ(GameManager::instance->_allFolders.size(), kFolders);
    // Stops before the last folder, whose next button ends the level. All the folders are in
    // order, so accepting on even numbers and rejecting on odd ones gives true, false, true,
    // false.
    for (std::size_t i = 0; i + 1 < kFolders; ++i) {
        SCOPED_TRACE("folder " + std::to_string(i));
        desk.decideOn(i, kInOrder, i % 2 == 0);
        desk.leave(i);
        desk.harness.advance(1.0);
        EXPECT_EQ(desk.harness.app().activeSceneIndex(), kDeskScene);
        // Only the folder after the one just left may be active.
        for (std::size_t k = 0; k < kFolders; ++k)
            EXPECT_EQ(desk.folder(k)->activeInHierarchy(), k == i + 1) << k;
        std::optional<PlayerData> saved = SaveSystem::LoadPlayer();
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->levelEnded);
    }
    desk.decideOn(kFolders - 1, kInOrder, true);
    desk.leave(kFolders - 1);
    desk.harness.advance(1.0);
    EXPECT_EQ(desk.harness.app().activeSceneIndex(), kRecapScene);
    std::optional<PlayerData> saved = SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    // The saved flag turns true only now; after each earlier folder it was read back as false.
    EXPECT_TRUE(saved->levelEnded);
    EXPECT_EQ(*saved->GetLevelByIndex(1).caseAnswers, (std::vector<bool> {true, false, true, false, true}));
}
