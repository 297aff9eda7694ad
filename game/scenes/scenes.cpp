#include "game/scenes/scenes.hpp"

#include "engine/core/app.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/current_date.hpp"
#include "game/progress/progression.hpp"
#include "game/progress/settings.hpp"
#include "game/progress/world_map.hpp"
#include "game/scenes/canvas.hpp"
#include "game/scenes/document_kit.hpp"
#include "game/scenes/folder_template.hpp"
#include "game/scenes/save_notice_view.hpp"
#include "game/scenes/scene_parts.hpp"
#include "game/ui/view_building.hpp"

namespace game {

namespace {

using build::LastingTemplates;

engine::View* addPictureHolder(engine::Scene& scene, const std::string& name, const std::vector<std::string>& sprites)
{
    engine::View* holder = scene.addTemplate(name);
    for (std::size_t i = 0; i < sprites.size(); ++i)
        build::image(holder, std::to_string(i), sprites[i], {});
    return holder;
}

// The status line over the desk: progress bar, desk date and sound switch.
engine::View* buildHud(engine::Scene& scene, const SpriteLayouts& art, ProgressionBar*& bar)
{
    engine::View* hud = scene.addRoot("Hud");
    hud->setSize(kCanvasSize);
    engine::View* frame = build::image(hud, "ProgressBar", "ui/progress_frame", {900, 60}, {-60, 910});
    frame->setLocalScale({0.8f, 0.8f});
    engine::View* fill = build::image(frame, "Fill", "ui/progress_fill", {900, 60});
    frame->setActive(false);
    engine::View* count = build::text(frame, "Count", "",
        {40, "Passport Bold", {1, 1, 1, 1}, engine::TextAlignment::MiddleCenter}, {300, 56});
    bar = frame->add<ProgressionBar>([&](ProgressionBar& b) {
        b.progressionImage = fill->get<engine::Image>();
        b.countText = count->get<engine::Text>();
    });
    const SpriteLayout& plateArt = art.at("ui.date_plate");
    // In the frame of the departures board that the entry desk's background hangs there.
    engine::View* plate = build::image(hud, "DatePlate", plateArt.sprite, plateArt.size, {310, 829});
    plate->setLocalScale({0.8f, 0.8f});
    const engine::Rect& field = plateArt.field("date");
    engine::View* date = build::text(plate, "Date", "", {42, "Passport_Mono_Bold", plateArt.textColor},
        {field.width, field.height}, plateArt.centreOf(field));
    plate->add<CurrentDate>()->currentDate = date;
    // Whole inside the canvas, in the corner left of the progress bar.
    build::addMuteButton(hud, {-482, 900});
    return date;
}

void buildDeskScene(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting)
{
    build::addLastingHolders(scene, content, lasting);
    engine::View* canvas = build::addCanvas(scene);
    engine::View* background = build::image(canvas, "Background", "", kCanvasSize);
    ProgressionBar* bar = nullptr;
    engine::View* deskDate = buildHud(scene, content.art, bar);

    engine::View* backgrounds = addPictureHolder(scene, "Backgrounds", content.art.backgrounds);
    engine::View* desks = addPictureHolder(scene, "Desks", content.art.desks);
    DocumentKit documents(scene, content.art, content.documentTexts);
    engine::View* folder = buildFolderTemplate(scene, {documents, content.art, content.covers, deskDate, desks});

    engine::View* managers = scene.addRoot("Desk");
    managers->add<GameManager>([&](GameManager& manager) {
        manager._folderTemplate = folder;
        manager._backGround = background;
        manager._backGroundsTemplate = backgrounds;
        static_cast<LevelFolders&>(manager) = content.levels;
    });
    managers->add<ProgressionController>()->ProgressionBar = bar;
    // NOTE: after the date display in the scene's order, so the desk date is written first.
    managers->add<RetryCallback>();
    build::addWorldMap(scene, content);
}

}

void startGame(engine::App& app, std::shared_ptr<const GameContent> content, int scene)
{
    using Builder = void (*)(engine::Scene&, const GameContent&, const LastingTemplates&);
    auto lasting = std::make_shared<LastingTemplates>();
    auto add = [&](int index, Builder build) {
        app.registerScene(index, [content, lasting, build](engine::Scene& s) {
            build(s, *content, *lasting);
            // NOTE: the last root, so that it is drawn over everything the scene shows.
            addSaveNotice(s);
        });
    };
    add(kFirstScene, build::buildTitleScene);
    add(kDeskScene, buildDeskScene);
    add(kRecapScene, build::buildRecapScene);
    // Before the first scene is drawn, so that its texts show as the player chose.
    ReadingComfort::loadAndApply();
    app.start(scene);
}

}
