/*
 * Lays out complete document folders for levels 2 to 7 and checks the text and sprites that end up
 * in the children of the closed and opened copies. Expected content sits in the `kRows` table.
 * `LaidOut` builds a desk, forces the complete branch, runs setValidities and then setSituation,
 * and indexes the resulting pairs by template name. The main test looks up the row's view through
 * `at` and compares what it shows through `matches`, which accepts exact text or a placeholder for
 * generated values. Further tests cover a log line, the clearing of old template text and the
 * layout for a male applicant.
 */
#include "tests/game/dossiers/desk_fixture.hpp"

#include "engine/services/date.hpp"
#include "game/dossiers/record_seed.hpp"

#include <gtest/gtest.h>

#include <regex>

using namespace game;
using namespace game::testing;

namespace {

// What one child of a laid-out document shows. `view` is "o" (opened) or "c"
// (closed), "o1"/"c1" for the block at child 1; `value` is the exact text, or
// "img:<sprite>", or a pattern: "<date>", "<date 2000-2013>", "<number>", "<name>",
// "<last>", "<male>".
struct Row {
    int level;
    const char* document;
    const char* view;
    std::size_t child;
    const char* value;
};

// The applicant is the same in all rows, so fixed values such as "Benali" or "RP998877" are
// compared literally, while generated dates, numbers and names use placeholders. Child indexes are
// positions inside the view that `view` selects, so reordering a template's children shifts them.
// Documents are named by template, which is why the diploma has a capital D here although its
// record key starts with a small one.
const std::vector<Row> kRows {
    {2, "Forms", "c1", 0, "img:person/3.svg"}, {2, "Forms", "o1", 0, "img:person/3.svg"},
    {2, "Forms", "o1", 1, "Benali"}, {2, "Forms", "o1", 2, "Amina"}, {2, "Forms", "o1", 3, "Femme"},
    {2, "Forms", "o1", 4, "14-07-1986"}, {2, "Forms", "o1", 5, "Sénégal"}, {2, "Forms", "o1", 6, "RP998877"},
    {2, "Forms", "o1", 7, "30-09-2024"}, {2, "Forms", "o1", 8, "AB123456"}, {2, "Forms", "o1", 9, "12-03-2026"},
    {2, "PassportCopie", "o", 0, "img:person/6.svg"}, {2, "PassportCopie", "o", 1, "img:person/6.svg"},
    {2, "PassportCopie", "o", 2, "AB123456"}, {2, "PassportCopie", "o", 3, "Amina Benali"},
    {2, "PassportCopie", "o", 4, "34"}, {2, "PassportCopie", "o", 5, "Sénégal"},
    {2, "PassportCopie", "o", 6, "RP998877"}, {2, "PassportCopie", "o", 7, "12-03-2026"},
    {2, "PassportCopie", "c", 0, "img:person/6.svg"},
    {2, "Photos", "c", 0, "img:person/3.svg"}, {2, "Photos", "o", 7, "img:person/3.svg"},
    {2, "Photos", "c", 7, "img:person/3.svg"},
    {2, "LeaseAgreement", "o", 0, "<date>"}, {2, "LeaseAgreement", "o", 1, "Amina Benali"},
    {2, "LeaseAgreement", "o", 2, "<name>"},
    {2, "CriminalRecordExtract", "o", 0, "Amina Benali"}, {2, "CriminalRecordExtract", "o", 1, "<number>"},
    {2, "CriminalRecordExtract", "o", 2, "14-07-1986"}, {2, "CriminalRecordExtract", "o", 3, "<date>"},
    {2, "MedicalCertificate", "o", 0, "Amina Benali"},
    {2, "WorkAuthorization", "o", 0, "<date>"}, {2, "WorkAuthorization", "o", 1, "Amina Benali"},

    {3, "CV", "o", 0, "img:person/3.svg"}, {3, "CV", "o", 1, "Amina Benali"}, {3, "CV", "o", 2, ""},
    {3, "CV", "o", 3, ""}, {3, "CV", "c", 0, "img:person/3.svg"},
    {3, "DiplomaLegalizedCopie", "o", 0, "Amina Benali"},

    {4, "PassportCopie", "o", 3, "Amina Benali"}, {4, "PassportCopie", "c", 0, "img:person/6.svg"},
    {4, "ResidencePermitCopie", "o", 0, "img:person/6.svg"}, {4, "ResidencePermitCopie", "o", 1, "img:person/6.svg"},
    {4, "ResidencePermitCopie", "o", 2, "Sénégal"}, {4, "ResidencePermitCopie", "o", 3, "Amina Benali"},
    {4, "ResidencePermitCopie", "o", 4, "34"}, {4, "ResidencePermitCopie", "o", 5, "RP998877"},
    {4, "ResidencePermitCopie", "o", 6, "30-09-2024"}, {4, "ResidencePermitCopie", "c", 0, "img:person/6.svg"},
    {4, "ResidencePermitCopie", "c", 1, "img:person/6.svg"},
    {4, "SignedHandwrittenRequest", "o", 0, "<date>"},
    {4, "BirthCertificate", "o", 0, "<number>"}, {4, "BirthCertificate", "o", 1, "Benali"},
    {4, "BirthCertificate", "o", 2, "Amina"}, {4, "BirthCertificate", "o", 3, "14-07-1986"},
    {4, "BirthCertificate", "o", 4, "Sénégal"}, {4, "BirthCertificate", "o", 5, "<date>"},

    {5, "BirthNotice", "o", 0, "Amina Benali"}, {5, "BirthNotice", "o", 1, "14-07-1986"},
    {5, "BirthNotice", "o", 2, "Femme"},
    {5, "ResidencePermit", "c", 0, "img:person/3.svg"}, {5, "ResidencePermit", "o", 5, "img:person/3.svg"},
    {5, "ResidencePermit", "o", 6, "img:person/4.svg"}, {5, "ResidencePermit", "o", 0, "Sénégal"},
    {5, "ResidencePermit", "o", 1, "Amina Benali"}, {5, "ResidencePermit", "o", 2, "34"},
    {5, "ResidencePermit", "o", 3, "RP998877"}, {5, "ResidencePermit", "o", 4, "30-09-2024"},

    {6, "PassportCopie", "o", 7, "12-03-2026"}, {6, "ResidencePermitCopie", "c", 1, "img:person/6.svg"},
    {6, "CriminalRecordExtract", "o", 1, "<number>"}, {6, "MedicalCertificate", "o", 0, "Amina Benali"},
    {6, "BirthCertificate", "o", 5, "<date>"},
    {6, "MarriageCapacityCertificate", "o", 0, "Benali"}, {6, "MarriageCapacityCertificate", "o", 1, "Amina"},
    {6, "MarriageCapacityCertificate", "o", 2, "<date>"}, {6, "MarriageCapacityCertificate", "o", 3, "RP998877"},
    {6, "IncomeCertificate", "o", 0, "Amina Benali"}, {6, "IncomeCertificate", "o", 1, "RP998877"},
    {6, "IncomeCertificate", "o", 2, "<date>"},
    {6, "ConversionCertificate", "c", 0, "img:person/3.svg"}, {6, "ConversionCertificate", "o", 0, "Benali"},
    {6, "ConversionCertificate", "o", 1, "<date>"}, {6, "ConversionCertificate", "o", 2, "Amina"},
    {6, "ConversionCertificate", "o", 3, "RP998877"}, {6, "ConversionCertificate", "o", 4, "img:person/3.svg"},
    {6, "EmploymentCertificate", "o", 0, "<date>"}, {6, "EmploymentCertificate", "o", 1, "Amina Benali"},

    {7, "CriminalRecordExtract", "o", 0, "Amina Benali"}, {7, "BirthCertificate", "o", 0, "<number>"},
    {7, "ResidenceCertificate", "o", 0, "Benali"}, {7, "ResidenceCertificate", "o", 1, "Amina"},
    {7, "ResidenceCertificate", "o", 2, "14-07-1986"}, {7, "ResidenceCertificate", "o", 3, "RP998877"},
    {7, "ResidenceCertificate", "o", 4, "<date 2000-2013>"}, {7, "ResidenceCertificate", "o", 5, "<date 2015-2015>"},
    {7, "ResidenceCertificate", "o", 6, "<date 2017-2017>"},
    {7, "IncomeCertificate", "o", 2, "<date>"},
    {7, "MarriageCertificateCopie", "o", 0, "<last>"}, {7, "MarriageCertificateCopie", "o", 1, "<male>"},
    {7, "MarriageCertificateCopie", "o", 2, "Benali"}, {7, "MarriageCertificateCopie", "o", 3, "Amina"},
    {7, "MarriageCertificateCopie", "o", 4, "Sénégal"}, {7, "MarriageCertificateCopie", "o", 5, "<date 2000-2015>"},
    {7, "MarriageCertificateCopie", "o", 6, "<date 2017-2017>"},
    {7, "ArabicLanguageCertificate", "o", 0, "Amina Benali"}, {7, "ArabicLanguageCertificate", "o", 1, "Sénégal"},
    {7, "ArabicLanguageCertificate", "o", 2, "<date>"},
    {7, "Photos", "o", 3, "img:person/3.svg"}, {7, "SignedHandwrittenRequest", "o", 0, "<date>"},
    {7, "DiplomaLegalizedCopie", "o", 0, "Amina Benali"},
};

// Covers both the male and the female first names, since the generated full name may use either.
// It accepts any first name with any last name; the pairing of the two tables is not checked here.
const std::regex kNames("(Daewon|Gael|Abimbola|Cade|Iakopa|Naowarat|Odalis|Padraig|Ra|Vada|Talia|Sachi|Qiana|Ianthe|"
                        "Hadassah|Ignatia|Oda|Ulyssa) (Abara|Igwe|Keita|Mmeremikwu|Ndiaye|Oladoyinbo|Selassie|Temitope|Zadzisai)");
const std::regex kLastNames("Abara|Igwe|Keita|Mmeremikwu|Ndiaye|Oladoyinbo|Selassie|Temitope|Zadzisai");
const std::regex kMaleNames("Daewon|Gael|Abimbola|Cade|Iakopa|Naowarat|Odalis|Padraig|Ra");

// Both ends of the range count as inside. Text that does not parse as dd-MM-yyyy returns false
// instead of throwing, so a malformed date is reported as a mismatch with its row and the
// remaining rows still run.
bool dateWithin(const std::string& text, int fromYear, int toYear, int toMonth, int toDay)
{
    try {
        engine::Date date = engine::Date::parse(text, "dd-MM-yyyy");
        return date >= engine::Date(fromYear, 1, 1) && date <= engine::Date(toYear, toMonth, toDay);
    } catch (const engine::DateError&) {
        return false;
    }
}

// Turns a row's placeholder into a check on the shown text.
bool matches(const std::string& pattern, const std::string& shown)
{
    if (pattern == "<date>")
        return dateWithin(shown, 2015, 2019, 4, 30);
    // The trailing space in the prefix separates this form from plain "<date>". Years are read at
    // fixed offsets: in "<date 2000-2013>" characters 6 to 9 give 2000 and 11 to 14 give 2013, so
    // the range runs from 1 January 2000 to 31 December 2013. Both years must have four digits.
    if (pattern.rfind("<date ", 0) == 0)
        return dateWithin(shown, std::stoi(pattern.substr(6, 4)), std::stoi(pattern.substr(11, 4)), 12, 31);
    if (pattern == "<number>")
        return shown.size() == 8 && shown.find_first_not_of("ABCD0123456789") == std::string::npos;
    if (pattern == "<name>")
        return std::regex_match(shown, kNames);
    if (pattern == "<last>")
        return std::regex_match(shown, kLastNames);
    if (pattern == "<male>")
        return std::regex_match(shown, kMaleNames);
    // Anything that is not a placeholder must match exactly. An empty value therefore demands an
    // empty text, as for the lower lines of the CV.
    return pattern == shown;
}

// A complete folder of the level, laid out; its pairs by template name.
struct LaidOut : DeskFixture {
    std::map<std::string, ViewPair> pairs;

