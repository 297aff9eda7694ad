#include "game/dossiers/bare_desk.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/birth_certificate_docs.hpp"
#include "game/dossiers/country_entry_docs.hpp"
#include "game/dossiers/marriage_certificate_docs.hpp"
#include "game/dossiers/nationality_certificate_docs.hpp"
#include "game/dossiers/open_or_close.hpp"
#include "game/dossiers/residence_permit_docs.hpp"
#include "game/dossiers/school_enrollment_certificate_docs.hpp"
#include "game/dossiers/work_authorization_docs.hpp"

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

BareDesk::BareDesk()
    : m_personSprites(engine::View::create("PersonSprites"))
    , m_deskDate(engine::View::create("Date"))
{
    for (const auto& [name, children] : kTemplates)
        addTemplate(name, children);
    for (std::size_t i = 0; i < 7; ++i)
        m_personSprites->addChild(std::to_string(i))->add<engine::Image>()->sprite = "person/" + std::to_string(i) + ".svg";
    m_deskDate->add<engine::Text>()->text = kDeskDate;
}

void BareDesk::addTemplate(const std::string& name, std::size_t children)
{
    auto root = engine::View::create(name);
    if (name == "VISA" || name == "EntryStamp") {
        // Pages laid whole inside the passport.
        addSlots(*root, children);
        m_templates[name] = std::move(root);
        return;
    }
    engine::View* closed = documentView(*root, name + "Closed", children);
    engine::View* opened = documentView(*root, name + "Opened", children);
    if (name == "Forms") {
        addSlots(*closed->child(1), kFormsBlock);
        addSlots(*opened->child(1), kFormsBlock);
    }
    opened->setActive(false);
    m_templates[name] = std::move(root);
}

const engine::View& BareDesk::documentTemplate(const std::string& name) const
{
    auto it = m_templates.find(name);
    assert(it != m_templates.end());
    return *it->second;
}

engine::Ref<engine::View> BareDesk::ref(const std::string& name) const
{
    return const_cast<engine::View*>(&documentTemplate(name));
}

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
    switch (level) {
    case 1: asset = std::make_shared<CountryEntryFolderAsset>(); break;
    case 2: {
        auto permit = std::make_shared<ResidencePermitFolderAsset>();
        permit->_situation = ResidencePermitSituation::IMMATRICULATION_CARD_WORK;
        for (int i = 0; i < 9; ++i) {
            auto record = std::make_shared<StringValidityPairList>();
            record->setMainString("Authored" + std::to_string(i),
                i == 8 ? Document::EXISTANCE::NOT_APPLICABLE : Document::EXISTANCE::EXISTS, "");
            permit->_documentsMicroInfoDict.push_back(record);
        }
        asset = permit;
        break;
    }
    case 3: asset = std::make_shared<WorkAuthorizationFolderAsset>(); break;
    case 4: asset = std::make_shared<SchoolEnrollmentCertificateFolderAsset>(); break;
    case 5: asset = std::make_shared<BirthCertificateAsset>(); break;
    case 6: asset = std::make_shared<MarriageCertificateAsset>(); break;
    default: asset = std::make_shared<NationalityCertificateAsset>(); break;
    }
    asset->assetName = "Level" + std::to_string(level) + "Folder";
    asset->_personAsset = std::move(person);
    return asset;
}

LevelDocuments* BareDesk::addDocuments(engine::View& folder, int level) const
{
    assert(folder.childCount() == 0);
    folder.addChild("Applicant");
    engine::View* layers = folder.addChild("Documents");
    layers->addChild("Closed");
    layers->addChild("Opened");
    auto common = [&](LevelDocuments& docs) {
        docs._folder = &folder;
        docs.timeView = m_deskDate.get();
    };
    switch (level) {
    case 1:
        return folder.add<CountryEntryDocs>([&](CountryEntryDocs& d) {
            common(d);
            d._passportTemplate = ref("Passport");
            d._residencePermitTemplate = ref("ResidencePermit");
            d._VISATemplate = ref("VISA");
            d._entryStampTemplate = ref("EntryStamp");
        });
    case 2:
        return folder.add<ResidencePermitDocs>([&](ResidencePermitDocs& d) {
            common(d);
            d._formsTemplate = ref("Forms");
            d._passportCopieTemplate = ref("PassportCopie");
            d._photosTemplate = ref("Photos");
            d._leaseAgreementTemplate = ref("LeaseAgreement");
            d._taxStampTemplate = ref("TaxStamp");
            d._criminalRecordExtractTemplate = ref("CriminalRecordExtract");
            d._medicalCertificateTemplate = ref("MedicalCertificate");
            d._schoolEnrollmentCertificateTemplate = ref("SchoolEnrollmentCertificate");
            d._workAuthorizationTemplate = ref("WorkAuthorization");
        });
    case 3:
        return folder.add<WorkAuthorizationDocs>([&](WorkAuthorizationDocs& d) {
            common(d);
            d._CVTemplate = ref("CV");
            d._diplomaLegalizedCopieTemplate = ref("DiplomaLegalizedCopie");
        });
    case 4:
        return folder.add<SchoolEnrollmentCertificateDocs>([&](SchoolEnrollmentCertificateDocs& d) {
            common(d);
            d._passportCopieTemplate = ref("PassportCopie");
            d._residencePermitCopieTemplate = ref("ResidencePermitCopie");
            d._signedHandwrittenRequestTemplate = ref("SignedHandwrittenRequest");
            d._birthCertificateTemplate = ref("BirthCertificate");
        });
    case 5:
        return folder.add<BirthCertificateDocs>([&](BirthCertificateDocs& d) {
            common(d);
            d._residencePermitTemplate = ref("ResidencePermit");
            d._birthNoriceTemplate = ref("BirthNotice");
        });
    case 6:
        return folder.add<MarriageCertificateDocs>([&](MarriageCertificateDocs& d) {
            common(d);
            d._passportCopieTemplate = ref("PassportCopie");
            d._residencePermitCopieTemplate = ref("ResidencePermitCopie");
            d._criminalRecordExtractTemplate = ref("CriminalRecordExtract");
            d._medicalCertificateTemplate = ref("MedicalCertificate");
            d._birthCertificateTemplate = ref("BirthCertificate");
            d._marriageCapacityCertificateTemplate = ref("MarriageCapacityCertificate");
            d._incomeCertificateTemplate = ref("IncomeCertificate");
            d._conversionCertificateTemplate = ref("ConversionCertificate");
            d._employmentCertificateTemplate = ref("EmploymentCertificate");
        });
    default:
        return folder.add<NationalityCertificateDocs>([&](NationalityCertificateDocs& d) {
            common(d);
            d._criminalRecordExtractTemplate = ref("CriminalRecordExtract");
            d._medicalCertificateTemplate = ref("MedicalCertificate");
            d._birthCertificateTemplate = ref("BirthCertificate");
            d._residenceCertificateTemplate = ref("ResidenceCertificate");
            d._incomeCertificateTemplate = ref("IncomeCertificate");
            d._marriageCertificateCopieTemplate = ref("MarriageCertificateCopie");
            d._arabicLanguageCertificateTemplate = ref("ArabicLanguageCertificate");
            d._photosTemplate = ref("Photos");
            d._signedHandWrittenRequestTemplate = ref("SignedHandwrittenRequest");
            d._diplomaCopieTemplate = ref("DiplomaLegalizedCopie");
        });
    }
}

}
