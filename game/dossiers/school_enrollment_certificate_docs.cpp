/*
 * Builds a four-document set from one static table. On creation the table's templates are added
 * and shuffled; setting the validities then draws which documents exist and turns the rows into
 * records. The detail functions named in the rows write the applicant's data into a pair of views,
 * leaving the formatting to the shared `details` writers.
 */
#include "game/dossiers/school_enrollment_certificate_docs.hpp"

#include "game/dossiers/detail_writers.hpp"
#include "game/model/procedures.hpp"

namespace game {

const DocumentRows<SchoolEnrollmentCertificateDocs>& SchoolEnrollmentCertificateDocs::documents()
{
    using D = SchoolEnrollmentCertificateDocs;
    // Built on the first call and then shared by every instance, so a row holds pointers to
    // members, not views of one object.
    static const DocumentRows<D> rows {
        {&D::_passportCopieTemplate, "PassportCopie", "Copie du Passeport", "PassportCopie",
            &D::setPassportCopieMicroInfo},
        {&D::_residencePermitCopieTemplate, "ResidencePermitCopie", "Co. Carte de Résidence", "ResidencePermitCopie",
            &D::setResidencePermitCopieMicroInfo},
        {&D::_signedHandwrittenRequestTemplate, "SignedHandwrittenRequest", "Dem. Manuscrite Signé",
            "SignedHandwrittenRequest", &D::setSignedHandwrittenRequestMicroInfo},
        {&D::_birthCertificateTemplate, "BirthCertificate", "Acte de Naissance", "BirthCertificate",
            &D::setBirthCertificateMicroInfo},
    };
    return rows;
}

void SchoolEnrollmentCertificateDocs::onCreated()
{
    // The base set-up comes first, and the shuffle last, so that it covers the templates just
    // appended.
    LevelDocuments::onCreated();
    appendTemplates(*this, documents());
    shuffleTemplateOrder();
}

void SchoolEnrollmentCertificateDocs::setValidities(const FolderAsset&)
{
    // Clearing first keeps records of an earlier call from piling up. The draw is sized by the
    // table, four here, so a new row is counted without a change.
    resetLayoutLists();
    appendRecordCopies(buildRecords(documents(), drawExistences(documents().size())));
}

void SchoolEnrollmentCertificateDocs::setSituation(const FolderAsset& folderAsset)
{
    setOnlySituation(*this, folderAsset, SITUATION::ENROLLMENT_CERTIFICATE);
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

// Reads nothing from the folder; the parameter stays because the table needs one signature for all
// rows.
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
