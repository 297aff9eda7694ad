/*
 * Checks what the level data says, beyond its being loadable: enough folders per level, distinct
 * applicants, and facts in the folders that agree with the instructions. The suite loads the data
 * once and every test reads that one LevelAssets, so no test may change it. Each test first
 * asserts that s_assets is set, because a failed load leaves it null and assets() dereferences it
 * without a check. The folder lists have different element types, which is why generic lambdas
 * walk them.
 */
#include "game/data/level_data.hpp"

#include "engine/services/date.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

class LevelContentTest : public ::testing::Test {
protected:
    // A failed ASSERT returns from this function only. s_assets then stays null, and the check at
    // the top of each test stops that test before it reads through the pointer.
    static void SetUpTestSuite()
    {
        LoadResult<LevelAssets> result = loadLevelData();
        ASSERT_TRUE(result.ok()) << result.error().message();
        // The assets are moved out of the result, which ends with this function, into storage that
        // lasts for the whole suite.
        s_assets = std::make_unique<LevelAssets>(std::move(result).value());
    }
    static void TearDownTestSuite() { s_assets.reset(); }

    static const LevelAssets& assets() { return *s_assets; }

    static std::unique_ptr<LevelAssets> s_assets;
};

std::unique_ptr<LevelAssets> LevelContentTest::s_assets;

TEST_F(LevelContentTest, EveryLevelHasFoldersInstructionsAndANotification)
{
    ASSERT_TRUE(s_assets);
    const LevelAssets& data = assets();
    // One slot per level, in level order, so that slot 0 is level 1 in the trace and matches
    // notifications[0]. The raw pointers borrow from s_assets and own nothing.
    std::vector<std::vector<const FolderAsset*>> levels(7);
    auto collect = [&](std::size_t level, const auto& list) {
        for (const auto& folder : list)
            levels[level].push_back(folder.get());
    };
    collect(0, data.foldersCountryEntry);
    collect(1, data.foldersResidencePermit);
    collect(2, data.foldersWorkAuthorization);
    collect(3, data.foldersSchoolEnrollmentCertificate);
    collect(4, data.foldersBirthCertificate);
    collect(5, data.foldersMarriageCertificate);
    collect(6, data.foldersNationalityCertificate);
    EXPECT_GE(levels[0].size(), 10u);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        EXPECT_GE(levels[level].size(), 10u);
        // The set is new for each level: an applicant may come back in another level but not twice
        // in the same one. Persons are compared by address, which works because folders naming the
        // same person share one object.
        std::set<const PersonAsset*> applicants;
        for (const FolderAsset* folder : levels[level])
            EXPECT_TRUE(applicants.insert(folder->_personAsset.get()).second) << folder->assetName << ": applicant seen twice";
        // One set of rules per level, and it says something.
        std::set<const InstructionsAsset*> instructions;
        for (const FolderAsset* folder : levels[level])
            instructions.insert(folder->_instructionsAsset.get());
        // Two sets of rules in one level give size 2 and a folder list without entries gives 0.
        // Either one stops the test before begin() is dereferenced.
        ASSERT_EQ(instructions.size(), 1u);
        const InstructionsAsset& rules = **instructions.begin();
        EXPECT_FALSE(rules._title.empty());
        EXPECT_FALSE(rules._startMessage.empty());
        EXPECT_FALSE(rules._endMessage.empty());
        EXPECT_GE(rules._instructionsList.size(), 3u);
        // at() throws when the list is shorter than the level count, and a null entry fails the
        // assertion, so the next line can index and dereference.
        ASSERT_TRUE(data.notifications.at(level));
        EXPECT_FALSE(data.notifications[level]->_notificationList.empty());
    }
}

// Forty faces, each with its own pictures; school and birth folders bring children.
TEST_F(LevelContentTest, ApplicantsAreManyAndDistinct)
{
    ASSERT_TRUE(s_assets);
    EXPECT_GE(assets().persons.size(), 40u);
    // Only the first sprite name of each person is compared. insert() returns false in its second
    // member when another person already brought the same name.
    std::set<std::string> portraits;
    for (const auto& [name, sprites] : assets().personSprites)
        EXPECT_TRUE(portraits.insert(sprites[0]).second) << name << " shares a portrait";
    std::set<Gender> genders;
    for (const auto& [name, person] : assets().persons)
        genders.insert(person->_gender);
    EXPECT_EQ(genders.size(), 2u);
    // Generic because the school and birth folders are different types. count_if gives a signed
    // count, hence the plain 10 in the comparisons below.
    auto children = [](const auto& folders) {
        return std::count_if(folders.begin(), folders.end(),
            [](const auto& folder) { return folder->_personAsset->_maturity == MATURITY::CHILD; });
    };
    EXPECT_GE(children(assets().foldersSchoolEnrollmentCertificate), 10);
    EXPECT_GE(children(assets().foldersBirthCertificate), 10);
}