    // `prepare` runs before the asset and the folder are made, so changes it makes to the
    // templates are in place when the copies are taken from them.
    explicit LaidOut(int level, const std::function<void(DeskFixture&)>& prepare = {})
    {
        if (prepare)
            prepare(*this);
        auto folderAsset = asset(level);
        LevelDocuments* docs = folder<LevelDocuments>(level);
        docs->random = drawing({kComplete});
        // Level 3 takes its complete-or-not draw from a generator made from the next record seed,
        // not from `docs->random`. Restarting at a seed whose first draw is 30 or less puts that
        // level on the complete branch too.
        restartRecordSeeds(seedWhere([](engine::Random& r) { return r.next(0, 100) <= 30; }));
        docs->setValidities(*folderAsset);
        docs->setSituation(*folderAsset);
        // `pair.first` is used without a null check. That holds only because the complete branch
        // leaves no document missing; a missing one would put an empty pair in this list.
        for (const ViewPair& pair : docs->_documentsTemplateInstanceList) {
            const std::string& name = pair.first->name();
            // Closed copies are named after the template plus "Closed", so cutting six characters
            // turns "CVClosed" into "CV".
            pairs[name.substr(0, name.size() - std::string("Closed").size())] = pair;
        }
    }

    const engine::View* at(const Row& row)
    {
        // A document that was not laid out makes `at` throw std::out_of_range, which fails the
        // test instead of skipping the row.
        const ViewPair& pair = pairs.at(row.document);
        const engine::View* view = row.view[0] == 'o' ? pair.second.get() : pair.first.get();
        // For the one-letter codes `view[1]` is the string's terminating zero, so the view itself
        // is returned. With "o1" or "c1" the child index of the row counts within the block at
        // child 1.
        return row.view[1] == '1' ? view->child(1) : view;
    }
};

}

