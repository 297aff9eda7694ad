#include "game/dossiers/school_enrollment_certificate_docs.hpp"

#include "engine/core/remap.hpp"
#include "engine/services/log.hpp"
#include "game/dossiers/detail_writers.hpp"

namespace game {

namespace {

const DocumentNames kDocuments {
    {"PassportCopie", "Copie du Passeport"},
    {"ResidencePermitCopie", "Co. Carte de Résidence"},
    {"SignedHandwrittenRequest", "Dem. Manuscrite Signé"},
    {"BirthCertificate", "Acte de Naissance"},
};

}

void SchoolEnrollmentCertificateDocs::remapRefs(engine::Remap& remap)
{
    LevelDocuments::remapRefs(remap);
    remap(_passportCopieTemplate);
    remap(_residencePermitCopieTemplate);
    remap(_signedHandwrittenRequestTemplate);
    remap(_birthCertificateTemplate);
}

void SchoolEnrollmentCertificateDocs::onCreated()
{
    LevelDocuments::onCreated();
    _documentsTemplateList.insert(_documentsTemplateList.end(),
        {_passportCopieTemplate, _residencePermitCopieTemplate, _signedHandwrittenRequestTemplate,
            _birthCertificateTemplate});
    shuffleTemplateOrder();
}

void SchoolEnrollmentCertificateDocs::setValidities(const FolderAsset&)
{
    resetLayoutLists();
    appendRecordCopies(buildRecords(kDocuments, drawExistences(kDocuments.size())));
}

void SchoolEnrollmentCertificateDocs::setSituation(const FolderAsset& folderAsset)
{
    const auto* asset = folderOfKind<SchoolEnrollmentCertificateFolderAsset>(folderAsset,
        "SchoolEnrollmentCertificateFolderAsset");
    if (!asset)
        return;
    situation = asset->_situation;
    if (situation != SITUATION::ENROLLMENT_CERTIFICATE)
        return;
    engine::Log::line("ENROLLMENT_CERTIFICATE");
    layOutShuffled([&](std::size_t index, const ViewPair& pair) {
        switch (index) {
        case 0: setPassportCopieMicroInfo(folderAsset, pair); break;
        case 1: setResidencePermitCopieMicroInfo(folderAsset, pair); break;
        case 2: setSignedHandwrittenRequestMicroInfo(folderAsset, pair); break;
        default: setBirthCertificateMicroInfo(folderAsset, pair); break;
        }
    });
}

void SchoolEnrollmentCertificateDocs::setPassportCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::passportCopy(details::personOf(folderAsset), pair);
}

void SchoolEnrollmentCertificateDocs::setResidencePermitCopieMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    details::residencePermitCopy(details::personOf(folderAsset), pair);
}

void SchoolEnrollmentCertificateDocs::setSignedHandwrittenRequestMicroInfo(const FolderAsset&, const ViewPair& pair)
{
    details::dayOnly(pair);
}

void SchoolEnrollmentCertificateDocs::setBirthCertificateMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    details::birthCertificate(details::personOf(folderAsset), pair);
}

}
