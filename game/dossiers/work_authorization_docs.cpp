#include "game/dossiers/work_authorization_docs.hpp"

#include "engine/core/remap.hpp"
#include "engine/services/log.hpp"
#include "game/dossiers/detail_writers.hpp"
#include "game/dossiers/record_seed.hpp"

namespace game {

namespace {

const DocumentNames kDocuments {
    {"CV", "Curriculum Vitae"},
    {"diplomaLegalizedCopie", "Copie - Diplôme"},
};

}

void WorkAuthorizationDocs::remapRefs(engine::Remap& remap)
{
    LevelDocuments::remapRefs(remap);
    remap(_CVTemplate);
    remap(_diplomaLegalizedCopieTemplate);
}

void WorkAuthorizationDocs::onCreated()
{
    LevelDocuments::onCreated();
    _documentsTemplateList.push_back(_CVTemplate);
    _documentsTemplateList.push_back(_diplomaLegalizedCopieTemplate);
    shuffleTemplateOrder();
}

void WorkAuthorizationDocs::setValidities(const FolderAsset&)
{
    // Its own generator decides the first draw; seeded uniquely like `random`.
    engine::Random firstDraw(nextRecordSeed());
    resetLayoutLists();
    appendRecordCopies(buildRecords(kDocuments, drawOneMayMiss(firstDraw)));
}

void WorkAuthorizationDocs::setSituation(const FolderAsset& folderAsset)
{
    const auto* asset = folderOfKind<WorkAuthorizationFolderAsset>(folderAsset, "WorkAuthorizationFolderAsset");
    if (!asset)
        return;
    situation = asset->_situation;
    if (situation != SITUATION::ANAPEC_CERTIFICATE)
        return;
    engine::Log::line("ANAPEC_CERTIFICATE");
    layOutShuffled([&](std::size_t index, const ViewPair& pair) {
        if (index == 0)
            setCVMicroInfo(folderAsset, pair);
        else
            setDiplomaLegalizedCopieMicroInfo(folderAsset, pair);
    });
}

void WorkAuthorizationDocs::setCVMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = pair.second.get();
    details::setSprite(opened, 0, details::sprite(person, 3));
    details::setText(opened, 1, details::fullName(person));
    details::setText(opened, 2, "");
    details::setText(opened, 3, "");
    details::setSprite(pair.first.get(), 0, details::sprite(person, 3));
}

void WorkAuthorizationDocs::setDiplomaLegalizedCopieMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::nameOnly(details::personOf(folderAsset), pair);
}

}
