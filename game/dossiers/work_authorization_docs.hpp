#pragma once

#include "game/dossiers/level_documents.hpp"

namespace game {

// Level 3, work authorization: a curriculum vitae and a diploma copy, never both missing.
class WorkAuthorizationDocs : public engine::Cloneable<WorkAuthorizationDocs, LevelDocuments> {
public:
    using SITUATION = WorkAuthorizationSituation;

    engine::Ref<engine::View> _CVTemplate;
    engine::Ref<engine::View> _diplomaLegalizedCopieTemplate;
    SITUATION situation = SITUATION::ANAPEC_CERTIFICATE;

    void setValidities(const FolderAsset& folderAsset) override;
    void setSituation(const FolderAsset& folderAsset) override;

    void setCVMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);
    void setDiplomaLegalizedCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair);

    void remapRefs(engine::Remap& remap) override;

protected:
    void onCreated() override;
};

// The two kinds with two documents of which at most one is missing: after a
// complete first draw (from `first`) both are present; otherwise the first
// document is drawn and, when it is there, the second one too.
std::vector<Document::EXISTANCE> drawOneMayMiss(engine::Random& first, LevelDocuments& documents);

}
