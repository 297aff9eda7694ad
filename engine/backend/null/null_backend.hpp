#pragma once

#include "engine/audio/audio_device.hpp"
#include "engine/core/backend.hpp"

#include <map>
#include <vector>

namespace engine {

// Records every play, for tests; nothing is heard.
class NullAudioDevice final : public AudioDevice {
public:
    struct Play {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    void play(Voice voice, const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setPitch(Voice voice, float pitch) override;
    bool isPlaying(Voice voice) const override;

    const std::vector<Play>& plays() const { return m_plays; }
    void clearPlays() { m_plays.clear(); }
    // The current state of a voice, as the last play and later changes left it.
    const Play* voice(Voice voice) const;

private:
    std::vector<Play> m_plays;
    std::map<Voice, Play> m_playing;
};

// No window and no sound device: for logic tests, tools and benchmarks.
class NullBackend final : public Backend {
public:
    bool pollEvents(std::vector<PointerEvent>& events) override;
    void render(const App&) override { ++m_framesRendered; }
    AudioDevice& audio() override { return m_audio; }
    std::optional<Vec2> spriteSize(const std::string& sprite) override;

    NullAudioDevice& nullAudio() { return m_audio; }
    const NullAudioDevice& nullAudio() const { return m_audio; }
    void setSpriteSize(const std::string& sprite, Vec2 size) { m_spriteSizes[sprite] = size; }
    void queuePointer(PointerEvent event) { m_pending.push_back(event); }
    void requestQuit() { m_quit = true; }
    int framesRendered() const { return m_framesRendered; }

private:
    NullAudioDevice m_audio;
    std::map<std::string, Vec2> m_spriteSizes;
    std::vector<PointerEvent> m_pending;
    bool m_quit = false;
    int m_framesRendered = 0;
};

}
