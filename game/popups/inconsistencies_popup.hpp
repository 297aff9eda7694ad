#pragma once

#include "game/model/string_validity_pair_list.hpp"
#include "game/model/verdict.hpp"
#include "game/popups/popup.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// Where a line of the report comes from: a record of the folder's document
// set and, for a detail line, the detail's position in it.
struct ReportFinding {
    std::size_t record = 0;
    std::optional<std::size_t> detail;

    friend bool operator==(const ReportFinding&, const ReportFinding&) = default;
};

// The report after a wrong decision: what the player overlooked in the
// folder's document records. After an accept, the missing documents and
// the invalid details; after a reject, the present documents and the valid
// details. Each folder has its own; its text is white.
//
// NOTE: the popup's view starts active in the folder template and hides
// itself on its first frame, so that its lists exist before a decision.
class InconsistenciesPopup : public engine::Cloneable<InconsistenciesPopup, Popup> {
public:
    // Nothing sets it back to true.
    static inline bool docsAreConsistent = false;
    bool specificDocsAreConsistent = true;
    bool specificDocsMicroInfoAreConsistent = true;
    std::uint32_t specificStringsCounter = 0;
    std::uint32_t specificMicroInfoStringsCounter = 0;
    // The detail lines of the document being examined.
    std::vector<PopupString> tempPopupStringList;
    bool tempSpecificDocMicroInfoIsConsistent = true;
    // One per line of popupStringList, in the same order.
    std::vector<ReportFinding> findings;
    // The decision the lines explain.
    FolderDecision reportedButton = FolderDecision::ACCEPTBUTTON;

    using Popup::GenerateStrings;
    // Appends the report's lines for the decision taken; the caller empties the list first.
    void GenerateStrings(FolderDecision button) override;
    // The same from a verdict already given on this folder's records.
    void GenerateStrings(const Verdict& verdict, FolderDecision button);
    // The header line of one document.
    void mainStrings(const StringValidityPairList& stringValidityPairList, FolderDecision button);
    void DestroyPopupStringsAndViews() override;

protected:
    // The report's own texts replace whatever the level data gave.
    void onCreated() override;
    void onFirstFrame() override;

private:
    std::string_view kindName() const override { return "InconsistenciesPopup"; }

    const RecordList* folderRecords() const;
    void listDocument(const StringValidityPairList& record, std::size_t index);
    void listDetails(const StringValidityPairList& record, const Finding& finding, FolderDecision button);
    void countListed();
};

}
