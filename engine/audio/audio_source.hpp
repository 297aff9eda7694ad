#pragma once

#include "engine/audio/audio_device.hpp"
#include "engine/core/component.hpp"

#include <string>

namespace engine {

// A view's channel of sound: a clip by resource name, volume and pitch.
class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::string clip;
    bool loop = false;
    // Starts playing each time the view becomes active (the music player does).
    bool playOnAwake = false;

    float volume() const { return m_volume; }
    void setVolume(float volume);
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);

    void play();
    void stop();
    bool isPlaying() const;
    // This source's channel on the audio device.
    AudioDevice::Voice voice() const;

protected:
    void onEnabled() override;

private:
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
};

}
