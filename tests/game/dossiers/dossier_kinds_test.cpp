/*
 * Checks, for the folder classes of levels 2 to 7, which records setValidities creates, whether
 * DocsAreValid accepts them, and what setSituation then lays out. `kKinds` holds the expected
 * records, and `force` fixes the random draws so that a test can choose the complete branch or
 * decide document by document. The draws must be forced before setValidities, and setSituation
 * comes after it because it lays out the documents according to those records. One test leaves the
 * draws free and checks frequencies over many folders.
 */
#include "tests/game/dossiers/desk_fixture.hpp"

#include "engine/core/tree.hpp"
#include "engine/services/date.hpp"
#include "game/dossiers/record_seed.hpp"
#include "game/dossiers/residence_permit_docs.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace game;
using namespace game::testing;

namespace {

// Expected outcome for one level when the first draw is complete. `records` is in record order,
// since the tests compare by index. `laidOut` can be smaller than the record count: level 2 has
// nine records but lays out eight documents. `situationLine` must appear in the log after
// setSituation.
struct Kind {
    int level;
    std::vector<std::pair<std::string, std::string>> records; // key, French name when complete
    std::size_t laidOut;
    const char* situationLine;
};

// French names are compared literally and differ between levels for the same key: the passport
// copy is "Copie du Passeport" at levels 2 and 4 but "Copie - Passeport" at level 6. The diploma
// key starts with a small d, unlike its template name.
const std::vector<Kind> kKinds {
    {2, {{"Forms", "Formulaires-type"}, {"PassportCopie", "Copie du Passeport"}, {"Photos", "Photos"},
            {"LeaseAgreement", "Contrat de bail"}, {"TaxStamp", "Timbre fiscal"},
            {"CriminalRecordExtract", "Extr. Casier Judiciaire"}, {"MedicalCertificate", "Certificat médical"},
            {"WorkAuthorization", "Autorisation de travail"},
            {"SchoolEnrollmentCertificate", "Certificat d'inscription scolaire"}},
        8, "IMMATRICULATION_CARD_WORK"},
    {3, {{"CV", "Curriculum Vitae"}, {"diplomaLegalizedCopie", "Copie - Diplôme"}}, 2, "ANAPEC_CERTIFICATE"},
    {4, {{"PassportCopie", "Copie du Passeport"}, {"ResidencePermitCopie", "Co. Carte de Résidence"},
            {"SignedHandwrittenRequest", "Dem. Manuscrite Signé"}, {"BirthCertificate", "Acte de Naissance"}},
        4, "ENROLLMENT_CERTIFICATE"},
    {5, {{"BirthNotice", "Avis de Naissance"}, {"ResidencePermit", "Carte de Résidence"}}, 2, "BIRTH_CERTIFICATE"},
    {6, {{"PassportCopie", "Copie - Passeport"}, {"ResidencePermitCopie", "Copie - C. résidence"},
            {"CriminalRecordExtract", "Extr. Casier Judiciaire"}, {"MedicalCertificate", "Certificat Médical"},
            {"BirthCertificate", "Acte de Naissance"}, {"MarriageCapacityCertificate", "Capacité de mariage"},
            {"IncomeCertificate", "Attest. du revenu"}, {"ConversionCertificate", "Certif. de Conversion"},
            {"EmploymentCertificate", "Attestation d'emploi"}},
        9, "MARRIAGE_CERTIFICATE"},
    {7, {{"CriminalRecordExtract", "Extr. Casier Judiciaire"}, {"MedicalCertificate", "Certificat Médical"},
            {"BirthCertificate", "Acte de Naissance"}, {"ResidenceCertificate", "Certificat de Résidence"},
            {"IncomeCertificate", "Attest. du revenu"}, {"MarriageCertificateCopie", "Copie - Certificat de mariage"},
            {"ArabicLanguageCertificate", "Certificat de Langue Arabe"}, {"Photos", "Photos"},
            {"SignedHandwrittenRequest", "Dem. Manuscrite Signé"}, {"diplomaLegalizedCopie", "Copie - Diplôme"}},
        10, "NATIONALITY_CERTIFICATE"},
};

// Forces the draws of a set: the first is the complete-or-not draw; level 3
// takes it from a generator of its own, made from the next record seed.
void force(int level, LevelDocuments& docs, std::vector<std::pair<int, int>> draws)
{
    // The seed is searched for, not set: it is one whose first value from 0 to 100 falls inside
    // the first range, both ends included.
    if (level == 3) {
        restartRecordSeeds(seedWhere([&](engine::Random& r) {
            int value = r.next(0, 100);
            return value >= draws[0].first && value <= draws[0].second;
        }));
        // The first range is spent on the seed, so it must leave the list; otherwise the first
        // document's draw would consume it and all later ones would shift by one. `draws` is a
        // copy, so the caller's list keeps its entry.
        draws.erase(draws.begin());
    }
    docs.random = drawing(draws);
}

// Relies on the folder's child order: child 1 holds the document layers, and its child 0 is the
// closed one.
engine::View* closedLayer(LevelDocuments& docs)
{
    return docs._folder->child(1)->child(0);
}

// Names come in child order, which is the order in which the copies were laid out.
std::vector<std::string> laidOutNames(LevelDocuments& docs)
{
    std::vector<std::string> names;
    for (const auto& child : closedLayer(docs)->children())
        names.push_back(child->name());
    return names;
}

}

