/*
 * Declares a folder whose nine documents are described by one static table, with a template field
 * and a writer behind each row. The layout code reaches both through member pointers, so a new
 * document needs a field, a writer and a row together. The records have to be drawn before the
 * situation is set.
 */
#pragma once

#include "game/dossiers/document_rows.hpp"

namespace game {

// Level 6, marriage certificate: nine documents in a shuffled order.
class MarriageCertificateDocs : public engine::Cloneable<MarriageCertificateDocs, LevelDocuments> {
public:
    using SITUATION = MarriageCertificateSituation;

    // The template fields are the sources for laying out, not the views on the desk; those go into
    // the base class's instance list.
    engine::Ref<engine::View> _passportCopieTemplate;
    engine::Ref<engine::View> _residencePermitCopieTemplate;
    engine::Ref<engine::View> _criminalRecordExtractTemplate;
    engine::Ref<engine::View> _medicalCertificateTemplate;
    engine::Ref<engine::View> _birthCertificateTemplate;
    engine::Ref<engine::View> _marriageCapacityCertificateTemplate;
    engine::Ref<engine::View> _incomeCertificateTemplate;
    engine::Ref<engine::View> _conversionCertificateTemplate;
    engine::Ref<engine::View> _employmentCertificateTemplate;
    // Only a starting value: setSituation replaces it with the folder asset's situation.
    SITUATION situation = SITUATION::MARRIAGE_CERTIFICATE;

    // The residence permit copy's French name is the one of a drawn folder.
    static const DocumentRows<MarriageCertificateDocs>& documents();

    // Builds the records from the table and random draws without reading the asset, so records
    // authored there have no effect.
    void setValidities(const FolderAsset& folderAsset) override;
    void setSituation(const FolderAsset& folderAsset) override;

    // The writers share one signature so that a row can point to any of them.
    void setPassportCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setResidencePermitCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setCriminalRecordMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setMedicalCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setBirthCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setMarriageCapacityCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setIncomeCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setConversionCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setEmploymentCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);

protected:
    void onCreated() override;
};

}
