/*
 * Describes a document set as a table of rows, each tying a view template to the function that
 * fills in its details. Those functions share one signature, so the table can hold them as member
 * pointers. Each gets the folder's read-only data and a pair of views to write to.
 */
#pragma once

#include "game/dossiers/document_rows.hpp"

namespace game {

// Level 2, residence permit: seven common documents in a shuffled order,
// then the work authorization or the school enrollment certificate.
class ResidencePermitDocs : public engine::Cloneable<ResidencePermitDocs, LevelDocuments> {
public:
    using SITUATION = ResidencePermitSituation;

    // The table follows another order than these fields: there the work authorization comes before
    // the school enrollment certificate.
    engine::Ref<engine::View> _formsTemplate;
    engine::Ref<engine::View> _passportCopieTemplate;
    engine::Ref<engine::View> _photosTemplate;
    engine::Ref<engine::View> _leaseAgreementTemplate;
    engine::Ref<engine::View> _taxStampTemplate;
    engine::Ref<engine::View> _criminalRecordExtractTemplate;
    engine::Ref<engine::View> _medicalCertificateTemplate;
    engine::Ref<engine::View> _schoolEnrollmentCertificateTemplate;
    engine::Ref<engine::View> _workAuthorizationTemplate;
    SITUATION situation = SITUATION::IMMATRICULATION_CARD_STUDENT;

    // The seven common documents, then the work authorization and the school enrollment certificate.
    static const DocumentRows<ResidencePermitDocs>& documents();

    void setValidities(const FolderAsset& folderAsset) override;
    void setSituation(const FolderAsset& folderAsset) override;

    // The tax stamp has a template but no function here.
    void setFormsMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setPassportCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setPhotosMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setLeaseAgreementMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setCriminalRecordMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setMedicalCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setEnrollmentCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setWorkAuthorizationGamesMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);

protected:
    void onCreated() override;

private:
    // Counting from 0, the work authorization is row 7 and the school enrollment certificate row
    // 8, matching the authored records the level data must supply. Another common document would
    // shift both rows and break that match.
    void layOutSituationDocument(const FolderAsset& folderAsset, std::size_t index);
};

}
