#pragma once

#include "engine/audio/audio_device.hpp"
#include "engine/audio/mixer.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Sound through Web Audio: the browser asks for buffers on the page's own
// thread and our mixer fills them. WAV clips come from the asset folder's
// sounds/, loaded on first play; a clip that cannot be loaded is logged once
// and stays silent. The browser keeps the sound off until the first gesture.
class WebAudioDevice final : public AudioDevice {
public:
    static constexpr int kChannels = 2;

    explicit WebAudioDevice(std::filesystem::path assets);

    void play(Voice voice, const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(Voice voice) override { m_mixer.stop(voice); }
    void setVolume(Voice voice, float volume) override { m_mixer.setVolume(voice, volume); }
    void setPitch(Voice voice, float pitch) override { m_mixer.setPitch(voice, pitch); }
    bool isPlaying(Voice voice) const override { return m_mixer.isPlaying(voice); }

    // The next `frames` frames, interleaved stereo, valid until the next call.
    const float* mix(std::size_t frames);

private:
    std::shared_ptr<const AudioClip> clip(const std::string& name);

    std::filesystem::path m_dir;
    Mixer m_mixer;
    std::vector<float> m_buffer;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
    std::set<std::string, std::less<>> m_failed;
};

}
