/*
 * Declares a document set whose two papers are described by one static table, tying each template
 * member to its names and to the method that writes its details, with overrides for creating the
 * set, drawing its records and applying the situation.
 */
#pragma once

#include "game/dossiers/document_rows.hpp"

namespace game {

// Level 5, birth certificate: a birth notice and a residence permit, never both missing.
class BirthCertificateDocs : public engine::Cloneable<BirthCertificateDocs, LevelDocuments> {
public:
    using SITUATION = BirthCertificateSituation;

    engine::Ref<engine::View> _residencePermitTemplate;
    engine::Ref<engine::View> _birthNoriceTemplate;
    SITUATION situation = SITUATION::BIRTH_CERTIFICATE;

    // One table shared by all instances, built at the first call.
    static const DocumentRows<BirthCertificateDocs>& documents();

    void setValidities(const FolderAsset& folderAsset) override;
    void setSituation(const FolderAsset& folderAsset) override;

    void setBirthNoriceMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setResidencePermitMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);

protected:
    void onCreated() override;
};

}
