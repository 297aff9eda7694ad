/*
 * Builds stand-alone view trees with the child layout the document writers expect, so that a
 * level's document set can run without scenes. The constructor makes one template per row of
 * kTemplates, plus a person's image bank and a date view. addDocuments then prepares an empty
 * folder view and hands these templates to the set of the chosen level, while testPerson and
 * folderAsset supply matching data. The desk owns the views it lends out, so it has to outlive
 * whatever still uses them.
 */
#include "game/dossiers/bare_desk.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/document_sets.hpp"
#include "game/dossiers/open_or_close.hpp"

#include <cassert>

namespace game {

namespace {

// Template name and the number of numbered children its views need.
const std::pair<const char*, std::size_t> kTemplates[] {
    {"Passport", 8}, {"ResidencePermit", 7}, {"VISA", 8}, {"EntryStamp", 1},
    {"Forms", 2}, {"PassportCopie", 8}, {"Photos", 8}, {"LeaseAgreement", 3}, {"TaxStamp", 0},
    {"CriminalRecordExtract", 4}, {"MedicalCertificate", 1}, {"SchoolEnrollmentCertificate", 3},
    {"WorkAuthorization", 2}, {"CV", 4}, {"DiplomaLegalizedCopie", 1}, {"ResidencePermitCopie", 7},
    {"SignedHandwrittenRequest", 1}, {"BirthCertificate", 6}, {"BirthNotice", 3},
    {"MarriageCapacityCertificate", 4}, {"IncomeCertificate", 3}, {"ConversionCertificate", 5},
    {"EmploymentCertificate", 2}, {"ResidenceCertificate", 7}, {"MarriageCertificateCopie", 7},
    {"ArabicLanguageCertificate", 3},
};

// The forms carry their fields in a block at child 1.
constexpr std::size_t kFormsBlock = 10;

// Each slot gets both a text and an image, so a writer may put either one at any index without the
// template knowing which it will be. The name of a slot equals its index.
void addSlots(engine::View& view, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        engine::View* slot = view.addChild(std::to_string(i));
        slot->add<engine::Text>();
        slot->add<engine::Image>();
    }
}

engine::View* documentView(engine::View& root, const std::string& name, std::size_t children)
{
    engine::View* view = root.addChild(name);
    view->add<OpenOrClose>();
    addSlots(*view, children);
    return view;
}

}

BareDesk::BareDesk(bool withChildren)
    : m_personSprites(engine::View::create("PersonSprites"))
    , m_deskDate(engine::View::create("Date"))
{
    // Zero slots still give a closed and an opened view, so layout code finds its views and only
    // the details are missing.
    for (const auto& [name, children] : kTemplates)
        addTemplate(name, withChildren ? children : 0, withChildren);
    // Seven children to match kPersonSpriteCount; the index is the position by which writers ask
    // for a picture.
    for (std::size_t i = 0; i < 7; ++i)
        m_personSprites->addChild(std::to_string(i))->add<engine::Image>()->sprite = "person/" + std::to_string(i) + ".svg";
    m_deskDate->add<engine::Text>()->text = kDeskDate;
}

void BareDesk::addTemplate(const std::string& name, std::size_t children, bool withChildren)
{
    auto root = engine::View::create(name);
    // These two have no closed and opened pair: their slots hang directly on the root.
    if (name == "VISA" || name == "EntryStamp") {
        // Pages laid whole inside the passport.
        addSlots(*root, children);
        m_templates[name] = std::move(root);
        return;
    }
    engine::View* closed = documentView(*root, name + "Closed", children);
    engine::View* opened = documentView(*root, name + "Opened", children);
    // The block sits in child 1, which exists only when slots were built. Without the
    // `withChildren` test, the bare form would be asked for a child it does not have.
    if (name == "Forms" && withChildren) {
        addSlots(*closed->child(1), kFormsBlock);
        addSlots(*opened->child(1), kFormsBlock);
    }
    // A document starts closed, so the opened view is hidden from the outset.
    opened->setActive(false);
    m_templates[name] = std::move(root);
}

// The name must be one from kTemplates, in the same spelling: "VISA" is found, "Visa" is not.
const engine::View& BareDesk::documentTemplate(const std::string& name) const
{
    auto it = m_templates.find(name);
    assert(it != m_templates.end());
    return *it->second;
}

engine::Ref<engine::View> BareDesk::ref(const std::string& name) const
{
    // The cast is legal because the views are created non-const and owned through a non-const
    // pointer; only the path through this const method adds the const.
    return const_cast<engine::View*>(&documentTemplate(name));
}

// The dates fit the desk date of 15.06.2021: the passport and permit run past it, the visa ended
// before it, and a birth on 14-07-1986 gives age 34 because the birthday is still to come. The
// image bank belongs to this desk.
std::shared_ptr<PersonAsset> BareDesk::testPerson() const
{
    auto person = std::make_shared<PersonAsset>();
    person->_assetName = "TestPerson";
    person->_gender = Gender::FEMALE;
    person->_personSprites = m_personSprites.get();
    person->_passportNumber = "AB123456";
    person->_passportExpiryDate = "12-03-2026";
    person->_entryStampDate = "02-01-2019";
    person->_firstName = "Amina";
    person->_lastName = "Benali";
    person->_age = "34";
    person->_birthDate = "14-07-1986";
    person->_country = "Sénégal";
    person->_visaFromDate = "01-01-2019";
    person->_visaToDate = "31-03-2019";
    person->_visaType = VisaType::LONG_DURATION_WORK;
    person->_residencePermitExpiryDate = "30-09-2024";
    person->_residencePermitIDNumber = "RP998877";
    return person;
}

std::shared_ptr<FolderAsset> BareDesk::folderAsset(int level, std::shared_ptr<const PersonAsset> person)
{
    std::shared_ptr<FolderAsset> asset;
    // Any other number is taken as the last level.
    if (!withProcedure(level, [&](const auto& procedure) {
            asset = std::make_shared<typename std::remove_cvref_t<decltype(procedure)>::FolderAssetKind>();
        }))
        asset = std::make_shared<NationalityCertificateAsset>();
    // Applies only to the asset type that reads authored records. Entries 0 to 7 exist and entry 8
    // is not applicable, so both cases are present.
    if (auto* permit = dynamic_cast<ResidencePermitFolderAsset*>(asset.get())) {
        permit->_situation = ResidencePermitSituation::IMMATRICULATION_CARD_WORK;
        for (int i = 0; i < 9; ++i) {
            auto record = std::make_shared<StringValidityPairList>();
            record->setMainString("Authored" + std::to_string(i),
                i == 8 ? Document::EXISTANCE::NOT_APPLICABLE : Document::EXISTANCE::EXISTS, "");
            permit->_documentsMicroInfoDict.push_back(record);
        }
    }
    // The name carries the number as given, even when the fallback type was chosen: 99 yields
    // "Level99Folder".
    asset->assetName = "Level" + std::to_string(level) + "Folder";
    asset->_personAsset = std::move(person);
    return asset;
}

LevelDocuments* BareDesk::addDocuments(engine::View& folder, int level) const
{
    // The children are found by position, so the folder must start empty for "Applicant" to become
    // child 0 and "Documents" child 1.
    assert(folder.childCount() == 0);
    folder.addChild("Applicant");
    engine::View* layers = folder.addChild("Documents");
    layers->addChild("Closed");
    layers->addChild("Opened");
    return addDocumentSet(folder, level, [this](const std::string& name) { return ref(name).get(); },
        m_deskDate.get());
}

}
