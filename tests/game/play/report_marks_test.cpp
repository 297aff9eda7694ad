/*
 * Plays whole folders on a test desk, takes a wrong decision and checks the marks that appear on
 * the documents once the report closes. Most of the work is in expectMarks: it picks a folder,
 * decides it, closes the report, then finds for each finding the view that should carry an outline
 * or a badge. Views are found by name or tag, so the checks depend on names built from a record's
 * key, such as its "Closed" and "Opened" forms. The last two tests start from a rejected first
 * folder and act on the open report directly.
 */
#include "tests/game/scenes/desk.hpp"

#include "engine/ui/image.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/play/report_marks.hpp"
#include "game/popups/inconsistencies_popup.hpp"

#include <gtest/gtest.h>

using namespace game;
using game::testing::Desk;

namespace {

// Searches direct children only, unlike tagged, and returns null when nothing matches, so a check
// can also use it to show that a mark is absent.
engine::View* named(engine::View* parent, const std::string& name)
{
    for (auto& child : parent->children()) {
        if (child->name() == name)
            return child.get();
    }
    return nullptr;
}

// Searches the whole subtree depth first and returns the first match. The root's own tag is not
// compared, and null means that no descendant has the tag.
engine::View* tagged(engine::View* root, const std::string& tag)
{
    for (auto& child : root->children()) {
        if (child->tag() == tag)
            return child.get();
        if (engine::View* found = tagged(child.get(), tag))
            return found;
    }
    return nullptr;
}

// Reads the mark's own image, or its first child's image when the mark is only a container. A mark
// that is not there gives a default colour, which leaves the verdict to the caller's comparison.
// The `marked` view itself must not be null.
engine::Color colourOf(engine::View* marked, const char* mark)
{
    engine::View* view = named(marked, mark);
    if (!view)
        return {};
    if (auto* image = view->get<engine::Image>())
        return image->color;
    return engine::testing::componentOf<engine::Image>(view->child(0)).color;
}

// Whether one of the folder's dated details is out of date.
bool hasInvalidDetail(const Desk& desk, std::size_t i)
{
    for (const auto& record : desk.folder(i)->get<Folder>()->_documents->_documentsMicroInfoDict) {
        for (const StringValidityPair& detail : *record) {
            if (detail.value == Document::VALIDITY::INVALID)
                return true;
        }
    }
    return false;
}

// Decides the first folder of `level` for which the decision is wrong and the
// report names a detail (when `detailed`), closes the report and checks every
// line's mark on the desk.
void expectMarks(int level, bool accept, bool detailed)
{
    Desk desk;
    if (level != 1)
        desk.restart(level);
    desk.harness.step();
    std::size_t i = 0;
    const std::size_t count = GameManager::instance->_allFolders.size();
    // A wrongly accepted folder names a detail only when one is out of date, not for a missing document alone.
    while (i < count && (desk.valid(i) == accept || (detailed && accept && !hasInvalidDetail(desk, i))))
        ++i;
    // A fatal assertion leaves only this function, so a second expectMarks call in the same test
    // still runs.
    ASSERT_LT(i, count) << "no folder of level " << level << " to get wrong by " << (accept ? "accepting" : "rejecting");
    // The chosen folder is brought up by hand instead of through the Next button: for i = 2,
    // folders 0 and 1 are switched off before 2 is switched on.
    for (std::size_t k = 0; k < i; ++k)
        desk.folder(k)->setActive(false);
    desk.folder(i)->setActive(true);
    desk.harness.step();
    if (engine::View* instructions = desk.part(i, "Popups/Instructions"); instructions->activeSelf())
        desk.harness.tap(desk.part(i, "Popups/Instructions/Close"));
    desk.decide(i, accept);
    auto& report = engine::testing::componentOf<InconsistenciesPopup>(desk.part(i, "Popups/Report"));
    // Findings and printed lines run in parallel, one finding for each line.
    ASSERT_EQ(report.findings.size(), report.popupStringList.size());
    ASSERT_FALSE(report.findings.empty());
    engine::View* closedLayer = desk.part(i, "Documents/Closed");
    EXPECT_EQ(named(closedLayer->child(0), ReportMarks::kBadgeName), nullptr) << "no marks before the report closes";
    desk.harness.tap(desk.part(i, "Popups/Report/Close"));
    EXPECT_TRUE(closedLayer->activeInHierarchy()) << "the documents are back on the desk";

    const engine::Color colour = accept ? ReportMarks::kWrongAccept : ReportMarks::kWrongReject;
    engine::View* openedLayer = desk.part(i, "Documents/Opened");
    const auto& records = desk.folder(i)->get<Folder>()->_documents->_documentsMicroInfoDict;
    bool sawDetail = false;
    for (const ReportFinding& finding : report.findings) {
        const StringValidityPairList& record = *records[finding.record];
        const std::string& key = record.documentMainInfo.key;
        SCOPED_TRACE(key);
        // The detail is an index into the record, and the key found there is also the tag of the
        // field on the opened document.
        if (finding.detail) {
            sawDetail = true;
            engine::View* field = tagged(openedLayer, record.GetEnumerator()[*finding.detail].key);
            ASSERT_TRUE(field);
            EXPECT_EQ(colourOf(field, ReportMarks::kOutlineName), colour);
        } else if (engine::View* slot = named(closedLayer, "MissingSlot_" + key)) {
            // A document the report names that is not on the desk: missing, or one the procedure did not lay out.
            EXPECT_EQ(named(closedLayer, key + "Closed"), nullptr);
            // With no closed document on the desk, the slot itself carries both the outline and
            // the badge.
            EXPECT_EQ(colourOf(slot, ReportMarks::kOutlineName), colour);
            EXPECT_EQ(colourOf(slot, ReportMarks::kBadgeName), colour);
        } else if (!record.empty()) {
            // A header over detail lines: the badge marks the document the details are on.
            if (engine::View* closed = named(closedLayer, key + "Closed")) {
                EXPECT_EQ(colourOf(closed, ReportMarks::kBadgeName), colour);
            }
        } else {
            // Without details there is no single field to point at, so the opened document is
            // outlined as a whole and its closed form gets the badge.
            engine::View* opened = named(openedLayer, key + "Opened");
            ASSERT_TRUE(opened);
            EXPECT_EQ(colourOf(opened, ReportMarks::kOutlineName), colour);
            EXPECT_EQ(colourOf(named(closedLayer, key + "Closed"), ReportMarks::kBadgeName), colour);
        }
    }
    // Keeps the loop from passing on the wrong kind of folder: a detailed run must have met a
    // detail, and any other run must have met none.
    EXPECT_EQ(sawDetail, detailed);
    engine::View* stamp = desk.part(i, accept ? "AfterDecision/Accepted" : "AfterDecision/Rejected");
    ASSERT_TRUE(stamp->activeSelf());
    EXPECT_LE(engine::testing::componentOf<engine::Image>(stamp).color.a, 0.5f)
        << "the stamp lies over the marks: the slots' names under it must read";

    // The marks stay with their folder: the next one starts clean.
    desk.harness.tap(desk.part(i, "Buttons/Next"));
    if (i + 1 < count) {
        engine::View* next = desk.part(i + 1, "Documents/Closed");
        for (auto& child : next->children())
            EXPECT_EQ(named(child.get(), ReportMarks::kBadgeName), nullptr);
    }
}

// Rejects the first folder of level 1, which is valid; its report shows.
InconsistenciesPopup& rejectFirstFolder(Desk& desk)
{
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
    EXPECT_TRUE(desk.valid(0));
    desk.decide(0, false);
    return engine::testing::componentOf<InconsistenciesPopup>(desk.part(0, "Popups/Report"));
}
}