TEST(DossierKinds, ACompleteFirstDrawMakesEveryDocumentPresentAndLaidOut)
{
    for (const Kind& kind : kKinds) {
        DeskFixture d;
        auto asset = d.asset(kind.level);
        LevelDocuments* docs = d.folder<LevelDocuments>(kind.level);
        force(kind.level, *docs, {kComplete});
        docs->setValidities(*asset);
        // An ASSERT, because the loop below indexes both lists by the same `i` and a shorter
        // record list would be read past its end.
        ASSERT_EQ(docs->_documentsMicroInfoDict.size(), kind.records.size()) << kind.level;
        for (std::size_t i = 0; i < kind.records.size(); ++i) {
            const auto& main = docs->_documentsMicroInfoDict[i]->documentMainInfo;
            EXPECT_EQ(main.key, kind.records[i].first) << kind.level;
            EXPECT_EQ(main.frenchName, kind.records[i].second) << kind.level;
            // At level 2 this includes both the work authorization and the school certificate,
            // although only one of them is laid out for the situation. A present record therefore
            // does not imply a copy on the desk.
            EXPECT_EQ(main.value, kIn) << kind.level << " " << main.key;
            EXPECT_TRUE(docs->_documentsMicroInfoDict[i]->empty());
        }
        EXPECT_TRUE(docs->DocsAreValid()) << kind.level;

        docs->setSituation(*asset);
        EXPECT_TRUE(d.harness.log().contains(kind.situationLine)) << kind.level;
        EXPECT_EQ(closedLayer(*docs)->childCount(), kind.laidOut) << kind.level;
        const engine::View* last = closedLayer(*docs)->children().back().get();
        // The last copy's place follows from the count, five to a row. Level 2 has 8 copies, so
        // the slot is 7: column 2 gives x = -550 + 550 = 0 and row 1 gives y = 750 - 360 = 390.
        // `slot / 5` must stay an integer division, done before the cast, to yield the row.
        const int slot = static_cast<int>(kind.laidOut) - 1;
        EXPECT_EQ(last->localPosition().x, -550.0f + 275.0f * static_cast<float>(slot % 5)) << kind.level;
        EXPECT_EQ(last->localPosition().y, 750.0f - 360.0f * static_cast<float>(slot / 5)) << kind.level;
    }
}

TEST(DossierKinds, MissingDocumentsAreNotLaidOutAndTheOthersCloseUp)
{
    DeskFixture d;
    auto asset = d.asset(4);
    LevelDocuments* docs = d.folder<LevelDocuments>(4);
    // The first range picks the drawn branch; the other four decide the records in order. Records
    // 1 and 3 are present, 0 and 2 missing.
    force(4, *docs, {kDrawn, kMissing, kPresent, kMissing, kPresent});
    docs->setValidities(*asset);
    EXPECT_EQ(existences(*docs), (std::vector {kOut, kIn, kOut, kIn}));
    EXPECT_FALSE(docs->DocsAreValid());
    docs->setSituation(*asset);
    std::vector<std::string> expected;
    // Documents are laid out in the order of `intList`, not in record order, so the expected names
    // are built by walking that list. Either of the two present documents may come first.
    for (int index : docs->intList) {
        if (index == 1)
            expected.push_back("ResidencePermitCopieClosed");
        if (index == 3)
            expected.push_back("BirthCertificateClosed");
    }
    EXPECT_EQ(laidOutNames(*docs), expected);
    // The second copy sits in the second slot, -550 + 275 = -275, whichever documents were skipped
    // before it.
    EXPECT_EQ(closedLayer(*docs)->child(1)->localPosition().x, -275.0f);
    // Missing documents still add an empty pair, so the list has four entries for two copies.
    EXPECT_EQ(docs->_documentsTemplateInstanceList.size(), 4u);
}

