/*
 * Handles a folder with seven common documents and two that depend on the situation. The common
 * ones are registered at creation, shuffled and laid out together; setSituation then adds the work
 * authorization or the school enrollment certificate after them, straight from its table row.
 * setValidities builds records for all nine rows first, since both layout steps look up existences
 * by row number. Outside a complete folder, the two situation documents take their existence from
 * the asset instead of a draw.
 */
#include "game/dossiers/residence_permit_docs.hpp"

#include "engine/services/log.hpp"
#include "game/dossiers/detail_writers.hpp"
#include "game/model/procedures.hpp"

namespace game {

namespace {

using Existance = Document::EXISTANCE;

// Both the number of common rows and, as counting starts at 0, the index of the first row after
// them, which is why the next constant has the same value. A common document added to the table
// raises all three constants by one.
constexpr std::size_t kCommonDocuments = 7;
constexpr std::size_t kWorkAuthorization = 7;
constexpr std::size_t kSchoolEnrollment = 8;

// The situation documents keep the existence authored in the folder asset.
Existance authoredExistence(const FolderAsset& folderAsset, std::size_t index)
{
    const RecordList& authored = folderAsset._documentsMicroInfoDict;
    // Covers a list that is too short as well as an empty entry. With eight records, index 8 fails
    // the size test and the result is NOT_APPLICABLE.
    if (index < authored.size() && authored[index])
        return authored[index]->documentMainInfo.value;
    engine::Log::line("Folder asset '" + folderAsset.assetName + "' has no record " + std::to_string(index)
        + " in _documentsMicroInfoDict; taken as NOT_APPLICABLE.");
    return Existance::NOT_APPLICABLE;
}

}

const DocumentRows<ResidencePermitDocs>& ResidencePermitDocs::documents()
{
    using D = ResidencePermitDocs;
    // The common documents have to stay in rows 0 to 6, because creation registers the leading
    // rows by count; the situation documents follow at 7 and 8. The tax stamp row names no writer,
    // as it has no details to fill in.
    static const DocumentRows<D> rows {
        {&D::_formsTemplate, "Forms", "Formulaires-type", "Forms", &D::setFormsMicroInfo},
        {&D::_passportCopieTemplate, "PassportCopie", "Copie du Passeport", "PassportCopie",
            &D::setPassportCopieMicroInfo},
        {&D::_photosTemplate, "Photos", "Photos", "Photos", &D::setPhotosMicroInfo},
        {&D::_leaseAgreementTemplate, "LeaseAgreement", "Contrat de bail", "LeaseAgreement",
            &D::setLeaseAgreementMicroInfo},
        {&D::_taxStampTemplate, "TaxStamp", "Timbre fiscal", "TaxStamp"},
        {&D::_criminalRecordExtractTemplate, "CriminalRecordExtract", "Extr. Casier Judiciaire",
            "CriminalRecordExtract", &D::setCriminalRecordMicroInfo},
        {&D::_medicalCertificateTemplate, "MedicalCertificate", "Certificat médical", "MedicalCertificate",
            &D::setMedicalCertificateMicroInfo},
        {&D::_workAuthorizationTemplate, "WorkAuthorization", "Autorisation de travail", "WorkAuthorization",
            &D::setWorkAuthorizationGamesMicroInfo},
        {&D::_schoolEnrollmentCertificateTemplate, "SchoolEnrollmentCertificate", "Certificat d'inscription scolaire",
            "SchoolEnrollmentCertificate", &D::setEnrollmentCertificateMicroInfo},
    };
    return rows;
}

void ResidencePermitDocs::onCreated()
{
    LevelDocuments::onCreated();
    // Stops before the situation documents. If they were registered here, they would join the
    // shuffle and be laid out whatever the situation.
    appendTemplates(*this, documents(), kCommonDocuments);
    shuffleTemplateOrder();
}

void ResidencePermitDocs::setValidities(const FolderAsset& folderAsset)
{
    resetLayoutLists();
    std::vector<Existance> existences;
    if (drawComplete()) {
        // Covers all nine rows, so the authored existences are ignored in a complete folder and
        // both situation documents are marked present, although at most one is laid out.
        existences.assign(documents().size(), Existance::EXISTS);
    } else {
        existences = drawEach(kCommonDocuments);
        // The two pushes have to keep this order: after seven draws they land at positions 7 and
        // 8, which are the rows they belong to.
        existences.push_back(authoredExistence(folderAsset, kWorkAuthorization));
        existences.push_back(authoredExistence(folderAsset, kSchoolEnrollment));
    }
    appendRecordCopies(buildRecords(documents(), existences));
}

void ResidencePermitDocs::setSituation(const FolderAsset& folderAsset)
{
    const auto* asset = folderOfKind<ResidencePermitDocs>(folderAsset);
    // An asset of another kind leaves the situation unchanged and nothing laid out; folderOfKind
    // has already logged it.
    if (!asset)
        return;
    // Stored before any layout, because the branches below and the log line in
    // layOutSituationDocument read it.
    situation = asset->_situation;
    layOutShuffled([&](std::size_t index, const ViewPair& pair) {
        writeDetailsOf(*this, documents(), index, folderAsset, pair);
    });
    // Comes after the shuffled documents, so this one takes the next free place on the desk grid.
    // Any other situation adds nothing.
    if (situation == SITUATION::IMMATRICULATION_CARD_WORK)
        layOutSituationDocument(folderAsset, kWorkAuthorization);
    else if (situation == SITUATION::IMMATRICULATION_CARD_STUDENT)
        layOutSituationDocument(folderAsset, kSchoolEnrollment);
}

void ResidencePermitDocs::layOutSituationDocument(const FolderAsset& folderAsset, std::size_t index)
{
    engine::Log::line(std::string(procedureOf<ResidencePermitDocs>().situationName(situation)));
    const DocumentRow<ResidencePermitDocs>& row = documents()[index];
    // The template is read from the instance through the row, since it is not in the shuffled
    // template list. The existence still comes from the records, so the document can be missing
    // even in its own situation.
    ViewPair pair = setDocClosedAndOpenedViews(this->*row.templateField, existenceOf(index));
    if (pair.first && pair.second)
        writeDetailsOf(*this, documents(), index, folderAsset, pair);
}

void ResidencePermitDocs::setFormsMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    // The form's details sit one level deeper than in the other writers here, inside child 1 of
    // each view. Position 0 of that block is the sprite, so the texts run from 1 to 9.
    engine::View* block = details::childOf(pair.second.get(), 1);
    details::setSprite(details::childOf(pair.first.get(), 1), 0, details::sprite(person, 3));
    details::setSprite(block, 0, details::sprite(person, 3));
    details::setText(block, 1, person._lastName);
    details::setText(block, 2, person._firstName);
    details::setText(block, 3, GetGender(folderAsset));
    details::setText(block, 4, person._birthDate);
    details::setText(block, 5, person._country);
    details::setText(block, 6, person._residencePermitIDNumber);
    details::setText(block, 7, person._residencePermitExpiryDate);
    details::setText(block, 8, person._passportNumber);
    details::setText(block, 9, person._passportExpiryDate);
}

void ResidencePermitDocs::setPassportCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::passportCopy(details::personOf(folderAsset), pair);
    engine::Log::line("PassportCopie Set.");
}

void ResidencePermitDocs::setPhotosMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::photos(details::personOf(folderAsset), pair);
}

void ResidencePermitDocs::setLeaseAgreementMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    details::setText(pair.second.get(), 0, RandomDay());
    details::setText(pair.second.get(), 1, details::fullName(person));
    // The other party to the lease is invented. Name and day both come from clock-seeded
    // generators, so leases filled within the same millisecond show the same ones.
    details::setText(pair.second.get(), 2, RandomName());
}

void ResidencePermitDocs::setCriminalRecordMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::criminalRecord(details::personOf(folderAsset), pair);
}

void ResidencePermitDocs::setMedicalCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::nameOnly(details::personOf(folderAsset), pair);
}

void ResidencePermitDocs::setEnrollmentCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::nameCountryDay(details::personOf(folderAsset), pair);
}

void ResidencePermitDocs::setWorkAuthorizationGamesMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::dayThenName(details::personOf(folderAsset), pair);
}

}
