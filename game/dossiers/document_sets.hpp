#pragma once

#include "engine/core/view.hpp"
#include "game/dossiers/level_documents.hpp"

#include <functional>
#include <string>

namespace game {

// The document template named "Passport", "VISA", "Forms", ...
using TemplateLookup = std::function<engine::View*(const std::string& name)>;

// Adds a document set of kind `Docs` to a folder view, each template field
// wired to the kit's template of its row and to the view that shows the desk date.
template<typename Docs>
Docs* addDocumentSet(engine::View& folder, const TemplateLookup& templateNamed, engine::View* deskDate)
{
    return folder.add<Docs>([&](Docs& docs) {
        docs._folder = &folder;
        docs.timeView = deskDate;
        for (const auto& row : Docs::documents())
            docs.*row.templateField = templateNamed(std::string(row.kitTemplate));
    });
}

// The same for the kind of level `level`; nullptr when there is no such level.
LevelDocuments* addDocumentSet(engine::View& folder, int level, const TemplateLookup& templateNamed,
    engine::View* deskDate);

}