TEST(DossierKinds, TwoDocumentKindsNeverMissBoth)
{
    struct Case {
        std::vector<std::pair<int, int>> draws;
        std::vector<Document::EXISTANCE> expected;
    };
    const std::vector<Case> cases {
        {{kDrawn, kMissing}, {kOut, kIn}},
        {{kDrawn, kPresent, kMissing}, {kIn, kOut}},
        {{kDrawn, kPresent, kPresent}, {kIn, kIn}},
    };
    // Levels 3 and 5 have two documents each. When the first is missing, the second is present
    // without a draw of its own, which is why the first case lists only two ranges. Only a present
    // first document leads to a draw for the second.
    for (int level : {3, 5}) {
        for (const Case& c : cases) {
            DeskFixture d;
            LevelDocuments* docs = d.folder<LevelDocuments>(level);
            force(level, *docs, c.draws);
            docs->setValidities(*d.asset(level));
            EXPECT_EQ(existences(*docs), c.expected) << level;
        }
        // From here on nothing is forced. The folders use their own draws, and the outcomes are
        // counted by pair of existences.
        DeskFixture d;
        std::map<std::vector<Document::EXISTANCE>, int> seen;
        for (int i = 0; i < 2000; ++i) {
            LevelDocuments* docs = d.folder<LevelDocuments>(level);
            docs->setValidities(*d.asset(level));
            ++seen[existences(*docs)];
            // Destroying the folder's view each round keeps 2000 folders from piling up on the one
            // desk.
            engine::destroy(docs->view());
            if (i % 200 == 199)
                d.harness.step();
        }
        EXPECT_EQ(seen.count({kOut, kOut}), 0u) << level;
        // About 35 in 100 miss the first document, 17 the second.
        const std::vector<Document::EXISTANCE> firstMissing {kOut, kIn}, secondMissing {kIn, kOut};
        // A first draw of 30 or less out of 100 values is complete, leaving 69 in 100, and a
        // document is missing for 0 to 50, which is 51 in 100. The first is missing in 0.69 * 0.51
        // * 2000, about 704 folders; the second in 0.69 * 0.49 * 0.51 * 2000, about 344. The
        // tolerances absorb the spread of the unforced draws.
        EXPECT_NEAR(seen[firstMissing], 704, 90) << level;
        EXPECT_NEAR(seen[secondMissing], 344, 70) << level;
    }
}

