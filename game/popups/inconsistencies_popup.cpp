#include "game/popups/inconsistencies_popup.hpp"

#include "engine/services/log.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/play/folder.hpp"

namespace game {

namespace {

using BUTTON = Buttons::BUTTON;

bool overlooked(Document::VALIDITY detail, BUTTON button)
{
    return (button == BUTTON::ACCEPTBUTTON && detail == Document::VALIDITY::INVALID)
        || (button == BUTTON::REJECTBUTTON && detail == Document::VALIDITY::VALID);
}

bool overlooked(Document::EXISTANCE document, BUTTON button)
{
    return (button == BUTTON::ACCEPTBUTTON && document == Document::EXISTANCE::DOES_NOT_EXIST)
        || (button == BUTTON::REJECTBUTTON && document == Document::EXISTANCE::EXISTS);
}

}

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
    Popup::onFirstFrame();
    view()->setActive(false);
}

void InconsistenciesPopup::GenerateStrings(Buttons::BUTTON button)
{
    const LevelDocuments* documents = folderDocuments();
    if (!documents)
        return;
    reportedButton = button;
    const auto& records = documents->_documentsMicroInfoDict;
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (records[index])
            examine(*records[index], index, button);
    }
}

void InconsistenciesPopup::mainStrings(const StringValidityPairList& stringValidityPairList, Buttons::BUTTON button)
{
    const StringExistencePair& main = stringValidityPairList.documentMainInfo;
    const bool decided = button == BUTTON::ACCEPTBUTTON || button == BUTTON::REJECTBUTTON;
    if (main.value != Document::EXISTANCE::NOT_APPLICABLE && decided)
        popupStringList.emplace_back("• " + main.frenchName, STRING_TYPE::PRIMARY);
}

void InconsistenciesPopup::DestroyPopupStringsAndViews()
{
    Popup::DestroyPopupStringsAndViews();
    findings.clear();
    specificDocsAreConsistent = true;
    specificDocsMicroInfoAreConsistent = true;
    specificStringsCounter = 0;
    specificMicroInfoStringsCounter = 0;
}

const LevelDocuments* InconsistenciesPopup::folderDocuments() const
{
    const Folder* folder = _folder ? _folder->get<Folder>() : nullptr;
    const LevelDocuments* documents = folder ? folder->_documents.get() : nullptr;
    if (!documents)
        engine::Log::line("The inconsistencies popup has no folder with a document set: nothing to report.");
    return documents;
}

void InconsistenciesPopup::examine(const StringValidityPairList& record, std::size_t index, Buttons::BUTTON button)
{
    tempSpecificDocMicroInfoIsConsistent = true;
    tempPopupStringList = {};
    // A document with details is judged by its details alone.
    if (!record.empty()) {
        examineDetails(record, index, button);
        return;
    }
    if (overlooked(record.documentMainInfo.value, button)) {
        popupStringList.emplace_back("• " + record.documentMainInfo.frenchName, STRING_TYPE::PRIMARY);
        findings.push_back({index, std::nullopt});
        countListed();
    }
}

void InconsistenciesPopup::examineDetails(const StringValidityPairList& record, std::size_t index, Buttons::BUTTON button)
{
    std::vector<ReportFinding> details;
    const StringValidityPairList::Details& all = record.GetEnumerator();
    for (std::size_t d = 0; d < all.size(); ++d) {
        const StringValidityPair& detail = all[d];
        if (!overlooked(detail.value, button))
            continue;
        tempPopupStringList.emplace_back("◦ " + detail.frenchName, STRING_TYPE::SECONDARY);
        details.push_back({index, d});
        countListed();
        tempSpecificDocMicroInfoIsConsistent = false;
    }
    if (tempSpecificDocMicroInfoIsConsistent)
        return;
    const std::size_t before = popupStringList.size();
    mainStrings(record, button);
    if (popupStringList.size() > before)
        findings.push_back({index, std::nullopt});
    popupStringList.insert(popupStringList.end(), tempPopupStringList.begin(), tempPopupStringList.end());
    findings.insert(findings.end(), details.begin(), details.end());
}

void InconsistenciesPopup::countListed()
{
    specificDocsMicroInfoAreConsistent = false;
    ++specificMicroInfoStringsCounter;
    docsAreConsistent = false;
}

}
