/*
 * Turns the level JSON into the asset objects the game runs on and gives up the whole load at the
 * first bad value. Small readers each take a JsonNode, check it and return a value; on a mismatch
 * they call fail on that very node, so the report carries its place. The folder readers are
 * templates driven by a procedure description, which supplies a level's asset type, target list,
 * situation names and private records. One LevelAssets is passed from step to step, because later
 * steps look up what earlier ones stored. The public loader turns a thrown LoadFailure into a
 * returned error.
 */
#include "game/data/level_data.hpp"

#include "engine/services/asset_dir.hpp"
#include "engine/services/date.hpp"
#include "game/data/app_names.hpp"
#include "game/model/page_limits.hpp"

namespace game {

namespace {

// The tables from here to kValidities hold the spellings the JSON must use. A new enumerator can
// be loaded only once it has a row in its table.
const EnumNames<Gender> kGenders = {{"MALE", Gender::MALE}, {"FEMALE", Gender::FEMALE}};
const EnumNames<MATURITY> kMaturities = {{"ADULT", MATURITY::ADULT}, {"CHILD", MATURITY::CHILD}};

const EnumNames<VisaType> kVisaTypes = {
    {"SHORT_DURATION", VisaType::SHORT_DURATION},
    {"TRANSIT", VisaType::TRANSIT},
    {"LONG_DURATION_VISITOR", VisaType::LONG_DURATION_VISITOR},
    {"LONG_DURATION_STUDENT", VisaType::LONG_DURATION_STUDENT},
    {"LONG_DURATION_WORK", VisaType::LONG_DURATION_WORK},
    {"LONG_DURATION_FAMILY_REUNION", VisaType::LONG_DURATION_FAMILY_REUNION},
    {"LONG_DURATION_MEDICAL_TREATMENT", VisaType::LONG_DURATION_MEDICAL_TREATMENT},
};

const EnumNames<Document::EXISTANCE> kExistences = {
    {"NOT_APPLICABLE", Document::EXISTANCE::NOT_APPLICABLE},
    {"EXISTS", Document::EXISTANCE::EXISTS},
    {"DOES_NOT_EXIST", Document::EXISTANCE::DOES_NOT_EXIST},
};

const EnumNames<Document::VALIDITY> kValidities = {
    {"NOT_APPLICABLE", Document::VALIDITY::NOT_APPLICABLE},
    {"INVALID", Document::VALIDITY::INVALID},
    {"VALID", Document::VALIDITY::VALID},
};

// Returns the text unchanged; the parse serves only as a check. The model keeps dates as strings,
// so whoever computes with them parses again with the same dd-MM-yyyy pattern.
std::string readDate(const JsonNode& node)
{
    std::string text = node.string();
    try {
        engine::Date::parse(text, "dd-MM-yyyy");
    } catch (const engine::DateError&) {
        // The DateError is turned into a node failure here, because loadLevelData catches
        // LoadFailure and would let a DateError through.
        node.fail("expected a date dd-MM-yyyy, got " + node.text());
    }
    return text;
}

// Level 1 draws the passport's expiry from the entry stamp to the last day it draws.
std::string readEntryStamp(const JsonNode& node)
{
    std::string text = readDate(node);
    // The limit itself is accepted: a stamp on 31 December of the last year passes and leaves a
    // range of one day, while a stamp one day later would turn the range round.
    const engine::Date lastDrawn(kCountryEntryLastYear, 12, 31);
    if (engine::Date::parse(text, "dd-MM-yyyy") > lastDrawn)
        node.fail("expected an entry stamp on or before " + lastDrawn.format("dd-MM-yyyy")
            + " (the last day of the passport expiries drawn from it), got " + node.text());
    return text;
}

// A list with exactly `count` elements.
std::vector<JsonNode> elementsExactly(const JsonNode& node, std::size_t count, const std::string& what)
{
    // Callers index the result up to `count` without a bounds check of their own, so the size has
    // to be settled here.
    std::vector<JsonNode> items = node.elements();
    if (items.size() != count)
        node.fail("expected " + std::to_string(count) + " " + what + ", got " + std::to_string(items.size()));
    return items;
}

// The position in the list is the meaning: entry i names the picture for child i of the image
// bank, so a missing picture cannot simply be left out.
PersonSpriteNames readSpriteNames(const JsonNode& node, const std::filesystem::path& spritesDir)
{
    std::vector<JsonNode> items = elementsExactly(node, kPersonSpriteCount, "sprite names (image bank children 0 to 6)");
    PersonSpriteNames names;
    for (std::size_t i = 0; i < kPersonSpriteCount; ++i)
        names[i] = spriteName(items[i], spritesDir);
    return names;
}

std::shared_ptr<PersonAsset> readPerson(const JsonNode& node)
{
    // A new person field has to be added both to this list and to the reads below.
    // `_personSprites` is accepted here but read by readPersons, since the names are stored apart
    // from the person.
    node.onlyFields({"_assetName", "_gender", "_maturity", "_personSprites", "_passportNumber",
        "_passportExpiryDate", "_entryStampDate", "_firstName", "_lastName", "_age", "_birthDate", "_country",
        "_visaFromDate", "_visaToDate", "_visaType", "_residencePermitExpiryDate", "_residencePermitIDNumber"});
    auto person = std::make_shared<PersonAsset>();
    person->_assetName = node.at("_assetName").name();
    person->_gender = node.at("_gender").enumeration(kGenders);
    person->_maturity = node.at("_maturity").enumeration(kMaturities);
    person->_passportNumber = node.at("_passportNumber").string();
    person->_passportExpiryDate = readDate(node.at("_passportExpiryDate"));
    person->_entryStampDate = readEntryStamp(node.at("_entryStampDate"));
    person->_firstName = node.at("_firstName").name();
    person->_lastName = node.at("_lastName").name();
    person->_age = node.at("_age").string();
    person->_birthDate = readDate(node.at("_birthDate"));
    person->_country = node.at("_country").string();
    person->_visaFromDate = readDate(node.at("_visaFromDate"));
    person->_visaToDate = readDate(node.at("_visaToDate"));
    person->_visaType = node.at("_visaType").enumeration(kVisaTypes);
    person->_residencePermitExpiryDate = readDate(node.at("_residencePermitExpiryDate"));
    person->_residencePermitIDNumber = node.at("_residencePermitIDNumber").string();
    return person;
}

void readPersons(const std::filesystem::path& assetsDir, LevelAssets& assets)
{
    JsonDocument document(assetsDir / "data", "persons.json");
    JsonNode root = document.root();
    root.onlyFields({"persons"});
    for (const JsonNode& entry : root.at("persons").elements()) {
        std::shared_ptr<PersonAsset> person = readPerson(entry);
        // The reference stays good after the emplace below, because the map receives a copy of the
        // shared pointer and both point to the same person.
        const std::string& name = person->_assetName;
        // emplace leaves the map unchanged when the key is taken, so a second person of the same
        // name is reported instead of replacing the first.
        if (!assets.persons.emplace(name, person).second)
            entry.at("_assetName").fail("expected a name that no other person has, got " + entry.at("_assetName").text());
        // Filled under the same key as `persons`, which is what lets bindSpriteBanks look up each
        // person's names without checking for a gap.
        assets.personSprites[name] = readSpriteNames(entry.at("_personSprites"), assetsDir / "sprites");
    }
}

std::vector<std::string> readStrings(const JsonNode& node)
{
    std::vector<std::string> strings;
    for (const JsonNode& item : node.elements())
        strings.push_back(item.string());
    return strings;
}

// Instructions and notifications share one shape: a name, three texts and a list.
template<class Asset>
std::shared_ptr<const Asset> readTexts(const JsonNode& node, std::string_view listField, std::vector<std::string> Asset::*list)
{
    // The list is the one field whose name differs between the two asset types. The caller passes
    // its JSON name and the matching member pointer together, and the two must belong to the same
    // field.
    node.onlyFields({"assetName", "_title", "_startMessage", "_endMessage", listField});
    auto asset = std::make_shared<Asset>();
    asset->assetName = node.at("assetName").name();
    asset->_title = node.at("_title").string();
    asset->_startMessage = node.at("_startMessage").string();
    asset->_endMessage = node.at("_endMessage").string();
    (*asset).*list = readStrings(node.at(listField));
    return asset;
}

void readAllInstructions(const std::filesystem::path& assetsDir, LevelAssets& assets)
{
    JsonDocument document(assetsDir / "data", "instructions.json");
    JsonNode root = document.root();
    root.onlyFields({"instructions"});
    for (const JsonNode& entry : root.at("instructions").elements()) {
        auto instructions = readTexts(entry, "_instructionsList", &InstructionsAsset::_instructionsList);
        if (!assets.instructions.emplace(instructions->assetName, instructions).second)
            entry.at("assetName").fail("expected a name that no other instructions have, got " + entry.at("assetName").text());
    }
}

// A notification is read on the map at one sitting: a few pages at most.
constexpr int kNotificationPages = 3;

std::shared_ptr<const NotificationAsset> readNotification(const JsonNode& node)
{
    // A null entry becomes a null pointer rather than being dropped, so that the notifications
    // after it keep the index of their level.
    if (node.isNull())
        return nullptr;
    auto notification = readTexts(node, "_notificationList", &NotificationAsset::_notificationList);
    const int lines = static_cast<int>(notification->_notificationList.size());
    // The limit counts pages and not lines, so it follows the page size in paging if that changes.
    // Exactly three pages still pass.
    if (paging::pagesFor(lines) > kNotificationPages)
        node.at("_notificationList").fail("expected a notification the popup shows on " + std::to_string(kNotificationPages)
            + " pages at most, got " + std::to_string(lines) + " lines on " + std::to_string(paging::pagesFor(lines)));
    return notification;
}

void readNotifications(const std::filesystem::path& assetsDir, LevelAssets& assets)
{
    JsonDocument document(assetsDir / "data", "notifications.json");
    JsonNode root = document.root();
    root.onlyFields({"notifications"});
    // Entries are stored by position: the first belongs to level 1, the second to level 2. The
    // exact count guarantees that each level has an entry, even if it is null.
    for (const JsonNode& entry : elementsExactly(root.at("notifications"), kLevelCount, "entries, one per level (null for none)"))
        assets.notifications.push_back(readNotification(entry));
}

// Both parts are optional, so an empty object gives a record with neither a main entry nor
// details. Inside a part that is present, key, value and frenchName are all required.
RecordRef readRecord(const JsonNode& node)
{
    node.onlyFields({"documentMainInfo", "documentSingleMicroInfo"});
    auto record = std::make_shared<StringValidityPairList>();
    if (std::optional<JsonNode> main = node.find("documentMainInfo")) {
        main->onlyFields({"key", "value", "frenchName"});
        // Key and value are read into locals first, which fixes the order of the checks. As call
        // arguments they could be evaluated in any order, and the field reported first would vary.
        std::string key = main->at("key").string();
        Document::EXISTANCE existence = main->at("value").enumeration(kExistences);
        record->setMainString(std::move(key), existence, main->at("frenchName").string());
    }
    if (std::optional<JsonNode> details = node.find("documentSingleMicroInfo")) {
        for (const JsonNode& detail : details->elements()) {
            detail.onlyFields({"key", "value", "frenchName"});
            std::string key = detail.at("key").string();
            Document::VALIDITY validity = detail.at("value").enumeration(kValidities);
            record->Add(std::move(key), validity, detail.at("frenchName").string());
        }
    }
    return record;
}

// Tells a list that may be absent from one the level depends on. If `requiredRecords` is 0, a
// missing list means no records; otherwise at least that many must be there. With a requirement of
// 9, a list of 8 fails and a list of 10 is kept whole.
template<class Kind>
RecordList readAuthoredRecords(const JsonNode& folder, const Kind& kind)
{
    std::optional<JsonNode> field = folder.find("_documentsMicroInfoDict");
    if (!field && kind.requiredRecords == 0)
        return {};
    // When the field is missing but required, asking for it with `at` makes the missing field
    // itself the failure, with its place.
    JsonNode list = field ? *field : folder.at("_documentsMicroInfoDict");
    RecordList records;
    for (const JsonNode& entry : list.elements())
        records.push_back(readRecord(entry));
    if (records.size() < kind.requiredRecords)
        list.fail("expected at least " + std::to_string(kind.requiredRecords) + " records ("
            + std::string(kind.requiredRecordsReason) + "), got " + std::to_string(records.size()));
    return records;
}

// Returns a copy of the map's value. For the shared pointers stored here, two folders naming the
// same person therefore share one object, and fail must not return, since the iterator is
// dereferenced right after it.
template<class Map>
typename Map::mapped_type lookUp(const Map& map, const JsonNode& node, const std::string& what)
{
    std::string name = node.name();
    auto found = map.find(name);
    if (found == map.end())
        node.fail("expected " + what + ", got " + node.text());
    return found->second;
}

template<class Kind>
auto readFolder(const JsonNode& node, const Kind& kind, const LevelAssets& assets)
{
    using Asset = typename Kind::FolderAssetKind;
    // These fields are common to all levels; the names of the level's private records are added
    // from its description, so a private record of one level is not accepted in another.
    std::vector<std::string_view> fields = {"assetName", "_personAsset", "_instructionsAsset", "_documentsMicroInfoDict", "_situation"};
    for (const auto& entry : kind.privateRecords)
        fields.push_back(entry.first);
    node.onlyFields(fields);

    auto folder = std::make_shared<Asset>();
    folder->assetName = node.at("assetName").name();
    folder->_personAsset = lookUp(assets.persons, node.at("_personAsset"), "the _assetName of a person in persons.json");
    folder->_instructionsAsset
        = lookUp(assets.instructions, node.at("_instructionsAsset"), "the assetName of instructions in instructions.json");
    folder->_documentsMicroInfoDict = readAuthoredRecords(node, kind);
    folder->_situation = node.at("_situation").enumeration(kind.situations);
    // The year is copied from `assets`, so readLevels has to store it before it reads any folder.
    // Other folder types get no such assignment, and the branch is not compiled for them.
    if constexpr (std::is_same_v<Asset, CountryEntryFolderAsset>)
        folder->contentYear = assets.countryEntryYear;
    for (const auto& [name, member] : kind.privateRecords) {
        // A private record left out of the JSON becomes an empty record and not a null pointer, so
        // the member can be dereferenced either way.
        std::optional<JsonNode> record = node.find(name);
        (*folder).*member = record ? readRecord(*record) : std::make_shared<StringValidityPairList>();
    }
    return std::shared_ptr<const Asset>(std::move(folder));
}

// The year the level-1 content was written for.
int readContentYear(const JsonNode& node)
{
    double year = node.number();
    // Comparing with the truncated value rejects fractions: 2019.5 truncates to 2019, differs and
    // fails, while 2019.0 is accepted as 2019.
    if (year != static_cast<int>(year) || year < 1 || year > kCountryEntryLastYear)
        node.fail("expected a whole year up to " + std::to_string(kCountryEntryLastYear) + ", got " + node.text());
    return static_cast<int>(year);
}

template<class Kind>
void readLevel(const JsonNode& list, const Kind& kind, LevelAssets& assets)
{
    std::vector<JsonNode> entries = list.elements();
    // NOTE: an empty level would score 0 out of 0, which the recap counts as three stars.
    if (entries.empty())
        list.fail("expected at least one folder (an empty level would earn three stars for nothing)");
    // `kind.folders` points to the member list of this level in LevelFolders, so one template
    // fills lists of different asset types. Folders keep their order in the JSON.
    for (const JsonNode& entry : entries)
        (assets.*kind.folders).push_back(readFolder(entry, kind, assets));
}

void readLevels(const std::filesystem::path& assetsDir, LevelAssets& assets)
{
    JsonDocument document(assetsDir / "data", "levels.json");
    JsonNode root = document.root();
    root.onlyFields({"countryEntryYear", "folders"});
    assets.countryEntryYear = readContentYear(root.at("countryEntryYear"));
    std::vector<JsonNode> levels = elementsExactly(root.at("folders"), kLevelCount, "folder lists, one per level");
    std::size_t level = 0;
    // Pairs list and level by order alone: the first procedure visited takes the first list. The
    // index has no check here, so it relies on there being kLevelCount procedures and as many
    // lists, which the line above has ensured for the lists.
    forEachProcedure([&](const auto& procedure) { readLevel(levels[level++], procedure, assets); });
}

// Shares are fractions and not percentages, whatever the field names suggest: 0.5 is accepted as
// one half, 50 fails. Both 0 and 1 are allowed.
float readShare(const JsonNode& node)
{
    double share = node.number();
    if (share < 0 || share > 1)
        node.fail("expected a share between 0 and 1, got " + node.text());
    return static_cast<float>(share);
}

void readRecap(const std::filesystem::path& assetsDir, LevelAssets& assets)
{
    JsonDocument document(assetsDir / "data", "recap.json");
    JsonNode root = document.root();
    root.onlyFields({"OneStarPourcentage", "TwoStarPourcentage", "ThreeStarPourcentage"});
    assets.stars.OneStarPourcentage = readShare(root.at("OneStarPourcentage"));
    assets.stars.TwoStarPourcentage = readShare(root.at("TwoStarPourcentage"));
    assets.stars.ThreeStarPourcentage = readShare(root.at("ThreeStarPourcentage"));
    // Thresholds out of order are not an error; they are raised into order once all three are
    // known.
    assets.stars.normalise();
}

}

std::string spriteName(const JsonNode& node, const std::filesystem::path& spritesDir)
{
    // Without an extension, "person/0" may be found as .svg or .png; "person/0.svg" is looked up
    // as written. Any dot suffix counts as an extension, so "face.v2" gets nothing appended.
    const bool hasExtension = std::filesystem::path(node.name()).has_extension();
    return node.fileIn(spritesDir, "sprites",
        hasExtension ? std::vector<std::string_view> {""} : std::vector<std::string_view> {".svg", ".png"});
}

// The steps must run in this order. From 0.5, 0.3, 0.4 the first raises two to 0.5 and the second
// raises three to 0.5. The other way round, three would stay at 0.4, below two.
void StarThresholds::normalise()
{
    if (OneStarPourcentage > TwoStarPourcentage)
        TwoStarPourcentage = OneStarPourcentage;
    if (TwoStarPourcentage > ThreeStarPourcentage)
        ThreeStarPourcentage = TwoStarPourcentage;
}

// Changes the person objects in place, and since the folders hold pointers to those same objects,
// they see the bank without being touched. A person with no entry in `personSprites` would make
// `at` throw; readPersons fills both maps together.
void LevelAssets::bindSpriteBanks(const BankMaker& makeBank)
{
    for (auto& [name, person] : persons)
        person->_personSprites = makeBank(name, personSprites.at(name));
}

LoadResult<LevelAssets> loadLevelData(const std::filesystem::path& assetsDir)
{
    try {
        // Built as a local, so a failure halfway discards everything read so far and the caller
        // gets either complete assets or an error. Exceptions other than LoadFailure pass through
        // to the caller.
        LevelAssets assets;
        // Persons and instructions first: the folders refer to them by name.
        readPersons(assetsDir, assets);
        readAllInstructions(assetsDir, assets);
        readNotifications(assetsDir, assets);
        readLevels(assetsDir, assets);
        readRecap(assetsDir, assets);
        return assets;
    } catch (const LoadFailure& failure) {
        return failure.error();
    }
}

LoadResult<LevelAssets> loadLevelData()
{
    return loadLevelData(engine::assetDir(kAppNames));
}

}
