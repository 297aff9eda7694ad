/*
 * Turns a level number known only at run time into the document-set type of its procedure, then
 * adds that set to the folder.
 */
#include "game/dossiers/document_sets.hpp"

#include "game/dossiers/dossier_kinds.hpp"

namespace game {

LevelDocuments* addDocumentSet(engine::View& folder, int level, const TemplateLookup& templateNamed,
    engine::View* deskDate)
{
    // Stays null if no procedure matches and the lambda never runs.
    LevelDocuments* added = nullptr;
    withProcedure(level, [&](const auto& procedure) {
        using Docs = typename std::remove_cvref_t<decltype(procedure)>::DocsKind;
        added = addDocumentSet<Docs>(folder, templateNamed, deskDate);
    });
    return added;
}

}
