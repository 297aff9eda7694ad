/*
 * Lays out country entry folders on a bare desk and checks the records against the documents
 * shown. The path is the same in nearly all tests: setValidities fills the records from the
 * situation and a forced draw, then setSituation builds the views and leaves the validity of each
 * shown date in its record. The desk date is plain text on the desk, so it has to be set before
 * these calls. The other tests cover the visa helpers, malformed dates and assets that must build
 * nothing.
 */
#include "tests/game/dossiers/desk_fixture.hpp"

#include "engine/services/date.hpp"
#include "game/dossiers/country_entry_docs.hpp"
#include "game/dossiers/dossier_error.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::testing;
using ::testing::Message;
using Validity = Document::VALIDITY;
using Situation = CountryEntryDocs::SITUATION;

namespace {

// The base class is built first, so the desk, root view and person exist when these members use
// them. The casts are unchecked and hold only because level 1 gives the country entry kinds.
struct CountryDesk : DeskFixture {
    std::shared_ptr<CountryEntryFolderAsset> folderAsset = std::static_pointer_cast<CountryEntryFolderAsset>(asset(1));
    CountryEntryDocs* docs = folder<CountryEntryDocs>(1);

    void setDeskDate(const char* text) { engine::testing::componentOf<engine::Text>(&desk.deskDate()).text = text; }

    // Forces the first draw from 0 to 99 into the given range, which must be in place before
    // setValidities uses it. Draws after the first are not constrained. The views are not built
    // here: a test that reads them calls setSituation next.
    void run(Situation situation, std::pair<int, int> draw)
    {
        folderAsset->_situation = situation;
        docs->random = drawing({draw});
        docs->setValidities(*folderAsset);
    }

    // Whether the date shown, as "dd-MM-yyyy", lies strictly after the desk date.
    Validity expectedFor(const std::string& shown) const
    {
        // The desk writes its date with dots and the documents with dashes, so each side needs its
        // own format. Equal dates give INVALID.
        auto deskDay
            = engine::Date::parse(engine::testing::componentOf<engine::Text>(&desk.deskDate()).text, "dd.MM.yyyy");
        return engine::Date::parse(shown, "dd-MM-yyyy") > deskDay ? Validity::VALID : Validity::INVALID;
    }
};

std::vector<std::string> keys(const LevelDocuments& docs)
{
    std::vector<std::string> out;
    for (const auto& record : docs._documentsMicroInfoDict)
        out.push_back(record->documentMainInfo.key);
    return out;
}

std::vector<Validity> details(const StringValidityPairList& record)
{
    std::vector<Validity> out;
    for (const auto& detail : record)
        out.push_back(detail.value);
    return out;
}

}

