/*
 * Supplies the marriage folder's table of documents and the code that writes the applicant's data
 * into their views. Creation registers the templates from the table and shuffles their order;
 * setValidities then draws which documents exist, and setSituation lays them out and calls the
 * writers through the table's member pointers. Templates, records and shuffled indices all refer
 * to a document by its row number, so the table's order ties the steps together. setValidities has
 * to run before setSituation, because the layout reads existences from the records.
 */
#include "game/dossiers/marriage_certificate_docs.hpp"

#include "game/dossiers/detail_writers.hpp"
#include "game/model/procedures.hpp"

namespace game {

namespace {

// Row number of the residence permit copy in documents(), where the passport copy is row 0. If the
// rows move, this has to move with them, or setValidities renames another document's record.
constexpr std::size_t kResidencePermitCopie = 1;

}

const DocumentRows<MarriageCertificateDocs>& MarriageCertificateDocs::documents()
{
    using D = MarriageCertificateDocs;
    // Built on the first call and shared by all instances. The rows hold member pointers, not
    // views, so each instance resolves them to its own templates and writers.
    static const DocumentRows<D> rows {
        {&D::_passportCopieTemplate, "PassportCopie", "Copie - Passeport", "PassportCopie",
            &D::setPassportCopieMicroInfo},
        {&D::_residencePermitCopieTemplate, "ResidencePermitCopie", "Copie - C. Résidence", "ResidencePermitCopie",
            &D::setResidencePermitCopieMicroInfo},
        {&D::_criminalRecordExtractTemplate, "CriminalRecordExtract", "Extr. Casier Judiciaire",
            "CriminalRecordExtract", &D::setCriminalRecordMicroInfo},
        {&D::_medicalCertificateTemplate, "MedicalCertificate", "Certificat Médical", "MedicalCertificate",
            &D::setMedicalCertificateMicroInfo},
        {&D::_birthCertificateTemplate, "BirthCertificate", "Acte de Naissance", "BirthCertificate",
            &D::setBirthCertificateMicroInfo},
        {&D::_marriageCapacityCertificateTemplate, "MarriageCapacityCertificate", "Capacité de mariage",
            "MarriageCapacityCertificate", &D::setMarriageCapacityCertificateMicroInfo},
        {&D::_incomeCertificateTemplate, "IncomeCertificate", "Attest. du revenu", "IncomeCertificate",
            &D::setIncomeCertificateMicroInfo},
        {&D::_conversionCertificateTemplate, "ConversionCertificate", "Certif. de Conversion", "ConversionCertificate",
            &D::setConversionCertificateMicroInfo},
        {&D::_employmentCertificateTemplate, "EmploymentCertificate", "Attestation d'emploi", "EmploymentCertificate",
            &D::setEmploymentCertificateMicroInfo},
    };
    return rows;
}

void MarriageCertificateDocs::onCreated()
{
    LevelDocuments::onCreated();
    appendTemplates(*this, documents());
    // Has to follow appendTemplates: the indices 0 to n - 1, here 0 to 8, come from the size of
    // the template list, and a template added later would have no index.
    shuffleTemplateOrder();
}

void MarriageCertificateDocs::setValidities(const FolderAsset&)
{
    resetLayoutLists();
    const std::size_t count = documents().size();
    // Kept in a variable because it decides both the existences and the name set below. A first
    // draw of 30 makes all nine documents present without further draws; a draw of 31 leads to one
    // draw per document.
    const bool complete = drawComplete();
    RecordList records = buildRecords(documents(), complete ? std::vector(count, Document::EXISTANCE::EXISTS) : drawEach(count));
    // A complete folder spells the copy with a small r.
    if (complete)
        records[kResidencePermitCopie]->documentMainInfo.frenchName = "Copie - C. résidence";
    // Comes after the renaming, so that the records added to the folder carry the changed name.
    appendRecordCopies(records);
}

void MarriageCertificateDocs::setSituation(const FolderAsset& folderAsset)
{
    // Documents are laid out only when the asset's situation is this one. Their existences come
    // from the records that setValidities left, and an absent record counts as NOT_APPLICABLE.
    setOnlySituation(*this, folderAsset, SITUATION::MARRIAGE_CERTIFICATE);
}

void MarriageCertificateDocs::setPassportCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::passportCopy(details::personOf(folderAsset), pair);
}

void MarriageCertificateDocs::setResidencePermitCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::residencePermitCopy(details::personOf(folderAsset), pair);
}

void MarriageCertificateDocs::setCriminalRecordMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::criminalRecord(details::personOf(folderAsset), pair);
}

void MarriageCertificateDocs::setMedicalCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::nameOnly(details::personOf(folderAsset), pair);
}

void MarriageCertificateDocs::setBirthCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::birthCertificate(details::personOf(folderAsset), pair);
}

void MarriageCertificateDocs::setMarriageCapacityCertificateMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = pair.second.get();
    // The numbers are positions inside the opened view, so they have to match the template's own
    // order.
    details::setText(opened, 0, person._lastName);
    details::setText(opened, 1, person._firstName);
    // A shown detail from a clock-seeded generator: it takes nothing from the draws that decide
    // the records, and it can repeat on documents filled within the same millisecond.
    details::setText(opened, 2, RandomDay());
    details::setText(opened, 3, person._residencePermitIDNumber);
}

void MarriageCertificateDocs::setIncomeCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::incomeCertificate(details::personOf(folderAsset), pair);
}

void MarriageCertificateDocs::setConversionCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = pair.second.get();
    // The same sprite goes on both views, at position 0 of the closed one and at position 4, after
    // the texts, of the opened one, so the document looks alike in either state.
    details::setSprite(pair.first.get(), 0, details::sprite(person, 3));
    details::setText(opened, 0, person._lastName);
    // The day sits between the two names here, while the marriage capacity certificate has it
    // after them, so the two orders are not interchangeable.
    details::setText(opened, 1, RandomDay());
    details::setText(opened, 2, person._firstName);
    details::setText(opened, 3, person._residencePermitIDNumber);
    details::setSprite(opened, 4, details::sprite(person, 3));
}

void MarriageCertificateDocs::setEmploymentCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::dayThenName(details::personOf(folderAsset), pair);
}

}
