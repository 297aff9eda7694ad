#pragma once

#include "engine/core/scene.hpp"
#include "game/data/covers.hpp"
#include "game/scenes/document_kit.hpp"

namespace game {

struct FolderTemplateInputs {
    const DocumentKit& documents;
    const SpriteLayouts& art;
    const CoverTexts& covers;
    // The view whose text shows the desk date, and the holder of the desk
    // pictures by kind: both live in the scene, outside the template.
    engine::View* deskDate;
    engine::View* desks;
};

// The folder every case is copied from, as an inert tree of the scene.
//
// NOTE: the game's rules rely on these child positions:
//   child 0      "Counter": the portrait holder (children 0 neutral, 1 happy,
//                2 sad, then one more that keeps its look) and the desk picture
//   child 1      "Documents": child 0 the closed documents, child 1 the opened ones
//   child 2      "AfterDecision": the accepted and rejected markings
//   child 3      "Buttons": child 0 the closed folder, child 1 the decision
//                buttons (accept, reject), child 2 the next button, child 3 the manual
//   child 4      "Popups": child 0 the inconsistencies report, child 1 the instructions
engine::View* buildFolderTemplate(engine::Scene& scene, const FolderTemplateInputs& inputs);

}
