#include "game/dossiers/birth_certificate_docs.hpp"

#include "engine/core/remap.hpp"
#include "engine/services/log.hpp"
#include "game/dossiers/detail_writers.hpp"

namespace game {

namespace {

const DocumentNames kDocuments {
    {"BirthNotice", "Avis de Naissance"},
    {"ResidencePermit", "Carte de Résidence"},
};

}

void BirthCertificateDocs::remapRefs(engine::Remap& remap)
{
    LevelDocuments::remapRefs(remap);
    remap(_residencePermitTemplate);
    remap(_birthNoriceTemplate);
}

void BirthCertificateDocs::onCreated()
{
    LevelDocuments::onCreated();
    _documentsTemplateList.push_back(_birthNoriceTemplate);
    _documentsTemplateList.push_back(_residencePermitTemplate);
    shuffleTemplateOrder();
}

void BirthCertificateDocs::setValidities(const FolderAsset&)
{
    resetLayoutLists();
    appendRecordCopies(buildRecords(kDocuments, drawOneMayMiss(random)));
}

void BirthCertificateDocs::setSituation(const FolderAsset& folderAsset)
{
    const auto* asset = folderOfKind<BirthCertificateAsset>(folderAsset, "BirthCertificateAsset");
    if (!asset)
        return;
    situation = asset->_situation;
    if (situation != SITUATION::BIRTH_CERTIFICATE)
        return;
    engine::Log::line("BIRTH_CERTIFICATE");
    layOutShuffled([&](std::size_t index, const ViewPair& pair) {
        if (index == 0)
            setBirthNoriceMicroInfo(folderAsset, pair);
        else
            setResidencePermitMicroInfo(folderAsset, pair);
    });
}

void BirthCertificateDocs::setBirthNoriceMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    details::setText(pair.second.get(), 0, details::fullName(person));
    details::setText(pair.second.get(), 1, person._birthDate);
    details::setText(pair.second.get(), 2, GetGender(folderAsset));
}

void BirthCertificateDocs::setResidencePermitMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    details::residencePermit(person, pair, person._residencePermitExpiryDate);
}

}
