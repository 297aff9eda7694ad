/*
 * Loads WAV clips by name and mixes them into a float buffer for the page to read. play looks the
 * name up through clip, which remembers both loaded clips and failed names, and hands the result
 * to the mixer; mix then draws the next frames from it.
 */
#include "engine/backend/web/web_audio_device.hpp"

#include "engine/audio/wav.hpp"
#include "engine/services/files.hpp"
#include "engine/services/log.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

namespace engine {

namespace {

// The context's rate, fixed by the browser; 0 without Web Audio.
EM_JS(int, js_start_audio, (), { return Module.webBackend.startAudio(); });

constexpr int kFallbackRate = 44100;
// Minutes of CD-quality sound; anything larger is not one of our clips.
constexpr std::size_t kMaxClipBytes = 64 * 1024 * 1024;

int startAudio()
{
    const int rate = js_start_audio();
    if (rate <= 0)
        Log::line("Audio: this browser has no Web Audio; sounds are silent.");
    // The mixer needs a positive rate even when the browser offers none.
    return rate > 0 ? rate : kFallbackRate;
}

}

WebAudioDevice::WebAudioDevice(std::filesystem::path assets)
    : m_dir(std::move(assets) / "sounds")
    , m_mixer(startAudio(), kChannels)
{
}

std::shared_ptr<const AudioClip> WebAudioDevice::clip(const std::string& name)
{
    if (auto it = m_clips.find(name); it != m_clips.end())
        return it->second;
    if (m_failed.contains(name))
        return nullptr;
    // "step" reads sounds/step.wav, while a name with an extension is used as it stands.
    std::filesystem::path path = m_dir / name;
    if (!path.has_extension())
        path += ".wav";
    const FileContent file = Files::readRegular(path, kMaxClipBytes);
    std::string error = file.failure;
    std::optional<AudioClip> decoded = file.ok() ? decodeWav(file.bytes, error) : std::nullopt;
    if (!decoded) {
        Log::line("Sound \"" + name + "\": cannot load " + path.string() + ": " + error + "; silent.");
        // Later plays of this name return early, without another read or log line.
        m_failed.insert(name);
        return nullptr;
    }
    auto loaded = std::make_shared<const AudioClip>(std::move(*decoded));
    m_clips[name] = loaded;
    return loaded;
}

void WebAudioDevice::play(Voice voice, const std::string& name, float volume, float pitch, bool loop)
{
    m_mixer.play(voice, name.empty() ? nullptr : clip(name), volume, pitch, loop);
}

const float* WebAudioDevice::mix(std::size_t frames)
{
    // Two samples for each frame: 128 frames take 256 floats.
    m_buffer.resize(frames * kChannels);
    m_mixer.mix(m_buffer.data(), frames);
    return m_buffer.data();
}

}
