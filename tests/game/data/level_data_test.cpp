/*
 * Feeds loadLevelData() small data sets in a temporary folder and checks both what it builds and
 * how it refuses. validFiles() makes a complete set in memory; a test changes one document of it,
 * write() puts the set on disk and load() reads it back. Because the unchanged set loads, the
 * error in a broken case comes from that one change. Two parameterised suites share the fixture:
 * one compares whole error messages, the other the star thresholds after loading.
 */
#include "game/data/level_data.hpp"

#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>

namespace game {
namespace {

using nlohmann::json;

// A person with every field the loader asks for. The seven sprite names match the files that
// SetUp() creates; "p/3.svg" gives its extension and the others leave it out, so both spellings
// are loaded. Only the name varies, which lets the duplicate case add a second person that is
// valid but for its name.
json person(const std::string& name)
{
    return {
        {"_assetName", name},
        {"_gender", "FEMALE"},
        {"_maturity", "CHILD"},
        {"_personSprites", {"p/0", "p/1", "p/2", "p/3.svg", "p/4", "p/5", "p/6"}},
        {"_passportNumber", "FR123"},
        {"_passportExpiryDate", "01-02-2030"},
        {"_entryStampDate", "15-03-2026"},
        {"_firstName", "Léa"},
        {"_lastName", "Roux"},
        {"_age", "9 ans"},
        {"_birthDate", "04-05-2017"},
        {"_country", "France"},
        {"_visaFromDate", "10-03-2026"},
        {"_visaToDate", "10-04-2026"},
        {"_visaType", "TRANSIT"},
        {"_residencePermitExpiryDate", "31-12-2027"},
        {"_residencePermitIDNumber", "E42"},
    };
}

// The smallest record: it has no documentSingleMicroInfo, which the loader accepts as absent.
json record(const std::string& key, const std::string& existence)
{
    return {{"documentMainInfo", {{"key", key}, {"value", existence}, {"frenchName", key + " (fr)"}}}};
}

// Every folder refers to the person "lea" and the instructions "rules", so validFiles() has to
// define both or no folder resolves.
json folder(const std::string& name, const std::string& situation)
{
    return {{"assetName", name}, {"_personAsset", "lea"}, {"_instructionsAsset", "rules"}, {"_situation", situation}};
}

// The smallest data set that loads: one folder per level.
std::map<std::string, json> validFiles()
{
    // The residence permit folder needs at least nine records, with fixed meanings for entries 7
    // and 8. The loop fills 0 to 6 with Doc0 to Doc6, so the two records pushed after it land on 7
    // and 8; changing the loop count would shift them.
    json residence = folder("L2", "IMMATRICULATION_CARD_WORK");
    for (int i = 0; i < 7; ++i)
        residence["_documentsMicroInfoDict"].push_back(record("Doc" + std::to_string(i), "EXISTS"));
    residence["_documentsMicroInfoDict"].push_back(record("WorkAuthorization", "DOES_NOT_EXIST"));
    residence["_documentsMicroInfoDict"].push_back(record("SchoolEnrollmentCertificate", "NOT_APPLICABLE"));

    // The only folder with a private record. The others leave theirs out, which shows that these
    // fields are optional.
    json entry = folder("L1", "VISA_NON_EXEMPT_ABOVE_3_MONTHS");
    entry["_visaStringValidityPairList"] = record("Visa", "EXISTS");
    // json::array makes this a list whatever it holds, here a single entry. The broken cases reach
    // it as documentSingleMicroInfo/0.
    entry["_visaStringValidityPairList"]["documentSingleMicroInfo"]
        = json::array({{{"key", "VisaToDate"}, {"value", "INVALID"}, {"frenchName", "Date d'expiration"}}});

    json notification = {{"assetName", "n1"}, {"_title", "Bravo"}, {"_startMessage", "Début"},
        {"_endMessage", "Fin"}, {"_notificationList", {"ligne"}}};
    // Keyed by file name, so a test can change or drop one document before writing. Each level has
    // a list with one folder, which makes "/folders/1/0" the residence permit. The six nulls keep
    // the notification list at one entry per level while only the first level has a text.
    return {
        {"persons.json", {{"persons", {person("lea")}}}},
        {"instructions.json",
            {{"instructions",
                {{{"assetName", "rules"}, {"_title", "Titre"}, {"_startMessage", "Début"}, {"_endMessage", "Fin"},
                    {"_instructionsList", {"Règle 1", "Règle 2"}}}}}}},
        {"notifications.json", {{"notifications", {notification, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}}}},
        {"levels.json",
            {{"countryEntryYear", 2026},
                {"folders",
                {{entry}, {residence}, {folder("L3", "ANAPEC_CERTIFICATE")}, {folder("L4", "ENROLLMENT_CERTIFICATE")},
                    {folder("L5", "BIRTH_CERTIFICATE")}, {folder("L6", "MARRIAGE_CERTIFICATE")},
                    {folder("L7", "NATIONALITY_CERTIFICATE")}}}}},
        {"recap.json", {{"OneStarPourcentage", 0.5}, {"TwoStarPourcentage", 0.75}, {"ThreeStarPourcentage", 1}}},
    };
}

// Arrays erase by index and objects by key, while a pointer holds both as text, so "8" has to
// become a number first. Erasing from an array moves later elements down; the cases here take the
// last one, as with record 8 of 9, which leaves 8.
void removeAt(json& document, const json::json_pointer& pointer)
{
    // A reference, so that the erase changes the document itself. The root has no last token to
    // erase, so a case with an empty pointer must give a replacement.
    json& parent = document[pointer.parent_pointer()];
    if (parent.is_array())
        parent.erase(static_cast<std::size_t>(std::stoul(pointer.back())));
    else
        parent.erase(pointer.back());
}

class LevelDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_dir.path() / "data");
        // The files stand for the names in person(). All hold the same few characters, even the
        // PNG, so a load that succeeds has looked for the files without reading them as pictures.
        std::filesystem::create_directories(m_dir.path() / "sprites/p");
        // One PNG among the SVGs: both forms name a sprite.
        for (const char* sprite : {"0.svg", "1.svg", "2.svg", "3.svg", "4.svg", "5.svg", "6.png"})
            std::ofstream(m_dir.path() / "sprites/p" / sprite) << "<svg/>";
    }
    // Writes the given files and deletes none. A document dropped from the map is missing on disk
    // only because each test starts with an empty data folder.
    void write(const std::map<std::string, json>& files)
    {
        for (const auto& [name, document] : files)
            std::ofstream(m_dir.path() / "data" / name) << document.dump(2);
    }
    // Takes the root that holds data/ and sprites/, not the data folder.
    LoadResult<LevelAssets> load() { return loadLevelData(m_dir.path()); }

    // GoogleTest makes a new fixture object for each test, so no test sees the files of another.
    engine::testing::TempDataDir m_dir;
};