TEST(CountryEntryDocs, RecordsFollowTheSituationAndTheOneDraw)
{
    const Validity kNAv = Validity::NOT_APPLICABLE;
    struct Case {
        Situation situation;
        std::pair<int, int> draw;
        std::vector<Document::EXISTANCE> existences; // passport, visa, permit, stamp
        std::size_t permitDetails;
    };
    // The one draw settles a different document by length of stay. Under 3 months it decides the
    // stamp: 0 to 50 leaves it not applicable, 51 to 99 makes it exist. Above 3 months the stamp
    // is always there and the draw decides the permit. A missing permit has no details, while one
    // that is not applicable still has one.
    const Case cases[] {
        {Situation::VISA_EXEMPT_UNDER_3_MONTHS, kMissing, {kIn, kNA, kNA, kNA}, 1},
        {Situation::VISA_EXEMPT_UNDER_3_MONTHS, kPresent, {kIn, kNA, kNA, kIn}, 1},
        {Situation::VISA_EXEMPT_ABOVE_3_MONTHS, kMissing, {kIn, kNA, kOut, kIn}, 0},
        {Situation::VISA_EXEMPT_ABOVE_3_MONTHS, kPresent, {kIn, kNA, kIn, kIn}, 1},
        {Situation::VISA_NON_EXEMPT_UNDER_3_MONTHS, kMissing, {kIn, kIn, kNA, kNA}, 1},
        {Situation::VISA_NON_EXEMPT_UNDER_3_MONTHS, kPresent, {kIn, kIn, kNA, kIn}, 1},
        {Situation::VISA_NON_EXEMPT_ABOVE_3_MONTHS, kMissing, {kIn, kIn, kOut, kIn}, 0},
        {Situation::VISA_NON_EXEMPT_ABOVE_3_MONTHS, kPresent, {kIn, kIn, kIn, kIn}, 1},
    };
    for (const Case& c : cases) {
        CountryDesk d;
        d.run(c.situation, c.draw);
        const auto label = Message() << "situation " << static_cast<int>(c.situation) << " draw " << c.draw.first;
        ASSERT_EQ(keys(*d.docs), (std::vector<std::string> {"Passport", "Visa", "ResidencePermit", "EntryStamp"})) << label;
        EXPECT_EQ(existences(*d.docs), c.existences) << label;
        const auto& records = d.docs->_documentsMicroInfoDict;
        EXPECT_EQ(records[0]->documentMainInfo.frenchName, "Passeport");
        EXPECT_EQ(records[2]->documentMainInfo.frenchName, "Titre de Séjour");
        EXPECT_EQ(records[3]->documentMainInfo.frenchName, "Tampon d'Entrée");
        EXPECT_EQ(records[1]->documentSingleMicroInfo->at(1).frenchName, "Date d'expiration");
        EXPECT_EQ(records[1]->documentSingleMicroInfo->at(0).value, kNAv) << label;
        EXPECT_EQ(records[2]->documentSingleMicroInfo->size(), c.permitDetails) << label;
        EXPECT_TRUE(records[3]->empty());

        // Drops the EntryStamp record, so the checks on records[3] have to come before this call:
        // records is a reference to the same list and has three entries from here on.
        d.docs->setSituation(*d.folderAsset);
        EXPECT_EQ(keys(*d.docs), (std::vector<std::string> {"Passport", "Visa", "ResidencePermit"})) << label;
        EXPECT_TRUE(d.harness.log().contains("Passport Set."));
        // The validities are those of the dates shown on the documents.
        const auto& pairs = d.docs->_documentsTemplateInstanceList;
        const engine::View* passport = pairs[0].second.get();
        ASSERT_NE(passport, nullptr);
        EXPECT_EQ(details(*records[0]), std::vector<Validity> {d.expectedFor(textAt(passport, 7))}) << label;
        const bool visa = c.existences[1] == kIn;
        const bool permit = c.existences[2] == kIn;
        if (visa) {
            const engine::View* page = passport->child(8);
            ASSERT_NE(page, nullptr) << label;
            EXPECT_EQ(records[1]->documentSingleMicroInfo->at(1).value, d.expectedFor(textAt(page, 2))) << label;
        } else {
            EXPECT_EQ(records[1]->documentSingleMicroInfo->at(1).value, kNAv) << label;
        }
        // The list holds only documents that exist, in the order passport, visa, permit, stamp.
        // Without a visa the permit moves up from index 2 to 1.
        std::size_t permitPair = visa ? 2 : 1;
        if (permit) {
            const ViewPair& pair = pairs[permitPair];
            ASSERT_TRUE(pair.first) << label;
            EXPECT_EQ(pair.first->localPosition().x, -275.0f);
            EXPECT_EQ(details(*records[2]), std::vector<Validity> {d.expectedFor(textAt(pair.second.get(), 4))});
            EXPECT_TRUE(d.harness.log().contains("Residence Permit Set."));
        }
        // Visa and stamp are laid inside the passport after its own eight children, which is why
        // the visa is child 8 above. The permit lies on its own and is not counted. With both a
        // visa and a stamp the passport has 10 children.
        const std::size_t shownInside = (visa ? 1u : 0u) + (c.existences[3] == kIn ? 1u : 0u);
        EXPECT_EQ(passport->childCount(), 8u + shownInside) << label;
        EXPECT_EQ(d.folder<LevelDocuments>(1)->view()->name(), "Folder");
        // Works out the verdict again from the three records left: a missing document, an expired
        // single date, or an expired second detail, which is the visa's expiry, makes the folder
        // invalid. The size test keeps at(1) within range.
        EXPECT_EQ(d.docs->DocsAreValid(), [&] {
            for (const auto& r : records)
                if ((r->empty() && r->documentMainInfo.value == kOut) || (*r)["Date"] == Validity::INVALID
                    || (r->documentSingleMicroInfo->size() == 2 && r->documentSingleMicroInfo->at(1).value == Validity::INVALID))
                    return false;
            return true;
        }()) << label;
    }
}

