/*
 * Plays one-shot effects and controls the music from one manager that outlives scene changes.
 * Effects are looked up by name in Sounds and played on a new copy of the player template, while
 * music goes through the single source held by Music. Music::muted turns away new effects and new
 * music requests, and muting also silences the music already playing. The fades and pitch ramps
 * are coroutines, so they check their source again after each wait.
 */
#include "game/sound/audio_manager.hpp"

#include "engine/core/tree.hpp"
#include "engine/services/log.hpp"
#include "game/sound/music.hpp"

#include <cmath>

namespace game {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kPitchStep = 0.01f;

float cosDegrees(int degrees)
{
    return std::cos(static_cast<float>(degrees) * kRadiansPerDegree);
}

engine::AudioSource* musicSource()
{
    return Music::music ? Music::music->audioSourceMusic.get() : nullptr;
}

void toggleMusicVolume()
{
    if (Music::music)
        Music::music->MuteSound();
    else
        engine::Log::line("No music player: its volume is left alone.");
}

}

void AudioManager::onCreated()
{
    if (Instance && Instance.get() != this) {
        engine::destroy(view());
        return;
    }
    Instance = this;
    engine::keepAcrossScenes(view());
}

void AudioManager::PlaySoundNamed(const std::string& clip)
{
    if (Instance)
        Instance->PlaySound(clip);
    else
        engine::Log::line("No sound manager: " + clip + " not played.");
}

void AudioManager::PlaySound(const std::string& clip)
{
    if (Music::muted)
        return;
    if (!Sound) {
        engine::Log::line("The sound manager has no player template: " + clip + " not played.");
        return;
    }
    engine::View* player = engine::instantiate(*Sound, view());
    auto* source = player->get<engine::AudioSource>();
    for (const SoundFx& entry : Sounds) {
        if (entry.AudioName != clip || !source)
            continue;
        source->clip = entry.clip;
        source->play();
        // Pitch and volume set after play() still reach the voice that is already sounding.
        source->setPitch(entry.Pitch);
        source->setVolume(entry.volume);
        return;
    }
}

void AudioManager::PlayMusic(const std::string& clip)
{
    if (Music::muted)
        return;
    engine::AudioSource* source = musicSource();
    if (!source) {
        engine::Log::line("No music player: " + clip + " not played.");
        return;
    }
    for (const SoundFx& entry : Sounds) {
        if (entry.AudioName != clip)
            continue;
        // With no clip there is nothing to fade out, so the entry starts at once at its own
        // volume.
        if (source->clip.empty()) {
            source->clip = entry.clip;
            source->setVolume(entry.volume);
            source->play();
        } else {
            startRoutine(FadeToNextMusic(source, entry));
        }
    }
}

void AudioManager::muteeverything(engine::Image* muteImg, const std::string& mutedsprite, const std::string& notmuted)
{
    if (Music::muted) {
        Music::muted = false;
        toggleMusicVolume();
        if (muteImg)
            muteImg->sprite = notmuted;
    } else {
        if (muteImg)
            muteImg->sprite = mutedsprite;
        toggleMusicVolume();
        Music::muted = true;
    }
}

void AudioManager::muteeverything()
{
    muteeverything(nullptr, {}, {});
}

// Takes the entry by value: the coroutine uses it many frames later, when a reference into Sounds
// could be stale.
engine::Routine AudioManager::FadeToNextMusic(engine::Ref<engine::AudioSource> music, SoundFx clipTochange)
{
    co_await engine::endOfFrame();
    // The cosine of 0 to 89 degrees takes the volume from 1 down to about 0.017 over 90 frames.
    for (int i = 0; i < 90; ++i) {
        if (!music)
            co_return;
        music->setVolume(cosDegrees(i));
        co_await engine::endOfFrame();
    }
    if (!music)
        co_return;
    music->clip = clipTochange.clip;
    music->play();
    // Climbs the same curve and stops at the first step that reaches the entry's volume: for 0.4,
    // 67 degrees gives 0.391 and 66 gives 0.407, so it ends there.
    for (int i = 90; i >= 0; --i) {
        if (!music)
            co_return;
        music->setVolume(cosDegrees(i));
        if (music->volume() >= clipTochange.volume)
            co_return;
        co_await engine::endOfFrame();
    }
}

engine::Routine AudioManager::PitchUpMusic(float maxValue)
{
    co_await engine::endOfFrame();
    // Looks the source up anew after each wait, as the music player may be gone. Going from 1.0 to
    // 1.2 takes about 20 ticks.
    for (engine::AudioSource* source = musicSource(); source && source->pitch() < maxValue; source = musicSource()) {
        source->setPitch(source->pitch() + kPitchStep);
        co_await engine::fixedTick();
    }
}

engine::Routine AudioManager::PitchDownMusic(float minValue)
{
    co_await engine::endOfFrame();
    for (engine::AudioSource* source = musicSource(); source && source->pitch() > minValue; source = musicSource()) {
        source->setPitch(source->pitch() - kPitchStep);
        co_await engine::endOfFrame();
    }
}

}