TEST_F(LevelDataTest, ReadsEveryFileIntoSharedAssets)
{
    write(validFiles());
    LoadResult<LevelAssets> result = load();
    ASSERT_TRUE(result.ok()) << result.error().message();
    // Refers into `result`, which has to live as long as the checks that follow.
    LevelAssets& assets = result.value();

    const PersonAsset& lea = *assets.persons.at("lea");
    EXPECT_EQ(lea._gender, Gender::FEMALE);
    EXPECT_EQ(lea._maturity, MATURITY::CHILD);
    EXPECT_EQ(lea._visaType, VisaType::TRANSIT);
    EXPECT_EQ(lea._firstName, "Léa");
    EXPECT_EQ(lea._entryStampDate, "15-03-2026");
    EXPECT_EQ(lea._residencePermitIDNumber, "E42");
    // The name stays as the data gives it: the file on disk is 6.png, yet no extension is added.
    EXPECT_EQ(assets.personSprites.at("lea")[6], "p/6");

    ASSERT_EQ(assets.foldersCountryEntry.size(), 1u);
    const CountryEntryFolderAsset& entry = *assets.foldersCountryEntry[0];
    EXPECT_EQ(entry._situation, CountryEntrySituation::VISA_NON_EXEMPT_ABOVE_3_MONTHS);
    // Compared by address: the folder must hold the very object in the map and not an equal copy.
    // The sprite bank test relies on this, since a bank set on the person has to show through each
    // folder.
    EXPECT_EQ(entry._personAsset.get(), assets.persons.at("lea").get());
    EXPECT_EQ(entry._instructionsAsset.get(), assets.instructions.at("rules").get());
    EXPECT_EQ(entry._instructionsAsset->_instructionsList, (std::vector<std::string> {"Règle 1", "Règle 2"}));
    // The file says "VisaToDate", but in the visa record the entry is found under "ToDate".
    EXPECT_EQ((*entry._visaStringValidityPairList)["ToDate"], Document::VALIDITY::INVALID);
    // Omitted private records are empty records, not missing ones.
    ASSERT_TRUE(entry._passportStringValidityPairList);
    EXPECT_TRUE(entry._passportStringValidityPairList->empty());
    EXPECT_TRUE(entry._documentsMicroInfoDict.empty());

    const ResidencePermitFolderAsset& residence = *assets.foldersResidencePermit[0];
    EXPECT_EQ(residence._situation, ResidencePermitSituation::IMMATRICULATION_CARD_WORK);
    // Entries 7 and 8 are read next, so a shorter list has to stop the test here.
    ASSERT_EQ(residence._documentsMicroInfoDict.size(), 9u);
    EXPECT_EQ(residence._documentsMicroInfoDict[7]->documentMainInfo.key, "WorkAuthorization");
    EXPECT_EQ(residence._documentsMicroInfoDict[7]->documentMainInfo.value, Document::EXISTANCE::DOES_NOT_EXIST);
    EXPECT_EQ(residence._documentsMicroInfoDict[8]->documentMainInfo.value, Document::EXISTANCE::NOT_APPLICABLE);

    // Null entries are kept rather than skipped, so the index into the list remains the level.
    ASSERT_EQ(assets.notifications.size(), 7u);
    EXPECT_EQ(assets.notifications[0]->_notificationList, (std::vector<std::string> {"ligne"}));
    EXPECT_EQ(assets.notifications[1], nullptr);
    EXPECT_FLOAT_EQ(assets.stars.TwoStarPourcentage, 0.75f);
}

