/*
 * Sets up, draws and fills the two papers of a birth certificate request. The table in documents()
 * drives the work: the templates are appended from it on creation, and the records are built from
 * it when validities are drawn. The two writers then copy the applicant's data into the numbered
 * children of the views.
 */
#include "game/dossiers/birth_certificate_docs.hpp"

#include "game/dossiers/detail_writers.hpp"
#include "game/model/procedures.hpp"

namespace game {

const DocumentRows<BirthCertificateDocs>& BirthCertificateDocs::documents()
{
    using D = BirthCertificateDocs;
    static const DocumentRows<D> rows {
        {&D::_birthNoriceTemplate, "BirthNotice", "Avis de Naissance", "BirthNotice", &D::setBirthNoriceMicroInfo},
        {&D::_residencePermitTemplate, "ResidencePermit", "Carte de Résidence", "ResidencePermit",
            &D::setResidencePermitMicroInfo},
    };
    return rows;
}

void BirthCertificateDocs::onCreated()
{
    // The base goes first, and the shuffle comes last because it can only mix templates already
    // appended.
    LevelDocuments::onCreated();
    appendTemplates(*this, documents());
    shuffleTemplateOrder();
}

void BirthCertificateDocs::setValidities(const FolderAsset&)
{
    // Clears the lists before appending, so records of an earlier draw do not pile up.
    resetLayoutLists();
    appendRecordCopies(buildRecords(documents(), drawOneMayMiss(random)));
}

void BirthCertificateDocs::setSituation(const FolderAsset& folderAsset)
{
    setOnlySituation(*this, folderAsset, SITUATION::BIRTH_CERTIFICATE);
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
    // Prints the applicant's own expiry date, as no date is drawn at this level.
    details::residencePermit(person, pair, person._residencePermitExpiryDate);
}

}