TEST_F(LevelContentTest, CountryEntryCoversEverySituationGenderAndAge)
{
    ASSERT_TRUE(s_assets);
    // Each set gathers the distinct values of one property on its own. The test asks that every
    // value turns up somewhere, not that every combination of situation, gender and age does.
    std::set<CountryEntrySituation> situations;
    std::set<Gender> genders;
    std::set<MATURITY> maturities;
    std::set<std::string> countries;
    for (const auto& folder : assets().foldersCountryEntry) {
        situations.insert(folder->_situation);
        genders.insert(folder->_personAsset->_gender);
        maturities.insert(folder->_personAsset->_maturity);
        countries.insert(folder->_personAsset->_country);
    }
    EXPECT_EQ(situations.size(), 4u);
    EXPECT_EQ(genders.size(), 2u);
    EXPECT_EQ(maturities.size(), 2u);
    EXPECT_GE(countries.size(), 8u);
}

// Transit counts as a short stay along with the short-duration visa; any other type is taken as
// long-stay by the checks below.
bool isShortStay(VisaType visa)
{
    return visa == VisaType::SHORT_DURATION || visa == VisaType::TRANSIT;
}

// The instructions tell short-stay visas from long-stay ones by their type,
// and the passport expiry is drawn from the entry stamp to 31-12-2027.
TEST_F(LevelContentTest, CountryEntryPersonsAgreeWithTheInstructions)
{
    ASSERT_TRUE(s_assets);
    const engine::Date lastDrawn = engine::Date::parse("31-12-2027", "dd-MM-yyyy");
    for (const auto& folder : assets().foldersCountryEntry) {
        const PersonAsset& person = *folder->_personAsset;
        SCOPED_TRACE(folder->assetName);
        // The comparison is strict: a stamp of 30-12-2027 passes and one of 31-12-2027 fails, so
        // at least one later day is left to draw.
        EXPECT_LT(engine::Date::parse(person._entryStampDate, "dd-MM-yyyy"), lastDrawn);
        // Only the two situations that need a visa tie the visa type to the length of stay.
        // Folders of visa-exempt persons pass whatever type they carry.
        if (folder->_situation == CountryEntrySituation::VISA_NON_EXEMPT_UNDER_3_MONTHS) {
            EXPECT_TRUE(isShortStay(person._visaType));
        }
        if (folder->_situation == CountryEntrySituation::VISA_NON_EXEMPT_ABOVE_3_MONTHS) {
            EXPECT_FALSE(isShortStay(person._visaType));
        }
    }
}

// In the drawn branch the residence permit takes records 7 and 8 from the
// data: the document that the situation does not show must stay neutral.
TEST_F(LevelContentTest, ResidencePermitFoldersKeepTheUnusedDocumentNeutral)
{
    ASSERT_TRUE(s_assets);
    for (const auto& folder : assets().foldersResidencePermit) {
        SCOPED_TRACE(folder->assetName);
        const RecordList& records = folder->_documentsMicroInfoDict;
        // Index 8 is read below, so nine records are the least that will do.
        ASSERT_GE(records.size(), 9u);
        EXPECT_EQ(records[7]->documentMainInfo.key, "WorkAuthorization");
        EXPECT_EQ(records[8]->documentMainInfo.key, "SchoolEnrollmentCertificate");
        const bool worker = folder->_situation == ResidencePermitSituation::IMMATRICULATION_CARD_WORK;
        // A work card shows record 7, so record 8 must be NOT_APPLICABLE; for any other situation
        // it is record 7 that must be.
        EXPECT_EQ(records[worker ? 8 : 7]->documentMainInfo.value, Document::EXISTANCE::NOT_APPLICABLE);
    }
}

// Each entry of the instructions is a whole rule, from its capital to its
// full stop, so that paging never splits one: the popup wraps a long rule
// within its line.
TEST_F(LevelContentTest, EveryInstructionIsAWholeRule)
{
    ASSERT_TRUE(s_assets);
    for (const auto& [name, rules] : assets().instructions) {
        SCOPED_TRACE(name);
        // Taken by value, since the bullet is cut off below and the shared asset must keep its
        // text.
        for (std::string rule : rules->_instructionsList) {
            if (rule.starts_with("• "))
                rule.erase(0, std::string("• ").size());
            ASSERT_FALSE(rule.empty());
            // Plain char may be signed, which would make the bytes of accented letters negative;
            // the cast keeps them above 'z'.
            const auto first = static_cast<unsigned char>(rule.front());
            // An accented capital starts with a lead byte; a lower-case ASCII letter starts a continued line.
            EXPECT_FALSE(first >= 'a' && first <= 'z') << rule;
            EXPECT_TRUE(rule.ends_with(".")) << rule;
        }
    }
}

TEST_F(LevelContentTest, StarThresholdsRise)
{
    ASSERT_TRUE(s_assets);
    const StarThresholds& stars = assets().stars;
    // Equal thresholds fail here, although the loader accepts them: shipped data has to give each
    // star a share of its own.
    EXPECT_GT(stars.OneStarPourcentage, 0.0f);
    EXPECT_LT(stars.OneStarPourcentage, stars.TwoStarPourcentage);
    EXPECT_LT(stars.TwoStarPourcentage, stars.ThreeStarPourcentage);
}

}
}
