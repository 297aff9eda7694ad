/*
 * Builds the title screen on top of the lasting holders: the picture, the plaque texts, the start
 * button and the sound switch. The start button carries a SceneTransition whose GoToWorldMap is
 * bound with kDeskScene, because the world map is part of the desk scene.
 */
#include "engine/ui/button.hpp"
#include "game/progress/level_loader.hpp"
#include "game/scenes/canvas.hpp"
#include "game/scenes/scene_parts.hpp"
#include "game/scenes/scenes.hpp"

namespace game::build {

void buildTitleScene(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting)
{
    addLastingHolders(scene, content, lasting);
    engine::View* canvas = addCanvas(scene);
    image(canvas, "Background", "screens/title", kCanvasSize);
    // The plaque drawn on the background, inside its gilt border; its stars stand at either end.
    engine::View* plate = canvas->addChild("Plate");
    plate->setSize({820, 300});
    plate->setLocalPosition({0, 500});
    // Placed from the plate's centre: y 45 here is y 545 on the canvas.
    caption(plate, "Title", "Guichet", 150, {700, 180}, {0, 45}, kInk);
    caption(plate, "Subtitle", "Sept guichets vous attendent.", 42, {700, 80}, {0, -80}, kInk);
    engine::View* start = image(canvas, "StartButton", "ui/button_start", {600, 200}, {0, -560});
    caption(start, "Label", "Commencer", 64, {480, 120}, {0, 6});
    auto* transition = start->add<SceneTransition>();
    start->add<engine::Button>()->bind(transition, &SceneTransition::GoToWorldMap, kDeskScene);
    addMuteButton(canvas, {440, 860});
}

}