TEST(CountryEntryDocs, ADateOnTheDeskDateIsInvalidAndTheNextDayValid)
{
    // The drawn expiry runs from the entry stamp up to, but not including, 31-12-2027, so this
    // stamp leaves one possible day. With this situation and draw the passport is the only
    // document in force, so its validity decides the whole folder.
    const std::pair<const char*, Validity> cases[] {
        {"30.12.2027", Validity::INVALID}, {"29.12.2027", Validity::VALID}, {"31.12.2027", Validity::INVALID}};
    for (auto [deskDate, expected] : cases) {
        CountryDesk d;
        // The passport's expiry range is then a single day: 30-12-2027.
        d.person->_entryStampDate = "30-12-2027";
        d.setDeskDate(deskDate);
        d.run(Situation::VISA_EXEMPT_UNDER_3_MONTHS, kMissing);
        d.docs->setSituation(*d.folderAsset);
        EXPECT_EQ(textAt(d.docs->_documentsTemplateInstanceList[0].second.get(), 7), "30-12-2027");
        EXPECT_EQ(d.docs->_documentsMicroInfoDict[0]->documentSingleMicroInfo->at(0).value, expected) << deskDate;
        EXPECT_EQ(d.docs->DocsAreValid(), expected == Validity::VALID) << deskDate;
    }
}

// The level's years are written for its content year; a desk in a later
// year moves them and the entry stamp forward by the same whole years.
TEST(CountryEntryDocs, ALaterDeskYearMovesTheDrawnYearsAndTheStamp)
{
    using engine::Date;
    struct Case {
        int contentYear;
        const char* deskDate;
        const char* stamp;
        const char* shownStamp;
        int firstYear; // of the visa start and permit range; the last is 11 later
    };
    // The shift is the desk year minus the content year: 2040 - 2026 = 14 turns 2016 into 2030 and
    // the 2026 stamp into 2040. An earlier desk year gives no shift, and neither does a content
    // year of 0.
    const Case cases[] {
        {2026, "24.12.2026", "02-11-2026", "02-11-2026", 2016},
        {2026, "01.01.2020", "02-11-2026", "02-11-2026", 2016},
        {2026, "15.06.2040", "02-11-2026", "02-11-2040", 2030},
        {0, "15.06.2040", "02-11-2026", "02-11-2026", 2016},
        // A leap day moved to a year without one is the day before 1 March.
        {2024, "10.01.2025", "29-02-2024", "28-02-2025", 2017},
    };
    for (const Case& c : cases) {
        for (int folder = 0; folder < 40; ++folder) {
            CountryDesk d;
            const auto label = Message() << c.contentYear << " on " << c.deskDate << ", folder " << folder;
            d.folderAsset->contentYear = c.contentYear;
            d.person->_entryStampDate = c.stamp;
            d.setDeskDate(c.deskDate);
            d.run(Situation::VISA_NON_EXEMPT_ABOVE_3_MONTHS, kPresent);
            d.docs->setSituation(*d.folderAsset);
            const auto& pairs = d.docs->_documentsTemplateInstanceList;
            ASSERT_EQ(pairs.size(), 4u) << label;
            auto dateAt = [](const engine::View* view, std::size_t child) {
                return Date::parse(textAt(view, child), "dd-MM-yyyy");
            };
            // Ranges include their first day and exclude their last. For 2016 the visa starts
            // before 31-12-2017 and expires on that day or later, so a drawn visa cannot end
            // before it begins.
            const Date first(c.firstYear, 1, 1), visaSplit(c.firstYear + 1, 12, 31), last(c.firstYear + 11, 12, 31);
            EXPECT_EQ(textAt(pairs[3].second.get(), 0), c.shownStamp) << label;
            const Date passport = dateAt(pairs[0].second.get(), 7);
            EXPECT_GE(passport, Date::parse(c.shownStamp, "dd-MM-yyyy")) << label;
            EXPECT_LT(passport, last) << label;
            const engine::View* visa = pairs[1].second.get();
            EXPECT_GE(dateAt(visa, 1), first) << label;
            EXPECT_LT(dateAt(visa, 1), visaSplit) << label;
            EXPECT_GE(dateAt(visa, 2), visaSplit) << label;
            EXPECT_LT(dateAt(visa, 2), last) << label;
            const Date permit = dateAt(pairs[2].second.get(), 4);
            EXPECT_GE(permit, first) << label;
            EXPECT_LT(permit, last) << label;
        }
    }
}

