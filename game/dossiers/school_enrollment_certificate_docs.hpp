/*
 * Declares a document set driven by one static table, which pairs each template field with the
 * function that writes its details. The situation is a single fixed value, so the same four rows
 * serve every folder of the level.
 */
#pragma once

#include "game/dossiers/document_rows.hpp"

namespace game {

// Level 4, school enrollment certificate: four documents in a shuffled order.
class SchoolEnrollmentCertificateDocs : public engine::Cloneable<SchoolEnrollmentCertificateDocs, LevelDocuments> {
public:
    using SITUATION = SchoolEnrollmentCertificateSituation;

    engine::Ref<engine::View> _passportCopieTemplate;
    engine::Ref<engine::View> _residencePermitCopieTemplate;
    engine::Ref<engine::View> _signedHandwrittenRequestTemplate;
    engine::Ref<engine::View> _birthCertificateTemplate;
    SITUATION situation = SITUATION::ENROLLMENT_CERTIFICATE;

    // A new document needs a template field, a detail function and a row here; the code that
    // builds the records takes its count from the table.
    static const DocumentRows<SchoolEnrollmentCertificateDocs>& documents();

    void setValidities(const FolderAsset& folderAsset) override;
    void setSituation(const FolderAsset& folderAsset) override;

    void setPassportCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setResidencePermitCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setSignedHandwrittenRequestMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setBirthCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);

protected:
    void onCreated() override;
};

}
