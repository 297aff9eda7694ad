#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/core/app.hpp"

#include <algorithm>

namespace engine {

namespace {

AudioDevice* device()
{
    App* app = App::current();
    return app ? &app->backend().audio() : nullptr;
}

AudioDevice::Voice voiceOf(const AudioSource& source)
{
    Handle handle = source.handle();
    return (static_cast<AudioDevice::Voice>(handle.generation) << 32) | handle.index;
}

}

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other)
    , clip(other.clip)
    , loop(other.loop)
    , m_volume(other.m_volume)
    , m_pitch(other.m_pitch)
{
}

AudioSource::~AudioSource()
{
    if (AudioDevice* audio = device())
        audio->stop(voiceOf(*this));
}

void AudioSource::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* audio = device())
        audio->setVolume(voiceOf(*this), m_volume);
}

void AudioSource::setPitch(float pitch)
{
    m_pitch = pitch;
    if (AudioDevice* audio = device())
        audio->setPitch(voiceOf(*this), m_pitch);
}

void AudioSource::play()
{
    if (AudioDevice* audio = device())
        audio->play(voiceOf(*this), clip, m_volume, m_pitch, loop);
}

void AudioSource::stop()
{
    if (AudioDevice* audio = device())
        audio->stop(voiceOf(*this));
}

bool AudioSource::isPlaying() const
{
    AudioDevice* audio = device();
    return audio && audio->isPlaying(voiceOf(*this));
}

}