TEST_F(LevelDataTest, BindSpriteBanksGivesEachPersonTheBankBuiltFromItsNames)
{
    write(validFiles());
    LoadResult<LevelAssets> result = load();
    ASSERT_TRUE(result.ok()) << result.error().message();
    LevelAssets& assets = result.value();
    std::unique_ptr<engine::View> bank = engine::View::create("Bank");
    // Filled by the callback. If the callback never ran, the name would still be empty and the
    // check for "p/0" would fail.
    PersonSpriteNames seen;
    // Loading yields sprite names only; the caller supplies the function that turns the seven
    // names of a person into a view. The test hands back one plain view and needs no real
    // pictures.
    assets.bindSpriteBanks([&](const std::string& name, const PersonSpriteNames& sprites) {
        EXPECT_EQ(name, "lea");
        seen = sprites;
        return engine::Ref<engine::View>(bank.get());
    });
    EXPECT_EQ(seen[0], "p/0");
    // Read through a folder of the fifth level, although the bank was given for the person: it
    // arrives there because the folder shares that person.
    EXPECT_EQ(assets.foldersBirthCertificate[0]->_personAsset->_personSprites.get(), bank.get());
}

// One change to the valid set and the error it must cause.
struct BrokenCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* label;
    // Used twice: to pick the document to change, and as the file that the error must name.
    const char* file;
    // A JSON pointer into that document; the empty string is the document as a whole.
    const char* pointer;
    // Replaces the value at `pointer`; none removes it.
    std::optional<json> replacement;
    // The complete message, compared for equality, so any rewording in the loader has to be
    // repeated here.
    const char* message;
};

// GoogleTest finds this by its name in the namespace of BrokenCase. Without it, a failure would
// print the bytes of the struct.
void PrintTo(const BrokenCase& broken, std::ostream* out)
{
    *out << broken.label;
}

