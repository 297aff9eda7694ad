/*
 * Declares a folder of ten documents, each with a template field, a writer and a row in one static
 * table that joins the two. The base class works through that table by member pointer, so a field
 * without a row is not laid out. Creation prepares the shuffled order, then the records are drawn,
 * then the situation lays the documents out.
 */
#pragma once

#include "game/dossiers/document_rows.hpp"

namespace game {

// Level 7, nationality certificate: ten documents in a shuffled order.
class NationalityCertificateDocs : public engine::Cloneable<NationalityCertificateDocs, LevelDocuments> {
public:
    using SITUATION = NationalityCertificateSituation;

    // Set per instance, while the table is static: a row names the field, and the view is looked
    // up in the instance being laid out.
    engine::Ref<engine::View> _criminalRecordExtractTemplate;
    engine::Ref<engine::View> _medicalCertificateTemplate;
    engine::Ref<engine::View> _birthCertificateTemplate;
    engine::Ref<engine::View> _residenceCertificateTemplate;
    engine::Ref<engine::View> _incomeCertificateTemplate;
    engine::Ref<engine::View> _marriageCertificateCopieTemplate;
    engine::Ref<engine::View> _arabicLanguageCertificateTemplate;
    engine::Ref<engine::View> _photosTemplate;
    engine::Ref<engine::View> _signedHandWrittenRequestTemplate;
    engine::Ref<engine::View> _diplomaCopieTemplate;
    // Overwritten by setSituation with the value from the folder asset.
    SITUATION situation = SITUATION::NATIONALITY_CERTIFICATE;

    // The row position doubles as the index of the document's record and template, so rows cannot
    // be reordered on their own.
    static const DocumentRows<NationalityCertificateDocs>& documents();

    // Replaces the base behaviour of copying the asset's records with fresh random draws.
    void setValidities(const FolderAsset& folderAsset) override;
    void setSituation(const FolderAsset& folderAsset) override;

    // Writers receive the closed and opened views as a pair, and the layout calls them only when
    // both were made.
    void setCriminalRecordMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setMedicalCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setBirthCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setResidenceCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setIncomeCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setMarriageCertificateCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setArabicLanguageCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setPhotosMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setSignedHandWrittenRequestMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setDiplomaLegalizedCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);

protected:
    void onCreated() override;
};

}
