#pragma once

#include "engine/core/scene.hpp"
#include "engine/core/view.hpp"
#include "game/data/document_texts.hpp"
#include "game/scenes/sprite_layout.hpp"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Builds the document templates of the seven procedures as inert trees of
// the scene. A template holds its closed view at child 0 and its opened
// view at child 1 (the visa page and the entry stamp are single views laid
// inside the opened passport). NOTE: the children of each view are
// numbered in the order the detail writers fill them; labels follow them.
class DocumentKit {
public:
    DocumentKit(engine::Scene& scene, const SpriteLayouts& art, const DocumentTexts& texts);

    // The template named `name` ("Passport", "VISA", "Forms", ...).
    engine::View* get(const std::string& name) const;
    // The art manifest's entries that the drawn documents take, with their fields.
    static std::vector<std::pair<std::string, std::vector<std::string>>> artNeeds();

private:
    void addDrawnDocuments(engine::Scene& scene, const SpriteLayouts& art);
    void addPaperDocuments(engine::Scene& scene, const SpriteLayouts& art, const DocumentTexts& texts);

    std::map<std::string, engine::View*> m_templates;
};

}