// Some cases lean on details of the set. DuplicatePerson writes to "/persons/1", one past the only
// person, which appends. In PointerEscapesSlash "~1" stands for a slash, so the key is "a/b" and
// the message must escape it again. "p/6.svg" fails because sprite 6 exists only as a PNG, while
// "p/6" would be found. SituationOfAnotherLevel uses a situation that is valid in level 5, to show
// that each level accepts only its own.
const BrokenCase kBrokenCases[] = {
    {"MissingField", "persons.json", "/persons/0/_gender", std::nullopt,
        "persons.json: /persons/0: expected the field _gender"},
    {"WrongType", "persons.json", "/persons/0/_age", json(9), "persons.json: /persons/0/_age: expected a string, got 9"},
    {"BadGender", "persons.json", "/persons/0/_gender", json("F"),
        "persons.json: /persons/0/_gender: expected one of MALE, FEMALE, got \"F\""},
    {"ImpossibleDate", "persons.json", "/persons/0/_entryStampDate", json("31-02-2026"),
        "persons.json: /persons/0/_entryStampDate: expected a date dd-MM-yyyy, got \"31-02-2026\""},
    {"EntryStampAfterTheLastDrawnDay", "persons.json", "/persons/0/_entryStampDate", json("01-01-2028"),
        "persons.json: /persons/0/_entryStampDate: expected an entry stamp on or before 31-12-2027 (the last day of "
        "the passport expiries drawn from it), got \"01-01-2028\""},
    {"ContentYearAfterItsDates", "levels.json", "/countryEntryYear", json(2030),
        "levels.json: /countryEntryYear: expected a whole year up to 2027, got 2030"},
    {"ContentYearMissing", "levels.json", "/countryEntryYear", std::nullopt,
        "levels.json: expected the field countryEntryYear"},
    {"DateInAnotherForm", "persons.json", "/persons/0/_visaToDate", json("2026-04-10"),
        "persons.json: /persons/0/_visaToDate: expected a date dd-MM-yyyy, got \"2026-04-10\""},
    {"SpriteBankTooShort", "persons.json", "/persons/0/_personSprites", json({"p/0"}),
        "persons.json: /persons/0/_personSprites: expected 7 sprite names (image bank children 0 to 6), got 1"},
    {"MissingSprite", "persons.json", "/persons/0/_personSprites/4", json("p/nobody"),
        "persons.json: /persons/0/_personSprites/4: expected the name of a file inside sprites/, found none for \"p/nobody\""},
    {"SpriteWithWrongExtension", "persons.json", "/persons/0/_personSprites/6", json("p/6.svg"),
        "persons.json: /persons/0/_personSprites/6: expected the name of a file inside sprites/, found none for \"p/6.svg\""},
    {"DuplicatePerson", "persons.json", "/persons/1", person("lea"),
        "persons.json: /persons/1/_assetName: expected a name that no other person has, got \"lea\""},
    {"MisspeltField", "persons.json", "/persons/0/_fistName", json("Léa"),
        "persons.json: /persons/0/_fistName: unexpected field"},
    {"PointerEscapesSlash", "persons.json", "/persons/0/a~1b", json(1), "persons.json: /persons/0/a~1b: unexpected field"},
    {"BadSituation", "levels.json", "/folders/0/0/_situation", json("VISA_EXEMPT"),
        "levels.json: /folders/0/0/_situation: expected one of VISA_EXEMPT_UNDER_3_MONTHS, VISA_EXEMPT_ABOVE_3_MONTHS, "
        "VISA_NON_EXEMPT_UNDER_3_MONTHS, VISA_NON_EXEMPT_ABOVE_3_MONTHS, got \"VISA_EXEMPT\""},
    {"SituationOfAnotherLevel", "levels.json", "/folders/2/0/_situation", json("BIRTH_CERTIFICATE"),
        "levels.json: /folders/2/0/_situation: expected one of ANAPEC_CERTIFICATE, got \"BIRTH_CERTIFICATE\""},
    {"SituationAsNumber", "levels.json", "/folders/4/0/_situation", json(0),
        "levels.json: /folders/4/0/_situation: expected one of BIRTH_CERTIFICATE, got 0"},
    {"DanglingPerson", "levels.json", "/folders/3/0/_personAsset", json("nobody"),
        "levels.json: /folders/3/0/_personAsset: expected the _assetName of a person in persons.json, got \"nobody\""},
    {"DanglingInstructions", "levels.json", "/folders/6/0/_instructionsAsset", json("manual"),
        "levels.json: /folders/6/0/_instructionsAsset: expected the assetName of instructions in instructions.json, "
        "got \"manual\""},
    {"EmptyFolderList", "levels.json", "/folders/5", json::array(),
        "levels.json: /folders/5: expected at least one folder (an empty level would earn three stars for nothing)"},
    {"MissingLevel", "levels.json", "/folders/6", std::nullopt,
        "levels.json: /folders: expected 7 folder lists, one per level, got 6"},
    {"ResidencePermitWithoutEntries7And8", "levels.json", "/folders/1/0/_documentsMicroInfoDict/8", std::nullopt,
        "levels.json: /folders/1/0/_documentsMicroInfoDict: expected at least 9 records (entries 7 and 8 give the work "
        "authorization and the school enrollment certificate), got 8"},
    {"ResidencePermitWithoutRecords", "levels.json", "/folders/1/0/_documentsMicroInfoDict", std::nullopt,
        "levels.json: /folders/1/0: expected the field _documentsMicroInfoDict"},
    {"BadExistence", "levels.json", "/folders/1/0/_documentsMicroInfoDict/7/documentMainInfo/value", json("MISSING"),
        "levels.json: /folders/1/0/_documentsMicroInfoDict/7/documentMainInfo/value: expected one of NOT_APPLICABLE, "
        "EXISTS, DOES_NOT_EXIST, got \"MISSING\""},
    {"BadValidity", "levels.json", "/folders/0/0/_visaStringValidityPairList/documentSingleMicroInfo/0/value",
        json("EXPIRED"),
        "levels.json: /folders/0/0/_visaStringValidityPairList/documentSingleMicroInfo/0/value: expected one of "
        "NOT_APPLICABLE, INVALID, VALID, got \"EXPIRED\""},
    {"PrivateRecordOfAnotherKind", "levels.json", "/folders/2/0/_visaStringValidityPairList", json::object(),
        "levels.json: /folders/2/0/_visaStringValidityPairList: unexpected field"},
    {"FolderListNotAnArray", "levels.json", "/folders/0", json::object(),
        "levels.json: /folders/0: expected an array, got an object"},
    {"EmptyFolderName", "levels.json", "/folders/0/0/assetName", json(""),
        "levels.json: /folders/0/0/assetName: expected a non-empty string"},
    {"InstructionAsNumber", "instructions.json", "/instructions/0/_instructionsList/1", json(2),
        "instructions.json: /instructions/0/_instructionsList/1: expected a string, got 2"},
    {"NotificationWithoutLines", "notifications.json", "/notifications/0/_notificationList", std::nullopt,
        "notifications.json: /notifications/0: expected the field _notificationList"},
    {"InstructionsWithNotificationLines", "instructions.json", "/instructions/0/_notificationList", json::array(),
        "instructions.json: /instructions/0/_notificationList: unexpected field"},
    {"NotificationLongerThanThreePages", "notifications.json", "/notifications/0/_notificationList",
        json(std::vector<std::string>(26, "ligne")),
        "notifications.json: /notifications/0/_notificationList: expected a notification the popup shows on 3 pages at "
        "most, got 26 lines on 4"},
    {"NotificationPerLevel", "notifications.json", "/notifications/6", std::nullopt,
        "notifications.json: /notifications: expected 7 entries, one per level (null for none), got 6"},
    {"ShareAboveOne", "recap.json", "/TwoStarPourcentage", json(1.5),
        "recap.json: /TwoStarPourcentage: expected a share between 0 and 1, got 1.5"},
    {"ShareAsText", "recap.json", "/OneStarPourcentage", json("50%"),
        "recap.json: /OneStarPourcentage: expected a number, got \"50%\""},
    {"RootNotAnObject", "recap.json", "", json::array(), "recap.json: expected an object, got an array"},
};

