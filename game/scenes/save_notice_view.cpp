/*
 * Builds a root of canvas size with a hidden message panel, and hands that panel to the SaveNotice
 * on the root.
 */
#include "game/scenes/save_notice_view.hpp"

#include "engine/ui/image.hpp"
#include "game/progress/save_notice.hpp"
#include "game/scenes/canvas.hpp"
#include "game/ui/view_building.hpp"

namespace game {

void addSaveNotice(engine::Scene& scene)
{
    engine::View* root = scene.addRoot("SaveNotice");
    root->setSize(kCanvasSize);
    engine::View* panel = build::image(root, "Panel", "ui/popup_panel", {960, 250}, {0, 690}, build::kLetsTapsThrough);
    build::text(panel, "Message", SaveNotice::kMessage,
        {44, "Passport Bold", {0.55f, 0.1f, 0.1f, 1}, engine::TextAlignment::MiddleCenter}, {880, 150}, {0, -25});
    panel->setActive(false);
    // The component sits on the root, which is left active, not on the panel hidden above.
    root->add<SaveNotice>()->panel = panel;
}

}
