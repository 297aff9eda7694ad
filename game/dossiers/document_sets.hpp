#pragma once

#include "engine/core/view.hpp"
#include "game/dossiers/level_documents.hpp"

#include <functional>
#include <string>

namespace game {

// The document template named "Passport", "VISA", "Forms", ...
using TemplateLookup = std::function<engine::View*(const std::string& name)>;

// Adds the document set of a level's kind to a folder view, wired to the
// named templates and to the view that shows the desk date.
LevelDocuments* addDocumentSet(engine::View& folder, int level, const TemplateLookup& templateNamed,
    engine::View* deskDate);

}