TEST(DetailWriters, EachKindWritesTheListedChildren)
{
    for (int level = 2; level <= 7; ++level) {
        // One desk serves all rows of a level, so the rows are read from the same layout and their
        // order in the table does not matter.
        LaidOut desk(level);
        for (const Row& row : kRows) {
            if (row.level != level)
                continue;
            const std::string pattern = row.value;
            const bool image = pattern.rfind("img:", 0) == 0;
            // Image rows compare the sprite path without its "img:" mark: "img:person/3.svg" is
            // matched as "person/3.svg". Text rows compare the text component.
            const std::string shown = image ? spriteAt(desk.at(row), row.child) : textAt(desk.at(row), row.child);
            EXPECT_TRUE(matches(image ? pattern.substr(4) : pattern, shown))
                << "level " << level << " " << row.document << " " << row.view << " child " << row.child
                << ": expected " << pattern << ", shown " << shown;
        }
    }
}

// Levels 2, 4 and 6 all lay out a passport copy, but the line is expected at level 2 only. The
// comparison with `level == 2` checks its presence there and its absence at the other two.
TEST(DetailWriters, OnlyTheResidencePassportCopyLogs)
{
    for (int level : {2, 4, 6}) {
        LaidOut desk(level);
        EXPECT_EQ(desk.harness.log().contains("PassportCopie Set."), level == 2) << level;
    }
}

