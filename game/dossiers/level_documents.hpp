#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "engine/services/random.hpp"
#include "game/dossiers/desk_grid.hpp"
#include "game/dossiers/record_seed.hpp"
#include "game/model/folder_asset.hpp"
#include "game/model/procedures.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A laid-out document: (closed view on the desk, opened view); both empty for a missing one.
using ViewPair = std::pair<engine::Ref<engine::View>, engine::Ref<engine::View>>;

// The document set of one folder, base of the seven dossier kinds: the
// case's records, the documents laid out on the desk, the acceptance rule
// and the random draws the kinds fill their cases with.
class LevelDocuments : public engine::Component {
public:
    enum class LOCATION : std::int32_t {
        NO_MANS_LAND = 0,
        AIRPORT = 1,
        POLICESTATION = 2,
        SCHOOL = 3,
        WORK_PLACE = 4,
    };


    LOCATION _location = LOCATION::NO_MANS_LAND;
    std::vector<engine::Ref<engine::View>> _documentsTemplateList;
    std::vector<ViewPair> _documentsTemplateInstanceList;
    RecordList _documentsMicroInfoDict;
    std::vector<engine::Ref<engine::View>> closedDocumentsViewList;
    std::vector<engine::Ref<engine::View>> openedDocumentsViewList;
    // Child 1 holds the layers: child 1 / child 0 closed documents, child 1 / child 1 opened ones.
    engine::Ref<engine::View> _folder;
    std::vector<int> intList;
    RecordRandom random;
    // The text view showing the desk date as "dd.MM.yyyy".
    engine::Ref<engine::View> timeView;
    // The places on this level's desk, around its fixed items.
    DeskGrid deskGrid;

    virtual void setSituation(const FolderAsset& folderAsset) = 0;
    // The default copies the folder asset's records; every kind replaces it.
    virtual void setValidities(const FolderAsset& folderAsset);

    bool DocsAreValid() const;

    // The desk grid's place `index` after those the laid-out documents took.
    engine::Vec2 spareSlot(std::size_t index) const;

    // Desk grid: the next free slot, which a present document then takes.
    ViewPair setDocClosedAndOpenedViews(const engine::Ref<engine::View>& documentTemplate,
        Document::EXISTANCE documentExistance);
    // Inside another document: a copy of the whole template in `parentView`'s opened view.
    ViewPair setDocClosedAndOpenedViews(const engine::Ref<engine::View>& documentTemplate,
        Document::EXISTANCE documentExistance, const ViewPair& parentView);
    ViewPair setDocClosedAndOpenedViews(const engine::Ref<engine::View>& documentTemplate,
        Document::EXISTANCE documentExistance, float xPosition, float yPosition);

    static std::string GetGender(const FolderAsset& folderAsset);
    Document::EXISTANCE GetRandomDocumentExistence();
    Document::VALIDITY GetRandomDocumentValidity();

    // Fisher-Yates on the process-wide generator, not on `random`.
    template<typename T>
    static void ShuffleArray(std::vector<T>& list)
    {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i)
            std::swap(list[i], list[i + engine::Random::shared(0, n - i)]);
    }

    // Generators for shown details. Each call makes its own generator seeded
    // with the tick count, so calls within one millisecond agree.
    static std::string RandomDay();
    // From `startDate` (inclusive) to `endDate` (exclusive), as "dd-MM-yyyy";
    // the inputs are "dd-MM-yyyy" when `fullDate`, else "yyyy". Throws
    // engine::DateError on a text that does not parse, std::invalid_argument
    // on a reversed range.
    static std::string RandomDay(std::string_view startDate, std::string_view endDate, bool fullDate);
    // The same draw from a given generator, for dates that decide a record.
    static std::string RandomDay(std::string_view startDate, std::string_view endDate, bool fullDate,
        engine::Random& generator);
    static std::string RandomName();
    static std::pair<std::string, int> RandomMaleFirstName();
    static std::pair<std::string, int> RandomFemaleFirstName();
    static std::pair<std::string, int> RandomLastName();
    static std::string RandomAlphaNumericNumber();

protected:
    // The base creation step: a new empty index list.
    void onCreated() override;

    // Fresh layout lists, as every setValidities starts.
    void resetLayoutLists();
    // The record copy step over records a kind built (or the asset's own).
    void appendRecordCopies(const RecordList& records);
    // The first draw of a case: 30 or less (31 in 100) makes every document present.
    bool drawComplete();
    // One existence draw per document, in order.
    std::vector<Document::EXISTANCE> drawEach(std::size_t count);
    // All present after a complete first draw, else drawn one by one.
    std::vector<Document::EXISTANCE> drawExistences(std::size_t count);
    // Two documents of which at most one is missing: after a complete first
    // draw (from `first`) both are present; otherwise the first document is
    // drawn and, when it is there, the second one too.
    std::vector<Document::EXISTANCE> drawOneMayMiss(engine::Random& first);
    // Fills `intList` with 0 to n - 1 for the template list and shuffles it.
    void shuffleTemplateOrder();
    // The existence of record `index`; NOT_APPLICABLE (with a log line) when there is none.
    Document::EXISTANCE existenceOf(std::size_t index) const;
    // Lays the templates out in the shuffled order and calls `writeDetails(index, pair)`
    // for each document whose two views were made.
    template<typename Writer>
    void layOutShuffled(Writer writeDetails)
    {
        for (int index : intList) {
            auto at = static_cast<std::size_t>(index);
            ViewPair pair = setDocClosedAndOpenedViews(_documentsTemplateList[at], existenceOf(at));
            if (pair.first && pair.second)
                writeDetails(at, pair);
        }
    }

    // How a procedure of one situation sets it: the asset's situation kept
    // and, when it is `only`, logged and the documents laid out shuffled and
    // filled in by their rows. Defined with the document rows.
    template<typename Docs>
    void setOnlySituation(Docs& docs, const FolderAsset& folderAsset, typename Docs::SITUATION only);

    // The asset as the folder-asset kind of `Docs`'s procedure; nullptr, with
    // a log line naming the asset, when it is another kind.
    template<typename Docs>
    static const auto* folderOfKind(const FolderAsset& folderAsset)
    {
        const auto& procedure = procedureOf<Docs>();
        using Asset = typename std::remove_cvref_t<decltype(procedure)>::FolderAssetKind;
        const auto* asset = dynamic_cast<const Asset*>(&folderAsset);
        if (!asset)
            logWrongKind(folderAsset, procedure.assetName);
        return asset;
    }

private:
    static void logWrongKind(const FolderAsset& folderAsset, std::string_view kindName);

    std::size_t m_laidOut = 0;
};

}