// Joins the files and helpers of LevelDataTest with a parameter, so each case runs as a test of
// its own with its own folder.
class BrokenLevelDataTest : public LevelDataTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLevelDataTest, StopsWithFilePlaceAndExpectation)
{
    const BrokenCase& broken = GetParam();
    // A new set for each case, so the change cannot leak into the next.
    std::map<std::string, json> files = validFiles();
    json& document = files.at(broken.file);
    json::json_pointer pointer(broken.pointer);
    // std::nullopt means that the value is removed. A JSON null would be a replacement like any
    // other. The assignment also creates keys that do not exist yet, which the misspelt field
    // needs.
    if (broken.replacement)
        document[pointer] = *broken.replacement;
    else
        removeAt(document, pointer);
    write(files);

    LoadResult<LevelAssets> result = load();
    // Has to stop the test, because error() is read next and a successful load has none.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message(), broken.message);
    EXPECT_EQ(result.error().file, broken.file);
}

// Names each test after its label instead of its index, so a failure can be found in the table and
// run alone by name.
INSTANTIATE_TEST_SUITE_P(LevelData, BrokenLevelDataTest, ::testing::ValuesIn(kBrokenCases),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(LevelDataTest, MissingFileIsNamed)
{
    std::map<std::string, json> files = validFiles();
    files.erase("recap.json");
    write(files);
    LoadResult<LevelAssets> result = load();
    ASSERT_FALSE(result.ok());
    // The reason is taken from strerror, so the expected text follows the wording of the C library
    // in use.
    EXPECT_EQ(result.error().message(), "recap.json: cannot be read from " + (m_dir.path() / "data").string()
            + ": cannot be opened: " + std::strerror(ENOENT));
}

TEST_F(LevelDataTest, TextThatIsNotJsonIsNamed)
{
    write(validFiles());
    // Opening the stream empties the valid levels.json before the cut-off text goes in. The
    // temporary stream closes at the end of the statement, so the text is on disk before load()
    // runs.
    std::ofstream(m_dir.path() / "data/levels.json") << "{\"folders\": [";
    LoadResult<LevelAssets> result = load();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().file, "levels.json");
    // Text that cannot be parsed has no JSON place to name, so the pointer is empty and only the
    // file is given.
    EXPECT_EQ(result.error().pointer, "");
    // Only the beginning is compared, as the rest holds the details of the parse failure.
    EXPECT_EQ(result.error().expected.rfind("expected JSON: ", 0), 0u) << result.error().expected;
}

