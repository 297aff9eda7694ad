/*
 * Copies document templates into a folder's closed and opened layers, keeps the records that say
 * which documents exist, and supplies the random draws and texts that dossier kinds build on.
 * Templates and records are matched by index, and intList holds those indices in shuffled order.
 * Each layout call appends one ViewPair to _documentsTemplateInstanceList, empty if nothing was
 * laid out. The running count m_laidOut picks the next desk place. The static text helpers use
 * generators of their own, while the existence and validity draws use the member one.
 */
#include "game/dossiers/level_documents.hpp"

#include "engine/core/tree.hpp"
#include "engine/services/date.hpp"
#include "engine/services/log.hpp"
#include "game/dossiers/detail_writers.hpp"
#include "game/dossiers/open_or_close.hpp"
#include "game/dossiers/record_seed.hpp"
#include "game/model/verdict.hpp"

#include <array>

namespace game {

namespace {

constexpr std::array<const char*, 9> kMaleFirstNames {
    "Daewon", "Gael", "Abimbola", "Cade", "Iakopa", "Naowarat", "Odalis", "Padraig", "Ra"};
constexpr std::array<const char*, 9> kFemaleFirstNames {
    "Vada", "Talia", "Sachi", "Qiana", "Ianthe", "Hadassah", "Ignatia", "Oda", "Ulyssa"};
constexpr std::array<const char*, 9> kLastNames {
    "Abara", "Igwe", "Keita", "Mmeremikwu", "Ndiaye", "Oladoyinbo", "Selassie", "Temitope", "Zadzisai"};
constexpr std::string_view kAlphabet = "ABCD0123456789";

template<std::size_t N>
std::pair<std::string, int> drawName(const std::array<const char*, N>& table)
{
    engine::Random generator;
    // The second value is the size of the table, 9 for the tables above, not the position drawn.
    return {table[static_cast<std::size_t>(generator.next(static_cast<int>(N)))], static_cast<int>(N)};
}

engine::View* layer(const engine::Ref<engine::View>& folder, std::size_t index)
{
    // Child 1 of the folder holds the layers: 0 for closed documents, 1 for opened ones. A null at
    // any step passes through childOf, so the caller tests only the result.
    return details::childOf(details::childOf(folder.get(), 1), index);
}

void linkToggles(engine::View& copy, engine::View* closed, engine::View* opened)
{
    if (auto* toggle = copy.get<OpenOrClose>()) {
        toggle->_closedDoc = closed;
        toggle->_openedDoc = opened;
    }
}

}

void LevelDocuments::onCreated()
{
    // shuffleTemplateOrder appends to this list, so it has to be empty before the order is drawn.
    intList = {};
}

void LevelDocuments::setValidities(const FolderAsset& folderAsset)
{
    // Clears the lists of views only; the records, the shuffled order and the count of laid-out
    // documents stay as they are.
    resetLayoutLists();
    appendRecordCopies(folderAsset._documentsMicroInfoDict);
}

void LevelDocuments::resetLayoutLists()
{
    _documentsTemplateInstanceList = {};
    closedDocumentsViewList = {};
    openedDocumentsViewList = {};
}

void LevelDocuments::appendRecordCopies(const RecordList& records)
{
    for (const auto& record : records)
        _documentsMicroInfoDict.push_back(StringValidityPairList::copyOf(*record));
}

engine::Vec2 LevelDocuments::spareSlot(std::size_t index) const
{
    // Counts on from the documents already laid out: after three of them, spareSlot(0) is grid
    // slot 3, the place the next document would take.
    return deskGrid.slot(m_laidOut + index);
}

bool LevelDocuments::DocsAreValid() const
{
    return judge(_documentsMicroInfoDict).valid();
}

ViewPair LevelDocuments::setDocClosedAndOpenedViews(const engine::Ref<engine::View>& documentTemplate,
    Document::EXISTANCE documentExistance)
{
    const engine::Vec2 place = deskGrid.slot(m_laidOut);
    ViewPair pair = setDocClosedAndOpenedViews(documentTemplate, documentExistance, place.x, place.y);
    // Only an existing document uses up a place, so absent ones leave no gap in the rows.
    if (documentExistance == Document::EXISTANCE::EXISTS)
        ++m_laidOut;
    engine::Log::line((documentTemplate ? documentTemplate->name() : std::string()) + " set.");
    return pair;
}

ViewPair LevelDocuments::setDocClosedAndOpenedViews(const engine::Ref<engine::View>& documentTemplate,
    Document::EXISTANCE documentExistance, const ViewPair& parentView)
{
    // This overload puts the whole template inside the parent's opened view and makes no closed
    // view, so pair.first stays null. Clearing both lists first means openedDocumentsViewList
    // holds at most this one copy.
    closedDocumentsViewList = {};
    openedDocumentsViewList = {};
    ViewPair pair;
    if (documentExistance == Document::EXISTANCE::EXISTS && documentTemplate && parentView.second) {
        engine::View* copy = engine::instantiateInPlace(*documentTemplate, parentView.second.get());
        openedDocumentsViewList.emplace_back(copy);
        pair.second = copy;
    }
    // Pushed even when empty, so the list keeps one entry per call, in call order.
    _documentsTemplateInstanceList.push_back(pair);
    engine::Log::line((documentTemplate ? documentTemplate->name() : std::string()) + " set.");
    return pair;
}

ViewPair LevelDocuments::setDocClosedAndOpenedViews(const engine::Ref<engine::View>& documentTemplate,
    Document::EXISTANCE documentExistance, float xPosition, float yPosition)
{
    ViewPair pair;
    engine::View* closedLayer = layer(_folder, 0);
    engine::View* openedLayer = layer(_folder, 1);
    // Child 0 of the template is the closed view and child 1 the opened one, so fewer than two
    // children cannot be laid out. Failing this is logged only for a document that exists.
    const bool canLayOut = documentTemplate && documentTemplate->childCount() >= 2 && closedLayer && openedLayer;
    if (documentExistance == Document::EXISTANCE::EXISTS && !canLayOut)
        engine::Log::line("Cannot lay a document out: its template or the folder's layers are missing.");
    if (documentExistance == Document::EXISTANCE::EXISTS && canLayOut) {
        engine::View* closed = engine::instantiate(*documentTemplate->child(0), closedLayer);
        engine::View* opened = engine::instantiate(*documentTemplate->child(1), openedLayer);
        closed->setLocalPosition({xPosition, yPosition});
        // Anchors and pivot at the bottom centre match the grid, whose places are bottom centres
        // measured from the layer's bottom centre.
        closed->setAnchorMin({0.5f, 0.0f});
        closed->setAnchorMax({0.5f, 0.0f});
        closed->setPivot({0.5f, 0.0f});
        // Both copies receive the same two pointers, so a toggle on either view can reach its
        // counterpart.
        linkToggles(*closed, closed, opened);
        linkToggles(*opened, closed, opened);
        pair = {closed, opened};
    }
    _documentsTemplateInstanceList.push_back(pair);
    engine::Log::line((documentTemplate ? documentTemplate->name() : std::string()) + " set.");
    return pair;
}

std::string LevelDocuments::GetGender(const FolderAsset& folderAsset)
{
    if (!folderAsset._personAsset)
        return "Autre";
    switch (folderAsset._personAsset->_gender) {
    case Gender::MALE:
        return "Homme";
    case Gender::FEMALE:
        return "Femme";
    }
    // Reached when the stored gender is neither of the two cases, giving the same answer as a
    // folder without a person.
    return "Autre";
}

Document::EXISTANCE LevelDocuments::GetRandomDocumentExistence()
{
    // A draw of 50 still means missing and 51 means present, so the odds lean slightly towards
    // missing.
    return random.next(0, 100) <= 50 ? Document::EXISTANCE::DOES_NOT_EXIST : Document::EXISTANCE::EXISTS;
}

Document::VALIDITY LevelDocuments::GetRandomDocumentValidity()
{
    return random.next(0, 100) <= 50 ? Document::VALIDITY::INVALID : Document::VALIDITY::VALID;
}

bool LevelDocuments::drawComplete()
{
    return random.next(0, 100) <= 30;
}

std::vector<Document::EXISTANCE> LevelDocuments::drawEach(std::size_t count)
{
    std::vector<Document::EXISTANCE> existences;
    for (std::size_t i = 0; i < count; ++i)
        existences.push_back(GetRandomDocumentExistence());
    return existences;
}

std::vector<Document::EXISTANCE> LevelDocuments::drawExistences(std::size_t count)
{
    // This draw only forces a full set. When it fails, drawEach can still give EXISTS for every
    // document by chance, so full sets are more frequent than this draw alone suggests.
    if (drawComplete())
        return std::vector<Document::EXISTANCE>(count, Document::EXISTANCE::EXISTS);
    return drawEach(count);
}

std::vector<Document::EXISTANCE> LevelDocuments::drawOneMayMiss(engine::Random& first)
{
    // At most one of the two is missing: if the first is absent, the second is set to EXISTS
    // without a draw. The opening draw comes from the caller's generator, the later ones from the
    // member.
    if (first.next(0, 100) <= 30)
        return {Document::EXISTANCE::EXISTS, Document::EXISTANCE::EXISTS};
    const Document::EXISTANCE one = GetRandomDocumentExistence();
    if (one == Document::EXISTANCE::DOES_NOT_EXIST)
        return {one, Document::EXISTANCE::EXISTS};
    return {one, GetRandomDocumentExistence()};
}

void LevelDocuments::shuffleTemplateOrder()
{
    // With four templates the list starts as 0, 1, 2, 3 and is then shuffled; each value is an
    // index into both templates and records.
    for (std::size_t i = 0; i < _documentsTemplateList.size(); ++i)
        intList.push_back(static_cast<int>(i));
    ShuffleArray(intList);
}

Document::EXISTANCE LevelDocuments::existenceOf(std::size_t index) const
{
    if (index < _documentsMicroInfoDict.size())
        return _documentsMicroInfoDict[index]->documentMainInfo.value;
    engine::Log::line("No document record at position " + std::to_string(index) + ".");
    // Not EXISTS, so the layout methods create no view for an index without a record.
    return Document::EXISTANCE::NOT_APPLICABLE;
}

void LevelDocuments::logWrongKind(const FolderAsset& folderAsset, std::string_view kindName)
{
    engine::Log::line("Folder asset '" + folderAsset.assetName + "' is not a " + std::string(kindName)
        + ": its _situation is not read.");
}

std::string LevelDocuments::RandomDay()
{
    const engine::Date start(2015, 1, 1);
    const engine::Date end(2019, 5, 1);
    engine::Random generator;
    // The draw excludes its bound, as the table lookups above rely on. The span is 1581 days, so
    // offsets run from 0 to 1580 and the last possible day is 30-04-2019.
    return start.addDays(generator.next(engine::Date::daysBetween(start, end))).format("dd-MM-yyyy");
}

std::string LevelDocuments::RandomDay(std::string_view startDate, std::string_view endDate, bool fullDate)
{
    engine::Random generator;
    return RandomDay(startDate, endDate, fullDate, generator);
}

std::string LevelDocuments::RandomDay(std::string_view startDate, std::string_view endDate, bool fullDate,
    engine::Random& generator)
{
    // The flag decides only how the two bounds are read; the result is a full dd-MM-yyyy date
    // either way.
    const std::string_view pattern = fullDate ? "dd-MM-yyyy" : "yyyy";
    const engine::Date start = engine::Date::parse(startDate, pattern);
    const engine::Date end = engine::Date::parse(endDate, pattern);
    return start.addDays(generator.next(engine::Date::daysBetween(start, end))).format("dd-MM-yyyy");
}

std::string LevelDocuments::RandomName()
{
    engine::Random generator;
    std::string male = RandomMaleFirstName().first;
    std::string female = RandomFemaleFirstName().first;
    // Both first names are already drawn, and this picks one: 0 takes the male name, 1 the female.
    std::string first = generator.next(2) == 0 ? male : female;
    return first + " " + RandomLastName().first;
}

std::pair<std::string, int> LevelDocuments::RandomMaleFirstName()
{
    return drawName(kMaleFirstNames);
}

std::pair<std::string, int> LevelDocuments::RandomFemaleFirstName()
{
    return drawName(kFemaleFirstNames);
}

std::pair<std::string, int> LevelDocuments::RandomLastName()
{
    return drawName(kLastNames);
}

std::string LevelDocuments::RandomAlphaNumericNumber()
{
    engine::Random generator;
    std::string number;
    // The alphabet has 14 characters, so draw 0 gives A, 4 gives the digit 0 and 13 gives 9.
    // Characters may repeat, and nothing checks that a number is unique.
    for (int i = 0; i < 8; ++i)
        number += kAlphabet[static_cast<std::size_t>(generator.next(static_cast<int>(kAlphabet.size())))];
    return number;
}

}
