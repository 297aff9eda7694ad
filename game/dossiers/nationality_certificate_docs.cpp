#include "game/dossiers/nationality_certificate_docs.hpp"

#include "engine/core/remap.hpp"
#include "engine/services/log.hpp"
#include "game/dossiers/detail_writers.hpp"

namespace game {

namespace {

const DocumentNames kDocuments {
    {"CriminalRecordExtract", "Extr. Casier Judiciaire"},
    {"MedicalCertificate", "Certificat Médical"},
    {"BirthCertificate", "Acte de Naissance"},
    {"ResidenceCertificate", "Certificat de Résidence"},
    {"IncomeCertificate", "Attest. du revenu"},
    {"MarriageCertificateCopie", "Copie - Certificat de mariage"},
    {"ArabicLanguageCertificate", "Certificat de Langue Arabe"},
    {"Photos", "Photos"},
    {"SignedHandwrittenRequest", "Dem. Manuscrite Signé"},
    {"diplomaLegalizedCopie", "Copie - Diplôme"},
};

}

void NationalityCertificateDocs::remapRefs(engine::Remap& remap)
{
    LevelDocuments::remapRefs(remap);
    remap(_criminalRecordExtractTemplate);
    remap(_medicalCertificateTemplate);
    remap(_birthCertificateTemplate);
    remap(_residenceCertificateTemplate);
    remap(_incomeCertificateTemplate);
    remap(_marriageCertificateCopieTemplate);
    remap(_arabicLanguageCertificateTemplate);
    remap(_photosTemplate);
    remap(_signedHandWrittenRequestTemplate);
    remap(_diplomaCopieTemplate);
}

void NationalityCertificateDocs::onCreated()
{
    LevelDocuments::onCreated();
    _documentsTemplateList.insert(_documentsTemplateList.end(),
        {_criminalRecordExtractTemplate, _medicalCertificateTemplate, _birthCertificateTemplate,
            _residenceCertificateTemplate, _incomeCertificateTemplate, _marriageCertificateCopieTemplate,
            _arabicLanguageCertificateTemplate, _photosTemplate, _signedHandWrittenRequestTemplate,
            _diplomaCopieTemplate});
    shuffleTemplateOrder();
}

void NationalityCertificateDocs::setValidities(const FolderAsset&)
{
    resetLayoutLists();
    appendRecordCopies(buildRecords(kDocuments, drawExistences(kDocuments.size())));
}

void NationalityCertificateDocs::setSituation(const FolderAsset& folderAsset)
{
    const auto* asset = folderOfKind<NationalityCertificateAsset>(folderAsset, "NationalityCertificateAsset");
    if (!asset)
        return;
    situation = asset->_situation;
    if (situation != SITUATION::NATIONALITY_CERTIFICATE)
        return;
    engine::Log::line("NATIONALITY_CERTIFICATE");
    layOutShuffled([&](std::size_t index, const ViewPair& pair) { writeDetails(folderAsset, index, pair); });
}

void NationalityCertificateDocs::writeDetails(const FolderAsset& folderAsset, std::size_t index, const ViewPair& pair)
{
    switch (index) {
    case 0: setCriminalRecordMicroInfo(folderAsset, pair); break;
    case 1: setMedicalCertificateMicroInfo(folderAsset, pair); break;
    case 2: setBirthCertificateMicroInfo(folderAsset, pair); break;
    case 3: setResidenceCertificateMicroInfo(folderAsset, pair); break;
    case 4: setIncomeCertificateMicroInfo(folderAsset, pair); break;
    case 5: setMarriageCertificateCopieMicroInfo(folderAsset, pair); break;
    case 6: setArabicLanguageCertificateMicroInfo(folderAsset, pair); break;
    case 7: setPhotosMicroInfo(folderAsset, pair); break;
    case 8: setSignedHandWrittenRequestMicroInfo(folderAsset, pair); break;
    default: setDiplomaLegalizedCopieMicroInfo(folderAsset, pair); break;
    }
}

void NationalityCertificateDocs::setCriminalRecordMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::criminalRecord(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setMedicalCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::nameOnly(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setBirthCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::birthCertificate(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setResidenceCertificateMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = pair.second.get();
    details::setText(opened, 0, person._lastName);
    details::setText(opened, 1, person._firstName);
    details::setText(opened, 2, person._birthDate);
    details::setText(opened, 3, person._residencePermitIDNumber);
    details::setText(opened, 4, RandomDay("2000", "2014", false));
    details::setText(opened, 5, RandomDay("2015", "2016", false));
    details::setText(opened, 6, RandomDay("2017", "2018", false));
}

void NationalityCertificateDocs::setIncomeCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::incomeCertificate(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setMarriageCertificateCopieMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = pair.second.get();
    if (person._gender == Gender::MALE) {
        details::setText(opened, 0, person._lastName);
        details::setText(opened, 1, person._firstName);
        details::setText(opened, 2, RandomLastName().first);
        details::setText(opened, 3, RandomFemaleFirstName().first);
    } else if (person._gender == Gender::FEMALE) {
        details::setText(opened, 0, RandomLastName().first);
        details::setText(opened, 1, RandomMaleFirstName().first);
        details::setText(opened, 2, person._lastName);
        details::setText(opened, 3, person._firstName);
    }
    details::setText(opened, 4, person._country);
    details::setText(opened, 5, RandomDay("2000", "2016", false));
    details::setText(opened, 6, RandomDay("2017", "2018", false));
}

void NationalityCertificateDocs::setArabicLanguageCertificateMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    details::nameCountryDay(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setPhotosMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::photos(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setSignedHandWrittenRequestMicroInfo(const FolderAsset&, const ViewPair& pair)
{
    details::dayOnly(pair);
}

void NationalityCertificateDocs::setDiplomaLegalizedCopieMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    details::nameOnly(details::personOf(folderAsset), pair);
}

}