struct ThresholdCase {
    // The shares as written to recap.json, in the order one, two and three stars.
    StarThresholds authored;
    // The shares expected after loading, where none is lower than the one before it.
    StarThresholds normalised;
};

class StarThresholdTest : public LevelDataTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(StarThresholdTest, AreNormalisedAsLoaded)
{
    const ThresholdCase& thresholds = GetParam();
    std::map<std::string, json> files = validFiles();
    // Replaces the whole document, so all three shares come from the case. They pass through JSON
    // text on the way, which is why the checks below use EXPECT_FLOAT_EQ and not exact equality.
    files["recap.json"] = {{"OneStarPourcentage", thresholds.authored.OneStarPourcentage},
        {"TwoStarPourcentage", thresholds.authored.TwoStarPourcentage},
        {"ThreeStarPourcentage", thresholds.authored.ThreeStarPourcentage}};
    write(files);
    LoadResult<LevelAssets> result = load();
    ASSERT_TRUE(result.ok()) << result.error().message();
    const StarThresholds& stars = result.value().stars;
    EXPECT_FLOAT_EQ(stars.OneStarPourcentage, thresholds.normalised.OneStarPourcentage);
    EXPECT_FLOAT_EQ(stars.TwoStarPourcentage, thresholds.normalised.TwoStarPourcentage);
    EXPECT_FLOAT_EQ(stars.ThreeStarPourcentage, thresholds.normalised.ThreeStarPourcentage);
}

// Each share is raised to the one before it when it is lower, working from one star up. For 0.8,
// 0.6, 0.5 the second becomes 0.8 and the third is then measured against that 0.8, not against the
// 0.6 it was written with. For 0.4, 0.2, 0.9 only the second moves. Shares already in order stay
// as they are, and three zeros are accepted.
INSTANTIATE_TEST_SUITE_P(LevelData, StarThresholdTest,
    ::testing::Values(ThresholdCase {{0.5f, 0.75f, 1.0f}, {0.5f, 0.75f, 1.0f}},
        ThresholdCase {{0.8f, 0.6f, 0.5f}, {0.8f, 0.8f, 0.8f}},
        ThresholdCase {{0.5f, 0.9f, 0.7f}, {0.5f, 0.9f, 0.9f}},
        ThresholdCase {{0.4f, 0.2f, 0.9f}, {0.4f, 0.4f, 0.9f}},
        ThresholdCase {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}));

}
}
