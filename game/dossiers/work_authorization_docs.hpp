/*
 * Declares the smallest of these table-driven document sets: two templates, two detail functions
 * and one possible situation.
 */
#pragma once

#include "game/dossiers/document_rows.hpp"

namespace game {

// Level 3, work authorization: a curriculum vitae and a diploma copy, never both missing.
class WorkAuthorizationDocs : public engine::Cloneable<WorkAuthorizationDocs, LevelDocuments> {
public:
    using SITUATION = WorkAuthorizationSituation;

    engine::Ref<engine::View> _CVTemplate;
    engine::Ref<engine::View> _diplomaLegalizedCopieTemplate;
    SITUATION situation = SITUATION::ANAPEC_CERTIFICATE;

    // Shared by all instances; creation and `setValidities` both read it, so templates and records
    // come from the same rows.
    static const DocumentRows<WorkAuthorizationDocs>& documents();

    // Takes the folder only to match the base signature.
    void setValidities(const FolderAsset& folderAsset) override;
    void setSituation(const FolderAsset& folderAsset) override;

    void setCVMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setDiplomaLegalizedCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);

protected:
    void onCreated() override;
};

}
