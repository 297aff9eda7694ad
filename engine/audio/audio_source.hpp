#pragma once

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

    float volume() const { return m_volume; }
    void setVolume(float volume);
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);

    void play();
    void stop();
    bool isPlaying() const;

private:
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
};

}
