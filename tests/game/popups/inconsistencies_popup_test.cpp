/*
 * Checks the report shown after a wrong decision: which lines it lists, where they stand, and how
 * it opens, turns its page and closes. Small record lists describe a folder, and ReportScene puts
 * them into a scene where the decision buttons, the report and its next-page button are wired
 * together. Some tests call the scene's decide to reach the report directly, others tap the real
 * buttons. Expected texts include view names and rounded positions, so a change of layout shows up
 * here as well as a change of wording.
 */
#include "tests/game/popups/popup_fixture.hpp"

#include "game/play/decision_buttons.hpp"
#include "game/play/folder.hpp"
#include "game/play/game_manager.hpp"
#include "game/popups/inconsistencies_popup.hpp"
#include "game/popups/next_inconsistencies_page_button.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::testing;
using engine::testing::Harness;
using engine::View;
using BUTTON = Buttons::BUTTON;
using EXISTANCE = Document::EXISTANCE;
using VALIDITY = Document::VALIDITY;
using STRING_TYPE = Popup::STRING_TYPE;

namespace {

// Details are added in the order given, and the expected report lines follow that same order.
RecordRef record(const std::string& name, EXISTANCE existence,
    const std::vector<std::pair<std::string, VALIDITY>>& details = {})
{
    auto built = std::make_shared<StringValidityPairList>();
    built->setMainString(name, existence, name);
    for (const auto& [detail, validity] : details)
        built->Add(detail, validity, detail);
    return built;
}

// Every rule of the report in one folder: details of each validity, a
// document without details of each existence, details under a header that
// does not apply.
RecordList mixedRecords()
{
    // The invalid dates and the missing visa make accepting this folder wrong, while its valid
    // details and present documents still give a rejection something to list.
    return {
        record("Passeport", EXISTANCE::EXISTS,
            {{"Date d'expiration du passeport", VALIDITY::INVALID}, {"Lieu de naissance", VALIDITY::NOT_APPLICABLE},
                {"Date de délivrance", VALIDITY::VALID}}),
        record("Visa", EXISTANCE::DOES_NOT_EXIST),
        record("Billet d'avion", EXISTANCE::EXISTS),
        record("Titre de séjour", EXISTANCE::NOT_APPLICABLE, {{"Date d'expiration du titre", VALIDITY::INVALID}}),
        record("Carte d'identité", EXISTANCE::DOES_NOT_EXIST, {{"Numéro de carte", VALIDITY::VALID}}),
        record("Attestation", EXISTANCE::NOT_APPLICABLE),
    };
}

// A folder in order: every document there, every detail valid or not applicable.
RecordList validRecords()
{
    // Nothing here is INVALID or DOES_NOT_EXIST, so rejecting the folder is a wrong decision and
    // the tap on Reject opens the report.
    return {
        record("Passeport", EXISTANCE::EXISTS,
            {{"Date d'expiration du passeport", VALIDITY::VALID}, {"Lieu de naissance", VALIDITY::NOT_APPLICABLE}}),
        record("Billet d'avion", EXISTANCE::EXISTS),
        record("Attestation", EXISTANCE::NOT_APPLICABLE),
    };
}

// A folder with its documents, its decision buttons and its report, which
// starts active and has a next-page button in its bottom corner.
struct ReportScene {
    Harness harness;
    engine::Ref<InconsistenciesPopup> report;

    explicit ReportScene(RecordList records)
    {
        // The builder holds `records` and the scene's members by reference, so the scene is
        // started before the constructor returns.
        harness.app().registerScene(0, [&](engine::Scene& scene) {
            addSoundManager(scene);
            View* folder = scene.addRoot("Folder");
            View* docsView = addArea(folder, "Docs", {0, 800}, {200, 100});
            auto* docs = docsView->add<FixtureDocuments>();
            docs->_documentsMicroInfoDict = records;
            folder->add<Folder>([&](Folder& f) { f._documents = docs; });
            View* buttons = addArea(folder, "Buttons", {0, -800}, {200, 100});
            View* accept = addArea(buttons, "Accept", {-50, 0}, {90, 90});
            View* reject = addArea(buttons, "Reject", {50, 0}, {90, 90});
            View* panel = addArea(folder, "Report", {-500, 700}, {1000, 1400});
            // With the pivot at the top left, the panel spans (-500, 700) to (500, -700), clear of
            // the documents at y 800 and the buttons at y -800. Positions inside it count down
            // from the top, which is why the expected y values are negative.
            panel->setPivot({0, 1});
            View* next = addArea(panel, "Next", {900, -1300}, {100, 100});
            report = panel->add<InconsistenciesPopup>([&](InconsistenciesPopup& p) {
                p._folder = folder;
                p._nextPopupPageButton = next;
                p._buttons = buttons;
                p._documents = docsView;
                p._title = "from the level data";
            });
            // The popup needs the button's view and the button needs the popup, so the view is
            // made first and this component is added last.
            next->add<NextInconsistenciesPageButton>([&](auto& b) { b.inconsistenciesPopup = report.get(); });
            // Typed on the common base, so one function wires both the accept and the reject
            // button.
            auto link = [&](DecisionButton& b) {
                b._folder = folder;
                b._inconsistenciesPopups = report.get();
                b._docs = docsView;
                b._buttons = buttons;
                b._inconsistenciesPopup = panel;
            };
            accept->add<AcceptButton>(link);
            reject->add<RejectButton>(link);
        });
        harness.app().start(0);
        // The report starts active and hides itself during this first frame, so the tests begin
        // with it closed.
        harness.step();
    }

