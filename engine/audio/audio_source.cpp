/*
 * Passes a component's sound settings and commands to the current app's audio device, under a
 * voice number made from its handle. Volume and pitch are also kept here, so a change made while
 * nothing plays still applies at the next play. With no current app the device is skipped and
 * isPlaying is false.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/core/app.hpp"
#include "engine/core/view.hpp"

#include <algorithm>

namespace engine {

namespace {

AudioDevice* device()
{
    App* app = App::current();
    return app ? &app->backend().audio() : nullptr;
}

}

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other)
    , clip(other.clip)
    , loop(other.loop)
    , playOnAwake(other.playOnAwake)
    , m_volume(other.m_volume)
    , m_pitch(other.m_pitch)
{
}

AudioSource::~AudioSource()
{
    // A looping voice has no end of its own, so it has to be stopped before its source goes.
    if (AudioDevice* audio = device())
        audio->stop(voice());
}

void AudioSource::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* audio = device())
        audio->setVolume(voice(), m_volume);
}

void AudioSource::setPitch(float pitch)
{
    m_pitch = pitch;
    if (AudioDevice* audio = device())
        audio->setPitch(voice(), m_pitch);
}

void AudioSource::onEnabled()
{
    // A duplicate removing itself at creation must not be heard.
    if (playOnAwake && !view()->isPendingDestroy())
        play();
}

void AudioSource::play()
{
    if (AudioDevice* audio = device())
        audio->play(voice(), clip, m_volume, m_pitch, loop);
}

void AudioSource::stop()
{
    if (AudioDevice* audio = device())
        audio->stop(voice());
}

AudioDevice::Voice AudioSource::voice() const
{
    // Generation 2 with index 5 gives 0x200000005, so handles that share an index but differ in
    // generation get different voices.
    return (static_cast<AudioDevice::Voice>(handle().generation) << 32) | handle().index;
}

bool AudioSource::isPlaying() const
{
    AudioDevice* audio = device();
    return audio && audio->isPlaying(voice());
}

}