TEST(DossierKinds, ResidencePermitTakesRecordsSevenAndEightFromTheAssetWhenDrawn)
{
    struct Case {
        ResidencePermitSituation situation;
        Document::EXISTANCE authored7, authored8;
        bool valid;
        const char* lastLaidOut;
    };
    using S = ResidencePermitSituation;
    // A not-applicable record does no harm, while a missing one fails the folder even if the
    // situation would not lay it out, as in the second and fourth cases. In the last case the
    // school certificate is missing, so the medical certificate, record 6, ends the layout.
    const Case cases[] {
        {S::IMMATRICULATION_CARD_WORK, kIn, kNA, true, "WorkAuthorizationClosed"},
        {S::IMMATRICULATION_CARD_WORK, kIn, kOut, false, "WorkAuthorizationClosed"},
        {S::IMMATRICULATION_CARD_STUDENT, kNA, kIn, true, "SchoolEnrollmentCertificateClosed"},
        {S::IMMATRICULATION_CARD_STUDENT, kOut, kIn, false, "SchoolEnrollmentCertificateClosed"},
        {S::IMMATRICULATION_CARD_STUDENT, kNA, kOut, false, "MedicalCertificateClosed"},
    };
    for (const Case& c : cases) {
        DeskFixture d;
        auto asset = std::static_pointer_cast<ResidencePermitFolderAsset>(d.asset(2));
        asset->_situation = c.situation;
        asset->_documentsMicroInfoDict[7]->documentMainInfo.value = c.authored7;
        asset->_documentsMicroInfoDict[8]->documentMainInfo.value = c.authored8;
        auto* docs = d.folder<ResidencePermitDocs>(2);
        // Fixing the order makes record 6 the last of the first seven, so the name of the last
        // copy is predictable. The work or school document follows these seven when it is present.
        docs->intList = {0, 1, 2, 3, 4, 5, 6};
        // One range for the branch and seven for records 0 to 6. Records 7 and 8 get none, as
        // their values come from the asset.
        force(2, *docs, {kDrawn, kPresent, kPresent, kPresent, kPresent, kPresent, kPresent, kPresent});
        docs->setValidities(*asset);
        auto drawn = existences(*docs);
        EXPECT_EQ(drawn[7], c.authored7);
        EXPECT_EQ(drawn[8], c.authored8);
        EXPECT_EQ(docs->DocsAreValid(), c.valid);
        docs->setSituation(*asset);
        EXPECT_EQ(laidOutNames(*docs).back(), c.lastLaidOut);
        EXPECT_EQ(docs->_documentsMicroInfoDict.size(), 9u);
    }
}

TEST(DossierKinds, AResidenceAssetWithoutRecordsSevenAndEightReadsThemAsNotApplicable)
{
    DeskFixture d;
    auto asset = d.asset(2);
    // Cuts the asset down to records 0 to 6. The folder must still end up with nine, the two
    // absent ones read as not applicable, instead of reading past the end.
    asset->_documentsMicroInfoDict.resize(7);
    LevelDocuments* docs = d.folder<LevelDocuments>(2);
    force(2, *docs, {kDrawn, kPresent, kPresent, kPresent, kPresent, kPresent, kPresent, kPresent});
    docs->setValidities(*asset);
    std::vector<Document::EXISTANCE> expected(7, kIn);
    expected.insert(expected.end(), {kNA, kNA});
    EXPECT_EQ(existences(*docs), expected);
    EXPECT_TRUE(d.harness.log().contains(
        "Folder asset 'Level2Folder' has no record 8 in _documentsMicroInfoDict; taken as NOT_APPLICABLE."));
}

// Both cases leave the folder with valid records, so the capital R in the name is what tells the
// drawn branch from the complete one. The drawn case needs ten ranges: one for the branch and one
// for each of the nine records.
TEST(DossierKinds, MarriageSpellsTheResidenceCopyByBranch)
{
    const std::pair<std::vector<std::pair<int, int>>, const char*> cases[] {
        {{kComplete}, "Copie - C. résidence"},
        {{kDrawn, kPresent, kPresent, kPresent, kPresent, kPresent, kPresent, kPresent, kPresent, kPresent},
            "Copie - C. Résidence"},
    };
    for (const auto& [draws, name] : cases) {
        DeskFixture d;
        LevelDocuments* docs = d.folder<LevelDocuments>(6);
        force(6, *docs, draws);
        docs->setValidities(*d.asset(6));
        EXPECT_EQ(docs->_documentsMicroInfoDict[1]->documentMainInfo.frenchName, name);
        EXPECT_TRUE(docs->DocsAreValid());
    }
}

TEST(DossierKinds, AWrongAssetKindLaysNothingOutAndSaysWhich)
{
    for (const Kind& kind : kKinds) {
        DeskFixture d;
        LevelDocuments* docs = d.folder<LevelDocuments>(kind.level);
        // Level 7 needs another wrong asset than the rest, since the level 7 asset is the right
        // one for it.
        auto wrong = d.asset(kind.level == 7 ? 6 : 7);
        docs->setValidities(*wrong);
        docs->setSituation(*wrong);
        EXPECT_EQ(closedLayer(*docs)->childCount(), 0u) << kind.level;
        // `rfind(prefix, 0) == 0` tests that the last log line starts with the prefix. The name of
        // the expected kind that follows is not compared.
        EXPECT_EQ(d.harness.log().lines().back().rfind("Folder asset '" + wrong->assetName + "' is not a ", 0), 0u)
            << d.harness.log().lines().back();
    }
}
