/*
 * Supplies the pieces that scene builders share: the holders for player, sounds, music and level
 * loading, the canvas, the sound switch and the bold caption. The one-shot sound player belongs to
 * no scene: LastingTemplates owns it, and the audio manager of a scene gets a raw pointer to it.
 */
#include "game/scenes/scene_parts.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/level_loader.hpp"
#include "game/progress/player.hpp"
#include "game/scenes/canvas.hpp"
#include "game/sound/audio_manager.hpp"
#include "game/sound/destroy_sound_instance.hpp"
#include "game/sound/music.hpp"
#include "game/sound/mute_sound.hpp"

namespace game::build {

LastingTemplates::LastingTemplates()
    : soundPlayer(engine::View::create("Sound"))
{
    soundPlayer->add<engine::AudioSource>();
    soundPlayer->add<DestroySoundInstance>();
}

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

engine::View* addMuteButton(engine::View* parent, engine::Vec2 position)
{
    // The tap area has no sprite and an alpha of 0, so what shows is the child icon. It starts
    // with the same sprite that MuteSound is given for the state that is not muted.
    engine::View* button = image(parent, "Mute", "", {120, 120}, position, {{1, 1, 1, 0}});
    image(button, "Icon", "ui/sound_on", {120, 120});
    button->add<MuteSound>([](MuteSound& mute) {
        mute.NotMutedSprite = "ui/sound_on";
        mute.mutedSprite = "ui/sound_off";
    });
    return button;
}

// The smallest size a caption may shrink to is three fifths of its font size, in whole numbers:
// 150 gives 90 and 42 gives 25. The product is taken before the division, as 3 / 5 alone would be
// 0.
engine::View* caption(engine::View* parent, const std::string& name, const std::string& content, int fontSize,
    engine::Vec2 size, engine::Vec2 position, engine::Color color)
{
    // Longer texts, or a larger font on another system, shrink rather than lose a line.
    return text(parent, name, content,
        {fontSize, "Passport Bold", color, engine::TextAlignment::MiddleCenter, fontSize * 3 / 5}, size, position);
}
}