TEST(CountryEntryDocs, DetailWritersFillTheListedChildren)
{
    CountryDesk d;
    d.run(Situation::VISA_NON_EXEMPT_ABOVE_3_MONTHS, kPresent);
    d.docs->setSituation(*d.folderAsset);
    const auto& pairs = d.docs->_documentsTemplateInstanceList;
    ASSERT_EQ(pairs.size(), 4u);
    const engine::View* passport = pairs[0].second.get();
    EXPECT_EQ(spriteAt(passport, 0), "person/3.svg");
    EXPECT_EQ(spriteAt(passport, 1), "person/5.svg");
    const std::vector<std::string> passportTexts {"AB123456", "Amina Benali", "34", "Sénégal", "RP998877"};
    // Children 0 and 1 are pictures, so the texts start at 2; child 7 is the drawn expiry date and
    // is left to the other tests. The visa's texts start at 3, after a picture and two dates.
    for (std::size_t i = 0; i < passportTexts.size(); ++i)
        EXPECT_EQ(textAt(passport, i + 2), passportTexts[i]) << i;

    const engine::View* visa = pairs[1].second.get();
    ASSERT_EQ(visa->parent(), passport);
    EXPECT_EQ(visa->localPosition().y, 210.0f);
    EXPECT_EQ(visa->localScale().x, 0.55f);
    EXPECT_EQ(visa->localScale().y, 0.5f);
    EXPECT_EQ(spriteAt(visa, 0), "person/3.svg");
    EXPECT_LT(engine::Date::parse(textAt(visa, 1), "dd-MM-yyyy"), engine::Date(2017, 12, 31));
    EXPECT_GE(engine::Date::parse(textAt(visa, 2), "dd-MM-yyyy"), engine::Date(2017, 12, 31));
    const std::vector<std::string> visaTexts {"Travail", "89", "AB123456", "Sénégal", "Amina Benali"};
    for (std::size_t i = 0; i < visaTexts.size(); ++i)
        EXPECT_EQ(textAt(visa, i + 3), visaTexts[i]) << i;

    const ViewPair& permit = pairs[2];
    EXPECT_EQ(spriteAt(permit.first.get(), 0), "person/3.svg");
    EXPECT_EQ(spriteAt(permit.second.get(), 5), "person/3.svg");
    EXPECT_EQ(spriteAt(permit.second.get(), 6), "person/4.svg");
    const std::vector<std::string> permitTexts {"Sénégal", "Amina Benali", "34", "RP998877"};
    for (std::size_t i = 0; i < permitTexts.size(); ++i)
        EXPECT_EQ(textAt(permit.second.get(), i), permitTexts[i]) << i;

    EXPECT_EQ(textAt(pairs[3].second.get(), 0), "02-01-2019");
    const std::vector<std::string> lines = d.harness.log().lines();
    const std::vector<std::string> expectedOrder {"VISA_NON_EXEMPT_ABOVE_3_MONTHS", "Passport set.", "VISA set.",
        "ResidencePermit set.", "Passport Set.", "VISA Micro Info Set.", "Residence Permit Set.", "EntryStamp set.",
        "EntryStamp Micro Info Set."};
    // Each search starts where the last one matched, so the lines must come in this order but
    // others may stand between them. Once a line is missing, the iterator stays at the end and the
    // later ones fail too.
    auto at = lines.begin();
    for (const std::string& line : expectedOrder) {
        at = std::find(at, lines.end(), line);
        EXPECT_NE(at, lines.end()) << line;
    }
}