TEST(DetailWriters, TheCurriculumVitaeClearsItsLowerLines)
{
    LaidOut desk(3, [](DeskFixture& d) {
        // The stale text goes into the template's opened view, its child 1, before any copy is
        // made. If the lines started blank, the test would pass even with a writer that never
        // touched them. The cast is needed because the desk hands its templates out as const.
        auto& tmpl = const_cast<engine::View&>(d.desk.documentTemplate("CV"));
        engine::testing::componentOf<engine::Text>(tmpl.child(1)->child(2)).text = "stale";
        engine::testing::componentOf<engine::Text>(tmpl.child(1)->child(3)).text = "stale";
    });
    EXPECT_EQ(textAt(desk.pairs.at("CV").second.get(), 2), "");
    EXPECT_EQ(textAt(desk.pairs.at("CV").second.get(), 3), "");
}

// Mirrors the level 7 rows of the table. There the female applicant stands at children 2 and 3 and
// a generated man at 0 and 1; here the applicant takes 0 and 1, and 2 and 3 must hold a generated
// last name and a female first name.
TEST(DetailWriters, AMaleApplicantFillsTheHusbandsSide)
{
    DeskFixture d;
    d.person->_gender = Gender::MALE;
    auto folderAsset = d.asset(7);
    LevelDocuments* docs = d.folder<LevelDocuments>(7);
    docs->random = drawing({kComplete});
    docs->setValidities(*folderAsset);
    docs->setSituation(*folderAsset);
    for (const ViewPair& pair : docs->_documentsTemplateInstanceList) {
        if (pair.first->name() != "MarriageCertificateCopieClosed")
            continue;
        EXPECT_EQ(textAt(pair.second.get(), 0), "Benali");
        EXPECT_EQ(textAt(pair.second.get(), 1), "Amina");
        EXPECT_TRUE(std::regex_match(textAt(pair.second.get(), 2), kLastNames));
        EXPECT_TRUE(std::regex_match(textAt(pair.second.get(), 3),
            std::regex("Vada|Talia|Sachi|Qiana|Ianthe|Hadassah|Ignatia|Oda|Ulyssa")));
        // Returning after the one matching pair keeps the FAIL below for the case where the copy
        // was never laid out; without it the loop could end with nothing checked.
        return;
    }
    FAIL() << "no marriage certificate copy laid out";
}
