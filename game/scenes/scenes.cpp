#include "game/scenes/scenes.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/tree.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/play/game_manager.hpp"
#include "game/play/level_auto_start.hpp"
#include "game/progress/answers_screen.hpp"
#include "game/progress/current_date.hpp"
#include "game/progress/level_loader.hpp"
#include "game/progress/opening_scene.hpp"
#include "game/progress/player.hpp"
#include "game/progress/progression.hpp"
#include "game/scenes/canvas.hpp"
#include "game/scenes/document_kit.hpp"
#include "game/scenes/folder_template.hpp"
#include "game/scenes/view_building.hpp"
#include "game/sound/audio_manager.hpp"
#include "game/sound/destroy_sound_instance.hpp"
#include "game/sound/music.hpp"
#include "game/sound/mute_sound.hpp"

namespace game {

namespace {

// Templates that views kept across scenes refer to, so they must outlive
// every scene: the one-shot sound player.
struct LastingTemplates {
    std::unique_ptr<engine::View> soundPlayer;

    LastingTemplates()
        : soundPlayer(engine::View::create("Sound"))
    {
        soundPlayer->add<engine::AudioSource>();
        soundPlayer->add<DestroySoundInstance>();
    }
};

const build::TextStyle kTitleStyle {72, "Passport Bold", {0.15f, 0.2f, 0.29f, 1}, engine::TextAlignment::MiddleCenter};
const build::TextStyle kBodyStyle {44, "Passport_Mono_Bold", {0.2f, 0.2f, 0.2f, 1}, engine::TextAlignment::UpperLeft};

// The holders that last the whole run. Every scene brings them, so any scene
// can be the first; later copies remove themselves.
void addLastingHolders(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting)
{
    scene.addRoot("Player")->add<Player>();
    scene.addRoot("AudioManager")->add<AudioManager>([&](AudioManager& manager) {
        manager.Sounds = content.sounds.Sounds;
        manager.Sound = lasting.soundPlayer.get();
    });
    engine::View* music = scene.addRoot("Music");
    music->add<Music>();
    music->add<engine::AudioSource>([&](engine::AudioSource& source) {
        source.clip = content.sounds.musicClip;
        source.loop = true;
        source.playOnAwake = true;
        source.setVolume(content.sounds.musicVolume);
    });
    scene.addRoot("LevelLoader")->add<LevelLoader>();
}

engine::View* addCanvas(engine::Scene& scene)
{
    engine::View* canvas = scene.addRoot("Canvas");
    canvas->setTag("Canvas");
    canvas->setSize(kCanvasSize);
    return canvas;
}

engine::View* addPictureHolder(engine::Scene& scene, const std::string& name, const std::vector<std::string>& sprites)
{
    engine::View* holder = scene.addTemplate(name);
    for (std::size_t i = 0; i < sprites.size(); ++i)
        build::image(holder, std::to_string(i), sprites[i], {});
    return holder;
}

void addMuteButton(engine::View* parent, engine::Vec2 position)
{
    engine::View* button = build::image(parent, "Mute", "", {120, 120}, position);
    button->get<engine::Image>()->color = {1, 1, 1, 0};
    build::image(button, "Icon", "ui/sound_on", {120, 120});
    button->add<MuteSound>([](MuteSound& mute) {
        mute.NotMutedSprite = "ui/sound_on";
        mute.mutedSprite = "ui/sound_off";
    });
}

void buildFirstScene(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting)
{
    addLastingHolders(scene, content, lasting);
    engine::View* canvas = addCanvas(scene);
    build::image(canvas, "Background", content.art.backgrounds.at(0), kCanvasSize);
    engine::View* card = build::image(canvas, "Card", "ui/popup_panel", {860, 520}, {0, -320});
    build::text(card, "Title", "Guichet", {130, "Passport Bold", {0.15f, 0.2f, 0.29f, 1}}, {800, 180}, {0, 10});
    build::text(card, "Subtitle", "Bureau d'accueil des usagers", {40, "Passport Bold", {0.18f, 0.36f, 0.54f, 1}},
        {800, 70}, {0, -130});
    scene.addRoot("Opening")->add<OpeningScene>();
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
    bar = frame->add<ProgressionBar>([&](ProgressionBar& b) { b.progressionImage = fill->get<engine::Image>(); });
    const SpriteLayout& plateArt = art.at("ui.date_plate");
    engine::View* plate = build::image(hud, "DatePlate", plateArt.sprite, plateArt.size, {330, 820});
    plate->setLocalScale({0.8f, 0.8f});
    const engine::Rect& field = plateArt.field("date");
    engine::View* date = build::text(plate, "Date", "", {42, "Passport_Mono_Bold", plateArt.textColor},
        {field.width, field.height}, plateArt.centreOf(field));
    plate->add<CurrentDate>()->currentDate = date;
    addMuteButton(hud, {470, 910});
    return date;
}

void buildDeskScene(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting)
{
    addLastingHolders(scene, content, lasting);
    engine::View* canvas = addCanvas(scene);
    engine::View* background = build::image(canvas, "Background", "", kCanvasSize);
    ProgressionBar* bar = nullptr;
    engine::View* deskDate = buildHud(scene, content.art, bar);

    engine::View* backgrounds = addPictureHolder(scene, "Backgrounds", content.art.backgrounds);
    engine::View* desks = addPictureHolder(scene, "Desks", content.art.desks);
    DocumentKit documents(scene, content.art);
    engine::View* folder = buildFolderTemplate(scene, {documents, content.art, content.covers, deskDate, desks});

    engine::View* managers = scene.addRoot("Desk");
    const LevelAssets& levels = content.levels;
    managers->add<GameManager>([&](GameManager& manager) {
        manager._folderTemplate = folder;
        manager._backGround = background;
        manager._backGroundsTemplate = backgrounds;
        manager.foldersCountryEntry = levels.foldersCountryEntry;
        manager.foldersResidencePermit = levels.foldersResidencePermit;
        manager.foldersWorkAuthorization = levels.foldersWorkAuthorization;
        manager.foldersSchoolEnrollmentCertificate = levels.foldersSchoolEnrollmentCertificate;
        manager.foldersBirthCertificate = levels.foldersBirthCertificate;
        manager.foldersMarriageCertificate = levels.foldersMarriageCertificate;
        manager.foldersNationalityCertificate = levels.foldersNationalityCertificate;
    });
    managers->add<ProgressionController>()->ProgressionBar = bar;
    // NOTE: after the date display in the scene's order, so the desk date is written first.
    managers->add<LevelAutoStart>();
}

void buildAnswersScene(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting)
{
    addLastingHolders(scene, content, lasting);
    engine::View* canvas = addCanvas(scene);
    build::image(canvas, "Background", content.art.backgrounds.at(0), kCanvasSize);
    engine::View* panel = build::image(canvas, "Panel", "ui/popup_panel", {960, 1500});
    engine::View* level = build::text(panel, "Level", "", kTitleStyle, {800, 120}, {0, 640});
    engine::View* score = build::text(panel, "Score", "", {110, "Passport Bold", {0.15f, 0.2f, 0.29f, 1}},
        {800, 160}, {0, 440});
    engine::View* detail = build::text(panel, "Detail", "", kBodyStyle, {760, 800}, {0, -60});
    engine::View* back = build::image(panel, "Back", "ui/button_next", {300, 180}, {0, -600});
    back->add<SceneTransition>();
    back->add<engine::Button>()->bind(back->get<SceneTransition>(), &SceneTransition::GoToWorldMap, kDeskScene);
    panel->add<AnswersScreen>([&](AnswersScreen& screen) {
        screen.levelText = level;
        screen.scoreText = score;
        screen.detailText = detail;
    });
}

}

void registerScenes(engine::App& app, std::shared_ptr<const GameContent> content)
{
    auto lasting = std::make_shared<LastingTemplates>();
    app.registerScene(kFirstScene, [content, lasting](engine::Scene& s) { buildFirstScene(s, *content, *lasting); });
    app.registerScene(kDeskScene, [content, lasting](engine::Scene& s) { buildDeskScene(s, *content, *lasting); });
    app.registerScene(kRecapScene, [content, lasting](engine::Scene& s) { buildAnswersScene(s, *content, *lasting); });
}

}