TEST(CountryEntryDocs, VisaLabelsAndDayCounts)
{
    // Values with no label of their own, here 7 and -1, fall back to the same text as 6.
    const std::pair<int, const char*> labels[] {{0, "Courte Durée"}, {1, "Transit"}, {2, "Visiteur"}, {3, "Étudiant"},
        {4, "Travail"}, {5, "Réunion Familiale"}, {6, "Traitement Médical"}, {7, "Traitement Médical"},
        {-1, "Traitement Médical"}};
    for (auto [value, label] : labels)
        EXPECT_EQ(CountryEntryDocs::getVISAType(static_cast<VisaType>(value)), label) << value;

    struct Days {
        const char* from;
        const char* to;
        const char* shown;
    };
    // The count is the plain difference, without the closing day: 1 January to 31 March 2019 is 30
    // + 28 + 31 = 89. Reversed dates give a negative count, and 2020 counts its leap day. An empty
    // date gives a text, not an exception.
    const Days days[] {{"", "10-01-2019", "Date Error"}, {"01-01-2019", "31-03-2019", "89"},
        {"10-01-2019", "01-01-2019", "-9"}, {"28-02-2020", "01-03-2020", "2"}};
    auto person = std::make_shared<PersonAsset>();
    auto asset = BareDesk::folderAsset(1, person);
    // The asset shares this person, so changing the dates here is enough and the asset need not be
    // rebuilt.
    for (const Days& c : days) {
        person->_visaFromDate = c.from;
        person->_visaToDate = c.to;
        EXPECT_EQ(CountryEntryDocs::countVISADays(*asset), c.shown) << c.from;
    }
}

TEST(CountryEntryDocs, AMalformedPersonDateNamesTheAssetAndTheField)
{
    CountryDesk d;
    d.person->_entryStampDate = "2019-01-02";
    try {
        d.run(Situation::VISA_EXEMPT_UNDER_3_MONTHS, kMissing);
        FAIL() << "no error";
    } catch (const DossierDataError& error) {
        EXPECT_NE(std::string(error.what()).find("Level1Folder"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("_entryStampDate"), std::string::npos) << error.what();
    }
    // Puts the stamp right again so that the visa date is the only malformed one left.
    d.person->_entryStampDate = "02-01-2019";
    d.person->_visaToDate = "31/03/2019";
    EXPECT_THROW(CountryEntryDocs::countVISADays(*d.folderAsset), DossierDataError);
}

TEST(CountryEntryDocs, AnAssetOfAnotherKindOrSituationBuildsNothing)
{
    CountryDesk d;
    auto other = BareDesk::folderAsset(3, d.person);
    d.docs->setValidities(*other);
    d.docs->setSituation(*other);
    EXPECT_TRUE(d.docs->_documentsMicroInfoDict.empty());
    EXPECT_TRUE(d.harness.log().contains("Folder asset 'Level3Folder' is not a CountryEntryFolderAsset: its _situation is not read."));

    // Uses a number outside the four situations tested above. With no records there is nothing to
    // fail, so DocsAreValid answers true.
    d.run(static_cast<Situation>(4), kPresent);
    d.docs->setSituation(*d.folderAsset);
    EXPECT_TRUE(d.docs->_documentsMicroInfoDict.empty());
    EXPECT_TRUE(d.docs->_documentsTemplateInstanceList.empty());
    EXPECT_TRUE(d.docs->DocsAreValid());
}
