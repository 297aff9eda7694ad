/*
 * Takes the place of a player who knows only the written instructions and checks that they are
 * enough to decide every folder. A table gives, for levels 2 to 7, the documents a level asks for,
 * each as the key used in code and the French words a player reads. One test looks for those words
 * in the instructions and in the documents' own titles. The other draws folders many times over,
 * derives a decision from what lies on the desk and compares it with the desk's verdict. Level 1
 * has no row, because its decision rests on dates and the length of stay.
 */
#include "tests/game/scenes/desk.hpp"

#include "engine/services/date.hpp"
#include "engine/ui/text.hpp"
#include "game/play/folder_cover.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace game;
using namespace game::testing;

namespace {

// Folders drawn per level: each start of a level draws all its folders afresh.
constexpr int kStartsPerLevel = 12;

// Changes only a first byte from A to Z. Empty text, or text that starts with an accented letter,
// comes back as it is.
std::string lowerFirst(std::string text)
{
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// A document the instructions ask for, by the words both they and the
// document itself use.
struct Piece {
    // Serves twice as a key: with ".closed" or ".opened" added it finds the document's texts, and
    // it must equal the name of the closed view less its "Closed" ending.
    const char* document;
    const char* words;
};

// The player's reading of a level's instructions: every piece required, and
// for the residence permit one of the two situation pieces besides.
struct Rule {
    int level;
    std::vector<Piece> required;
    // An empty list means the level sets no such condition; otherwise one of these pieces is
    // enough.
    std::vector<Piece> oneOf;
};

// Rows must stay in level order without gaps from level 2, because the second test finds a row by
// position: level 5 reads row 5 - 2 = 3.
const std::vector<Rule> kRules {
    {2,
        {{"Forms", "Formulaire-type de demande"}, {"PassportCopie", "Copie du passeport"},
            {"Photos", "Photos d’identité"}, {"LeaseAgreement", "Contrat de bail"}, {"TaxStamp", "Timbre fiscal"},
            {"CriminalRecordExtract", "Extrait de casier judiciaire"}, {"MedicalCertificate", "Certificat médical"}},
        {{"WorkAuthorization", "Autorisation de travail"},
            {"SchoolEnrollmentCertificate", "Certificat d’inscription scolaire"}}},
    {3, {{"CV", "Curriculum vitae"}, {"DiplomaLegalizedCopie", "Diplôme"}}, {}},
    {4,
        {{"PassportCopie", "Copie du passeport"}, {"ResidencePermitCopie", "Copie de la carte de résidence"},
            {"SignedHandwrittenRequest", "Demande manuscrite"}, {"BirthCertificate", "Acte de naissance"}},
        {}},
    {5, {{"BirthNotice", "Avis de naissance"}, {"ResidencePermit", "Carte de résidence"}}, {}},
    {6,
        {{"PassportCopie", "Copie du passeport"}, {"ResidencePermitCopie", "Copie de la carte de résidence"},
            {"CriminalRecordExtract", "Extrait de casier judiciaire"}, {"MedicalCertificate", "Certificat médical"},
            {"BirthCertificate", "Acte de naissance"}, {"MarriageCapacityCertificate", "Certificat de capacité à mariage"},
            {"IncomeCertificate", "Attestation du revenu"}, {"ConversionCertificate", "Certificat de conversion"},
            {"EmploymentCertificate", "Attestation d’emploi"}},
        {}},
    {7,
        {{"CriminalRecordExtract", "Extrait de casier judiciaire"}, {"MedicalCertificate", "Certificat médical"},
            {"BirthCertificate", "Acte de naissance"}, {"ResidenceCertificate", "Certificat de résidence"},
            {"IncomeCertificate", "Attestation du revenu"}, {"MarriageCertificateCopie", "Copie du certificat de mariage"},
            {"ArabicLanguageCertificate", "Certificat de langue arabe"}, {"Photos", "Photos d’identité"},
            {"SignedHandwrittenRequest", "Demande manuscrite signée"}, {"DiplomaLegalizedCopie", "Copie du diplôme"}},
        {}},
};

// The first search ignores the case of each side's first letter, so "Copie du passeport" is also
// found inside a sentence as "copie du passeport". The second search is for a capital kept in
// mid-text: in "Le Diplôme" the lowered "diplôme" is not found, but the exact word is.
bool contains(const std::string& text, const std::string& words)
{
    return lowerFirst(text).find(lowerFirst(words)) != std::string::npos
        || text.find(words) != std::string::npos;
}

// The names of the documents laid out on a folder's desk.
std::set<std::string> onTheDesk(const Desk& desk, std::size_t folder)
{
    std::set<std::string> documents;
    for (const auto& closed : desk.part(folder, "Documents/Closed")->children()) {
        const std::string& name = closed->name();
        // Cuts the six letters of the suffix without checking them, so "PassportCopieClosed" gives
        // "PassportCopie". Every child of this view has to carry that ending.
        documents.insert(name.substr(0, name.size() - std::string("Closed").size()));
    }
    return documents;
}

// A missing view and a view without a text both read as an empty string.
std::string textOf(const engine::View* view)
{
    const auto* text = view ? view->get<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

std::string allRules(const Folder& folder)
{
    std::string rules;
    // The line break after each rule keeps a phrase from matching across the end of one rule and
    // the start of the next.
    for (const std::string& rule : folder._instructionsList)
        rules += rule + "\n";
    return rules;
}

// What the player decides on a level-1 folder from what the desk shows: each
// date read on the documents against the desk's, the stay on the folder's label.
bool acceptsTravel(const Desk& desk, std::size_t folder, const engine::Date& today)
{
    // The comparison is strict, so a document that runs out today is already refused. The date is
    // found by the position of its child view, so reordering a document's children changes what is
    // read here.
    auto laterThanToday = [&](const engine::View* view, std::size_t child) {
        return engine::Date::parse(textOf(view->child(child)), "dd-MM-yyyy") > today;
    };
    const engine::View* opened = desk.part(folder, "Documents/Opened");
    // The passport is used without a null check and must be in every level-1 folder, while the
    // visa and the permit may be absent.
    const engine::View* passport = opened->find("PassportOpened");
    const engine::View* permit = opened->find("ResidencePermitOpened");
    const engine::View* visa = passport->find("VISA");
    const bool longStay = contains(desk.part(folder, "Buttons/ClosedFolder")->get<FolderCover>()->labelText(),
        content()->covers.longStay);
    if (!laterThanToday(passport, 7))
        return false;
    // A missing visa is no ground for refusal here; only one that is present and out of date is.
    if (visa && !laterThanToday(visa, 2))
        return false;
    // The permit counts for a long stay alone: there it must be present and still valid, while on
    // a short stay even an expired one is ignored.
    if (longStay && (!permit || !laterThanToday(permit, 4)))
        return false;
    return true;
}

}

// The instructions name every document a level asks for, in the words its
// documents carry, and with them the desk decides each folder: a player who
// follows them takes the decision the records call right.
TEST(Instructions, NameEveryPieceInTheWordsOfItsDocument)
{
    const GameContent& game = *content();
    for (const Rule& rule : kRules) {
        SCOPED_TRACE("level " + std::to_string(rule.level));
        Desk desk;
        desk.restart(rule.level);
        const Folder& folder = *desk.folder(0)->get<Folder>();
        std::vector<Piece> pieces = rule.required;
        // Both alternatives are looked up as well, since the instructions have to name each of
        // them even though a folder needs only one.
        pieces.insert(pieces.end(), rule.oneOf.begin(), rule.oneOf.end());
        for (const Piece& piece : pieces) {
            EXPECT_TRUE(contains(allRules(folder), piece.words)) << piece.words;
            const std::string key = piece.document;
            if (key == "ResidencePermit")
                continue; // level 1's card, recognised by its look
            const auto& closed = game.documentTexts.of(key + ".closed");
            const auto& opened = game.documentTexts.of(key + ".opened");
            // The opened text may lack a title, so it is asked for first, while the closed text
            // must have one.
            const std::string titles = closed.at("title") + "\n" + (opened.contains("title") ? opened.at("title") : "");
            // The match may go either way, as a title can be shorter than the words of the rule: a
            // closed title "Diplôme" would satisfy "Copie du diplôme".
            EXPECT_TRUE(contains(titles, piece.words) || contains(piece.words, closed.at("title"))) << piece.words;
        }
    }
}

TEST(Instructions, AreEnoughToDecideEveryDrawnFolder)
{
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Desk desk;
        const engine::Date today = engine::Date::today();
        int accepted = 0, folders = 0;
        for (int start = 0; start < kStartsPerLevel; ++start) {
            desk.restart(level);
            desk.harness.step();
            // The folder count runs on across all starts of the level, while the index begins
            // again with each start.
            for (std::size_t i = 0; i < GameManager::instance->_allFolders.size(); ++i, ++folders) {
                bool accept = true;
                if (level == 1) {
                    accept = acceptsTravel(desk, i, today);
                } else {
                    const Rule& rule = kRules[static_cast<std::size_t>(level - 2)];
                    const std::set<std::string> laidOut = onTheDesk(desk, i);
                    for (const Piece& piece : rule.required)
                        accept = accept && laidOut.contains(piece.document);
                    // Without this condition a level that has no alternatives would refuse every
                    // folder, because nothing in an empty list can set the flag.
                    if (!rule.oneOf.empty()) {
                        bool any = false;
                        for (const Piece& piece : rule.oneOf)
                            any = any || laidOut.contains(piece.document);
                        accept = accept && any;
                    }
                }
                EXPECT_EQ(accept, desk.valid(i)) << "folder " << i << " of start " << start;
                accepted += accept;
            }
        }
        // Ten folders a start over 12 starts make 120. The bound also keeps the test from passing
        // on loops that found no folders.
        EXPECT_GE(folders, 10 * kStartsPerLevel);
        // Both decisions come up.
        EXPECT_GT(accepted, 0);
        EXPECT_LT(accepted, folders);
    }
}