TEST(ReportMarks, AWrongDecisionOnDatedDetailsOutlinesTheFieldsInTheDecisionsColour)
{
    expectMarks(1, true, true);
    expectMarks(1, false, true);
}

TEST(ReportMarks, AWrongDecisionOnDocumentsWithoutDetailsMarksEachDocumentOrItsEmptySlot)
{
    expectMarks(2, true, false);
    expectMarks(2, false, false);
}

TEST(ReportMarks, TappingAReportLineOpensItsDocumentWithTheFieldOutlined)
{
    Desk desk;
    InconsistenciesPopup& report = rejectFirstFolder(desk);
    // Report lines are numbered from 1, so the second finding belongs to the line named
    // "inconsistency 2".
    ASSERT_GE(report.findings.size(), 2u);
    desk.harness.step();
    // The passport's expiry date, under the passport's header line.
    engine::View* line = desk.part(0, "Popups/Report/inconsistency 2");
    ASSERT_TRUE(line);
    desk.harness.tap(line);
    EXPECT_FALSE(report.view()->activeSelf());
    engine::View* opened = desk.part(0, "Documents/Opened/PassportOpened");
    EXPECT_TRUE(opened->activeInHierarchy());
    EXPECT_EQ(colourOf(tagged(opened, "PassportExpiryDate"), ReportMarks::kOutlineName), ReportMarks::kWrongReject);
}

TEST(ReportMarks, AFindingOfNoDocumentOfTheFolderIsLeftUnmarkedAndTheOthersMarked)
{
    Desk desk;
    InconsistenciesPopup& report = rejectFirstFolder(desk);
    ASSERT_FALSE(report.findings.empty());
    const std::size_t records = desk.folder(0)->get<Folder>()->_documents->_documentsMicroInfoDict.size();
    // The record count is one past the last index: with three records, 0 to 2 exist and this
    // finding names 3. It is added before the report closes because closing is what brings out the
    // marks.
    report.findings.push_back({records, std::nullopt});
    desk.harness.tap(desk.part(0, "Popups/Report/Close"));
    engine::View* closedLayer = desk.part(0, "Documents/Closed");
    EXPECT_EQ(colourOf(named(closedLayer, "PassportClosed"), ReportMarks::kBadgeName), ReportMarks::kWrongReject);
    // The rejected folder is valid, so no document is missing and the extra finding must not
    // produce a slot either.
    for (auto& child : closedLayer->children())
        EXPECT_FALSE(child->name().starts_with("MissingSlot_")) << child->name();
}
