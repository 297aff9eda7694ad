#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"

#include <map>
#include <memory>

namespace engine {

// Mixes any number of voices into interleaved float output. Each voice plays
// a clip with its own volume and pitch; pitch resamples the clip (linear
// interpolation), so 2 plays an octave higher in half the time.
// NOTE: not thread-safe; the audio device locks around every call.
class Mixer {
public:
    using Voice = AudioDevice::Voice;

    Mixer(int sampleRate, int channels);

    int channels() const { return m_channels; }

    void play(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
    void stop(Voice voice) { m_voices.erase(voice); }
    void setVolume(Voice voice, float volume);
    void setPitch(Voice voice, float pitch);
    bool isPlaying(Voice voice) const { return m_voices.contains(voice); }
    std::size_t playingCount() const { return m_voices.size(); }

    // Overwrites `frames` frames of output; voices that reach their end stop.
    void mix(float* out, std::size_t frames);

private:
    struct Playing {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        double position = 0.0;
    };

    // Adds one voice into the output; false once it has ended.
    bool mixVoice(Playing& playing, float* out, std::size_t frames) const;
    float sampleAt(const AudioClip& clip, std::size_t frame, int outChannel) const;

    int m_sampleRate;
    int m_channels;
    std::map<Voice, Playing> m_voices;
};

}