    View* panel() { return harness.view("Folder/Report"); }

    // As the decision buttons open the report after a wrong decision.
    void decide(BUTTON button)
    {
        // The order matters: the reset drops earlier lines and pages, GenerateStrings supplies the
        // lines for this button, and NextPage then lays out the first page from them.
        report->DestroyPopupStringsAndViews();
        report->GenerateStrings(button);
        report->NextPage();
        panel()->setActive(true);
        harness.step();
    }
};

struct ReportCase {
    const char* name;
    BUTTON button;
    std::vector<Popup::PopupString> lines;
    // Counts the entries at fault, not the printed lines: a document header that only introduces
    // its details is left out.
    std::uint32_t listed;
};

class ReportLines : public ::testing::TestWithParam<ReportCase> { };

}

TEST_P(ReportLines, ListWhatTheDecisionOverlookedInRecordOrder)
{
    const ReportCase& c = GetParam();
    ReportScene s(mixedRecords());
    // The flag is static and outlives the scene. It is set to false here so that the later check
    // shows that making the report leaves it alone.
    InconsistenciesPopup::docsAreConsistent = false;
    s.decide(c.button);
    EXPECT_EQ(s.report->popupStringList, c.lines);
    EXPECT_EQ(s.report->specificMicroInfoStringsCounter, c.listed);
    EXPECT_EQ(s.report->specificDocsMicroInfoAreConsistent, c.listed == 0);
    EXPECT_TRUE(s.report->specificDocsAreConsistent);
    EXPECT_EQ(s.report->specificStringsCounter, 0u);
    EXPECT_FALSE(InconsistenciesPopup::docsAreConsistent);

    std::vector<std::string> shown = shownTexts(*s.panel());
    // The three extra texts are the title, the opening sentence and the closing sentence: four
    // lines give seven texts, and an empty report still gives three.
    ASSERT_EQ(shown.size(), c.lines.size() + 3);
    EXPECT_EQ(shown.front(), "TitleReport (InconsistenciesPopup) (70, -20) Oops...");
    EXPECT_EQ(shown[1], "StartReport (InconsistenciesPopup) (50, -162) Vous n'avez pas fait attention à:");
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        // Details are indented to x 130 under headers at x 50. Lines are 75 apart from -290 down,
        // so the third stands at -290 - 150 = -440.
        const char* x = c.lines[i].second == STRING_TYPE::SECONDARY ? "130" : "50";
        EXPECT_EQ(shown[i + 2], "inconsistency " + std::to_string(i + 1) + " (" + x + ", "
                + std::to_string(-290 - 75 * static_cast<int>(i)) + ") " + c.lines[i].first);
    }
    // The closing sentence sits 20 lower than a further line would: after four lines that line
    // would be at -590, and the sentence is at -610.
    EXPECT_EQ(shown.back(), "EndReport (InconsistenciesPopup) (50, " + std::to_string(-310 - 75 * int(c.lines.size()))
            + ") Faites plus attention à l'avenir.");
}

