#include "game/dossiers/marriage_certificate_docs.hpp"

#include "engine/core/remap.hpp"
#include "engine/services/log.hpp"
#include "game/dossiers/detail_writers.hpp"

namespace game {

namespace {

// The residence permit copy's French name depends on the branch of the draw.
DocumentNames documentNames(bool complete)
{
    return {
        {"PassportCopie", "Copie - Passeport"},
        {"ResidencePermitCopie", complete ? "Copie - C. résidence" : "Copie - C. Résidence"},
        {"CriminalRecordExtract", "Extr. Casier Judiciaire"},
        {"MedicalCertificate", "Certificat Médical"},
        {"BirthCertificate", "Acte de Naissance"},
        {"MarriageCapacityCertificate", "Capacité de mariage"},
        {"IncomeCertificate", "Attest. du revenu"},
        {"ConversionCertificate", "Certif. de Conversion"},
        {"EmploymentCertificate", "Attestation d'emploi"},
    };
}

constexpr std::size_t kDocumentCount = 9;

}

void MarriageCertificateDocs::remapRefs(engine::Remap& remap)
{
    LevelDocuments::remapRefs(remap);
    remap(_passportCopieTemplate);
    remap(_residencePermitCopieTemplate);
    remap(_criminalRecordExtractTemplate);
    remap(_medicalCertificateTemplate);
    remap(_birthCertificateTemplate);
    remap(_marriageCapacityCertificateTemplate);
    remap(_incomeCertificateTemplate);
    remap(_conversionCertificateTemplate);
    remap(_employmentCertificateTemplate);
}

void MarriageCertificateDocs::onCreated()
{
    LevelDocuments::onCreated();
    _documentsTemplateList.insert(_documentsTemplateList.end(),
        {_passportCopieTemplate, _residencePermitCopieTemplate, _criminalRecordExtractTemplate,
            _medicalCertificateTemplate, _birthCertificateTemplate, _marriageCapacityCertificateTemplate,
            _incomeCertificateTemplate, _conversionCertificateTemplate, _employmentCertificateTemplate});
    shuffleTemplateOrder();
}

void MarriageCertificateDocs::setValidities(const FolderAsset&)
{
    resetLayoutLists();
    const bool complete = drawComplete();
    const auto existences = complete ? std::vector(kDocumentCount, Document::EXISTANCE::EXISTS) : drawEach(kDocumentCount);
    appendRecordCopies(buildRecords(documentNames(complete), existences));
}

void MarriageCertificateDocs::setSituation(const FolderAsset& folderAsset)
{
    const auto* asset = folderOfKind<MarriageCertificateAsset>(folderAsset, "MarriageCertificateAsset");
    if (!asset)
        return;
    situation = asset->_situation;
    if (situation != SITUATION::MARRIAGE_CERTIFICATE)
        return;
    engine::Log::line("MARRIAGE_CERTIFICATE");
    layOutShuffled([&](std::size_t index, const ViewPair& pair) { writeDetails(folderAsset, index, pair); });
}

void MarriageCertificateDocs::writeDetails(const FolderAsset& folderAsset, std::size_t index, const ViewPair& pair)
{
    switch (index) {
    case 0: setPassportCopieMicroInfo(folderAsset, pair); break;
    case 1: setResidencePermitCopieMicroInfo(folderAsset, pair); break;
    case 2: setCriminalRecordMicroInfo(folderAsset, pair); break;
    case 3: setMedicalCertificateMicroInfo(folderAsset, pair); break;
    case 4: setBirthCertificateMicroInfo(folderAsset, pair); break;
    case 5: setMarriageCapacityCertificateMicroInfo(folderAsset, pair); break;
    case 6: setIncomeCertificateMicroInfo(folderAsset, pair); break;
    case 7: setConversionCertificateMicroInfo(folderAsset, pair); break;
    default: setEmploymentCertificateMicroInfo(folderAsset, pair); break;
    }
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
    details::setText(opened, 0, person._lastName);
    details::setText(opened, 1, person._firstName);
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
    details::setSprite(pair.first.get(), 0, details::sprite(person, 3));
    details::setText(opened, 0, person._lastName);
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
