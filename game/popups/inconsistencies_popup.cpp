/*
 * Fills the report after a decision by turning the verdict's overlooked findings into text lines.
 * Each finding becomes either one document line or a header followed by its details, and a
 * matching entry goes into findings, so that ReportMarks can trace a line back to its record. The
 * two lists must grow and be emptied together. Generating appends, so a refill has to start with
 * DestroyPopupStringsAndViews.
 */
#include "game/popups/inconsistencies_popup.hpp"

#include "engine/services/log.hpp"
#include "game/model/folder_contents.hpp"

namespace game {

void InconsistenciesPopup::onCreated()
{
    _title = "Oops...";
    _startMessage = "Vous n'avez pas fait attention à:";
    _endMessage = "Faites plus attention à l'avenir.";
    specificDocsAreConsistent = true;
    specificDocsMicroInfoAreConsistent = true;
    specificStringsCounter = 0;
    specificMicroInfoStringsCounter = 0;
}

void InconsistenciesPopup::onFirstFrame()
{
    // The base setup runs first, while the view is still active.
    Popup::onFirstFrame();
    view()->setActive(false);
}

void InconsistenciesPopup::GenerateStrings(FolderDecision button)
{
    if (const RecordList* records = folderRecords())
        GenerateStrings(judge(*records), button);
}

// The verdict's positions index this folder's records without a range check, so it must come from
// the same set.
void InconsistenciesPopup::GenerateStrings(const Verdict& verdict, FolderDecision button)
{
    const RecordList* records = folderRecords();
    if (!records)
        return;
    reportedButton = button;
    for (const Finding& finding : verdict.overlooked(button)) {
        const StringValidityPairList& record = *(*records)[finding.record];
        if (finding.details.empty())
            listDocument(record, finding.record);
        else
            listDetails(record, finding, button);
    }
}

// Adds nothing for a document that is not applicable or a button that is neither accept nor
// reject, so callers can't assume a line was written.
void InconsistenciesPopup::mainStrings(const StringValidityPairList& stringValidityPairList, FolderDecision button)
{
    const StringExistencePair& main = stringValidityPairList.documentMainInfo;
    const bool decided = button == FolderDecision::ACCEPTBUTTON || button == FolderDecision::REJECTBUTTON;
    if (main.value != Document::EXISTANCE::NOT_APPLICABLE && decided)
        popupStringList.emplace_back("• " + main.frenchName, STRING_TYPE::PRIMARY);
}

void InconsistenciesPopup::DestroyPopupStringsAndViews()
{
    Popup::DestroyPopupStringsAndViews();
    // Emptied along with the base's lines to keep both lists in step.
    findings.clear();
    specificDocsAreConsistent = true;
    specificDocsMicroInfoAreConsistent = true;
    specificStringsCounter = 0;
    specificMicroInfoStringsCounter = 0;
}

const RecordList* InconsistenciesPopup::folderRecords() const
{
    const FolderContents* folder = _folder ? _folder->get<FolderContents>() : nullptr;
    const RecordList* records = folder ? folder->records() : nullptr;
    if (!records)
        engine::Log::line("The inconsistencies popup has no folder with a document set: nothing to report.");
    return records;
}

void InconsistenciesPopup::listDocument(const StringValidityPairList& record, std::size_t index)
{
    popupStringList.emplace_back("• " + record.documentMainInfo.frenchName, STRING_TYPE::PRIMARY);
    findings.push_back({index, std::nullopt});
    countListed();
}

// Details are gathered aside because their header, which may not be written, has to come first.
// For details 0 and 2 of record 4, the findings are (4, none), (4, 0), (4, 2) beside three lines;
// without the header, just the last two.
void InconsistenciesPopup::listDetails(const StringValidityPairList& record, const Finding& finding, FolderDecision button)
{
    tempSpecificDocMicroInfoIsConsistent = false;
    tempPopupStringList = {};
    std::vector<ReportFinding> details;
    for (std::size_t d : finding.details) {
        tempPopupStringList.emplace_back("– " + record.GetEnumerator()[d].frenchName, STRING_TYPE::SECONDARY);
        details.push_back({finding.record, d});
        countListed();
    }
    const std::size_t before = popupStringList.size();
    mainStrings(record, button);
    // The size comparison tells whether mainStrings wrote a header, which then needs its own
    // finding.
    if (popupStringList.size() > before)
        findings.push_back({finding.record, std::nullopt});
    popupStringList.insert(popupStringList.end(), tempPopupStringList.begin(), tempPopupStringList.end());
    findings.insert(findings.end(), details.begin(), details.end());
}

// Called for document lines and details but not for the header above details, so a header with two
// details adds 2.
void InconsistenciesPopup::countListed()
{
    specificDocsMicroInfoAreConsistent = false;
    ++specificMicroInfoStringsCounter;
    docsAreConsistent = false;
}

}
