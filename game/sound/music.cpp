/*
 * Keeps one music player alive across scenes and toggles its volume; a second player destroys its
 * own view before it can replace the first.
 */
#include "game/sound/music.hpp"

#include "engine/core/tree.hpp"

namespace game {

void Music::onCreated()
{
    if (music && music.get() != this) {
        engine::destroy(view());
        return;
    }
    music = this;
    engine::keepAcrossScenes(view());
    audioSourceMusic = view()->get<engine::AudioSource>();
}

void Music::MuteSound()
{
    if (!audioSourceMusic)
        return;
    audioSourceMusic->setVolume(audioSourceMusic->volume() == 0.0f ? 1.0f : 0.0f);
}

}
