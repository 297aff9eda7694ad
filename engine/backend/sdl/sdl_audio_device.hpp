#pragma once

#include "engine/audio/audio_device.hpp"
#include "engine/audio/mixer.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

// Sound through an SDL audio device and our own mixer. Clips are WAV files
// in the asset folder's sounds/, loaded on first play and kept. A clip that
// cannot be loaded is logged once and stays silent; without a device every
// call still works and nothing is heard.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // Opens the default output device when `open` is set.
    SdlAudioDevice(std::filesystem::path assets, bool open);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void play(Voice voice, const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setPitch(Voice voice, float pitch) override;
    bool isPlaying(Voice voice) const override;

    bool hasDevice() const { return m_device != 0; }
    // The clip as the mixer plays it; nullptr when it cannot be loaded.
    std::shared_ptr<const AudioClip> clip(const std::string& name);

private:
    class Lock;
    static void callback(void* self, std::uint8_t* stream, int bytes);
    std::shared_ptr<const AudioClip> load(const std::string& name);

    std::filesystem::path m_dir;
    std::uint32_t m_device = 0;
    Mixer m_mixer {kSampleRate, kChannels};
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_clips;
    std::set<std::string, std::less<>> m_failed;
};

}
