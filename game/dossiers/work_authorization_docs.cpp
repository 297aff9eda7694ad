/*
 * Builds a two-document set from a static table, as the other levels do, but draws existence with
 * a rule of its own. Templates are added and shuffled on creation; records are rebuilt each time
 * validities are set.
 */
#include "game/dossiers/work_authorization_docs.hpp"

#include "game/dossiers/detail_writers.hpp"
#include "game/model/procedures.hpp"
#include "game/dossiers/record_seed.hpp"

namespace game {

const DocumentRows<WorkAuthorizationDocs>& WorkAuthorizationDocs::documents()
{
    using D = WorkAuthorizationDocs;
    // The diploma row's first and last strings differ in the case of their first letter, so one
    // cannot replace the other.
    static const DocumentRows<D> rows {
        {&D::_CVTemplate, "CV", "Curriculum Vitae", "CV", &D::setCVMicroInfo},
        {&D::_diplomaLegalizedCopieTemplate, "diplomaLegalizedCopie", "Copie - Diplôme", "DiplomaLegalizedCopie",
            &D::setDiplomaLegalizedCopieMicroInfo},
    };
    return rows;
}

void WorkAuthorizationDocs::onCreated()
{
    LevelDocuments::onCreated();
    appendTemplates(*this, documents());
    shuffleTemplateOrder();
}

// The folder's data is ignored: existence is drawn, not authored. The draw is given no row count,
// so a third row would mean checking `drawOneMayMiss` too.
void WorkAuthorizationDocs::setValidities(const FolderAsset&)
{
    // Its own generator decides the first draw; seeded uniquely like `random`.
    engine::Random firstDraw(nextRecordSeed());
    resetLayoutLists();
    appendRecordCopies(buildRecords(documents(), drawOneMayMiss(firstDraw)));
}

void WorkAuthorizationDocs::setSituation(const FolderAsset& folderAsset)
{
    setOnlySituation(*this, folderAsset, SITUATION::ANAPEC_CERTIFICATE);
}

void WorkAuthorizationDocs::setCVMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = pair.second.get();
    // Image 3 of the person's bank is the photograph; it goes on both views of the pair, while the
    // name goes on the second only.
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