// Accepting lists what is invalid or missing, rejecting what is valid or present. Accepting prints
// four lines but counts three, the expired passport date, the visa and the permit date, because
// the passport line is only a header. The permit's date appears without a header since that
// document is not applicable, whereas the identity card keeps its header on rejection although it
// does not exist. The last case passes a value that is neither decision and expects no lines.
INSTANTIATE_TEST_SUITE_P(InconsistenciesPopup, ReportLines,
    ::testing::Values(
        ReportCase {"WrongAccept", BUTTON::ACCEPTBUTTON,
            {{"• Passeport", STRING_TYPE::PRIMARY}, {"– Date d'expiration du passeport", STRING_TYPE::SECONDARY},
                {"• Visa", STRING_TYPE::PRIMARY}, {"– Date d'expiration du titre", STRING_TYPE::SECONDARY}},
            3},
        ReportCase {"WrongReject", BUTTON::REJECTBUTTON,
            {{"• Passeport", STRING_TYPE::PRIMARY}, {"– Date de délivrance", STRING_TYPE::SECONDARY},
                {"• Billet d'avion", STRING_TYPE::PRIMARY}, {"• Carte d'identité", STRING_TYPE::PRIMARY},
                {"– Numéro de carte", STRING_TYPE::SECONDARY}},
            3},
        ReportCase {"NoDecision", static_cast<BUTTON>(2), {}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

namespace {

struct TapCase {
    // Serves both as the view's name under "Folder/Buttons" and as the name of the test case.
    const char* button;
    RecordList records;
    std::vector<std::string> lines;
};

class WrongDecisionTap : public ::testing::TestWithParam<TapCase> { };

}

TEST_P(WrongDecisionTap, OpensTheReportOnItsFirstPage)
{
    const TapCase& c = GetParam();
    ReportScene s(c.records);
    // Static state, set here so that the case does not depend on what an earlier test left.
    GameManager::currentCase = 0;
    s.harness.tap(std::string("Folder/Buttons/") + c.button);
    EXPECT_TRUE(s.panel()->activeSelf());
    std::vector<std::string> shown = shownTexts(*s.panel());
    // Cuts off the title and the opening sentence in front and the closing sentence at the end,
    // leaving the numbered lines.
    std::vector<std::string> lines(shown.begin() + 2, shown.end() - 1);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(soundsPlayed(s.harness), std::vector<std::string> {"OpenDocument"});
}

INSTANTIATE_TEST_SUITE_P(InconsistenciesPopup, WrongDecisionTap,
    ::testing::Values(
        TapCase {"Accept", mixedRecords(),
            {"inconsistency 1 (50, -290) • Passeport", "inconsistency 2 (130, -365) – Date d'expiration du passeport",
                "inconsistency 3 (50, -440) • Visa", "inconsistency 4 (130, -515) – Date d'expiration du titre"}},
        TapCase {"Reject", validRecords(),
            {"inconsistency 1 (50, -290) • Passeport", "inconsistency 2 (130, -365) – Date d'expiration du passeport",
                "inconsistency 3 (50, -440) • Billet d'avion"}}),
    [](const auto& test) { return std::string(test.param.button); });

TEST(InconsistenciesPopup, HidesItselfOnItsFirstFrameWithItsOwnTexts)
{
    ReportScene s(mixedRecords());
    EXPECT_FALSE(s.panel()->activeSelf());
    // The scene gave the popup another title, so this shows that its own text replaces the one set
    // beforehand.
    EXPECT_EQ(s.report->_title, "Oops...");
    EXPECT_EQ(s.report->_startMessage, "Vous n'avez pas fait attention à:");
    EXPECT_EQ(s.report->_endMessage, "Faites plus attention à l'avenir.");
    EXPECT_FALSE(s.harness.view("Folder/Report/Next")->activeSelf());
}

TEST(InconsistenciesPopup, ResetClearsTheFlagsCountersAndLines)
{
    ReportScene s(mixedRecords());
    // Fills the report first, so that the reset has lines, a count of three and a lowered flag to
    // clear.
    s.decide(BUTTON::ACCEPTBUTTON);
    s.report->DestroyPopupStringsAndViews();
    EXPECT_TRUE(s.report->popupStringList.empty());
    EXPECT_TRUE(s.report->specificDocsMicroInfoAreConsistent);
    EXPECT_EQ(s.report->specificMicroInfoStringsCounter, 0u);
}

TEST(InconsistenciesPopup, ALongReportTurnsItsPageByTapAndClosesOnATap)
{
    RecordList missing;
    for (int i = 1; i <= 8; ++i)
        missing.push_back(record("Document " + std::to_string(i), EXISTANCE::DOES_NOT_EXIST));
    ReportScene s(missing);
    // Hidden by hand because decide goes round the button tap. The checks at the end can then show
    // that closing the report brings both back.
    s.harness.view("Folder/Buttons")->setActive(false);
    s.harness.view("Folder/Docs")->setActive(false);
    s.decide(BUTTON::ACCEPTBUTTON);
    // Six lines fit under the title and the opening sentence, which makes eight texts. The closing
    // sentence waits for the last page.
    EXPECT_EQ(shownTexts(*s.panel()).size(), 8u);
    EXPECT_TRUE(s.harness.view("Folder/Report/Next")->activeSelf());

    s.harness.tap("Folder/Report/Next");
    // The second page has no title, so its lines start at -40 and are numbered from 1 again. The
    // closing sentence takes the next line's place, -40 - 150 = -190, without the extra gap of a
    // first page.
    EXPECT_EQ(shownTexts(*s.panel()),
        (std::vector<std::string> {"inconsistency 1 (50, -40) • Document 7", "inconsistency 2 (50, -115) • Document 8",
            "EndReport (InconsistenciesPopup) (50, -190) Faites plus attention à l'avenir."}));
    EXPECT_FALSE(s.harness.view("Folder/Report/Next")->activeSelf());
    EXPECT_TRUE(s.harness.log().contains("Next Inconsistencies Page!"));

    // On the last page a tap on the panel itself closes the report.
    s.harness.tap("Folder/Report");
    EXPECT_FALSE(s.panel()->activeSelf());
    EXPECT_TRUE(s.harness.view("Folder/Buttons")->activeSelf());
    EXPECT_TRUE(s.harness.view("Folder/Docs")->activeSelf());
    EXPECT_EQ(soundsPlayed(s.harness), (std::vector<std::string> {"In", "CloseDocument"}));
}
