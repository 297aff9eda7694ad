/*
 * Plays named sounds by handing decoded clips to a mixer that SDL's audio thread drains through
 * the callback. The main thread finds or loads a clip, then changes the mixer under the device
 * lock, so both threads share the mixer but do not use it at once. With no open device the handle
 * is 0, locking does nothing and the mixer still takes the calls.
 */
#include "engine/backend/sdl/sdl_audio_device.hpp"

#include "engine/services/log.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

// Keeps the audio thread out of the mixer while the main thread changes it.
class SdlAudioDevice::Lock {
public:
    explicit Lock(std::uint32_t device) : m_device(device)
    {
        if (m_device)
            SDL_LockAudioDevice(m_device);
    }
    ~Lock()
    {
        if (m_device)
            SDL_UnlockAudioDevice(m_device);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t m_device;
};

SdlAudioDevice::SdlAudioDevice(std::filesystem::path assets, bool open)
    : m_dir(std::move(assets) / "sounds")
{
    if (!open)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::line(std::string("Audio: cannot start SDL audio: ") + SDL_GetError() + "; sounds are silent.");
        return;
    }
    SDL_AudioSpec wanted {};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::callback;
    // The callback gets this very object back, so it must stay at its address while the device is
    // open.
    wanted.userdata = this;
    // Any difference from this format SDL converts for us.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // Zero means failure; the subsystem is stopped here because the destructor does so only for an
    // open device.
    if (!m_device) {
        Log::line(std::string("Audio: no output device: ") + SDL_GetError() + "; sounds are silent.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused, so the callback starts running from here.
    SDL_PauseAudioDevice(m_device, 0);
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (!m_device)
        return;
    // Closing ends the callback before the mixer it reads is destroyed with the other members.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes)
{
    auto* device = static_cast<SdlAudioDevice*>(self);
    // A frame is one float for each channel, 8 bytes in stereo: 8192 bytes make 1024 frames.
    auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
    device->m_mixer.mix(reinterpret_cast<float*>(stream), frames);
}

std::shared_ptr<const AudioClip> SdlAudioDevice::load(const std::string& name)
{
    std::filesystem::path path = m_dir / name;
    // "click" becomes "click.wav", while a name that already has an extension is used as it is.
    if (!path.has_extension())
        path += ".wav";
    SDL_AudioSpec spec {};
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        Log::line("Sound \"" + name + "\": cannot load " + path.string() + ": " + SDL_GetError() + "; silent.");
        return nullptr;
    }
    // Samples become floats; rate and channels stay, the mixer resamples.
    SDL_AudioCVT convert;
    SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
    // SDL converts in place, so the buffer needs room for the largest step: 16-bit samples double
    // in size as floats.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        Log::line("Sound \"" + name + "\": cannot convert " + path.string() + ": " + SDL_GetError() + "; silent.");
        return nullptr;
    }
    // The converted length is set only when a conversion ran; data that was already float keeps
    // its loaded length.
    int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
    auto clip = std::make_shared<AudioClip>();
    clip->channels = spec.channels;
    clip->sampleRate = spec.freq;
    clip->samples.resize(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(clip->samples.data(), buffer.data(), clip->samples.size() * sizeof(float));
    return clip;
}

std::shared_ptr<const AudioClip> SdlAudioDevice::clip(const std::string& name)
{
    if (auto it = m_clips.find(name); it != m_clips.end())
        return it->second;
    // A failed name is remembered so that later plays neither read the disk nor log again.
    if (m_failed.contains(name))
        return nullptr;
    auto loaded = load(name);
    if (!loaded) {
        m_failed.insert(name);
        return nullptr;
    }
    m_clips[name] = loaded;
    return loaded;
}

void SdlAudioDevice::play(Voice voice, const std::string& name, float volume, float pitch, bool loop)
{
    // The clip is loaded before the lock is taken; reading a file under it would hold up the audio
    // thread and break the sound.
    auto loaded = name.empty() ? nullptr : clip(name);
    Lock lock(m_device);
    m_mixer.play(voice, std::move(loaded), volume, pitch, loop);
}

void SdlAudioDevice::stop(Voice voice)
{
    Lock lock(m_device);
    m_mixer.stop(voice);
}

void SdlAudioDevice::setVolume(Voice voice, float volume)
{
    Lock lock(m_device);
    m_mixer.setVolume(voice, volume);
}

void SdlAudioDevice::setPitch(Voice voice, float pitch)
{
    Lock lock(m_device);
    m_mixer.setPitch(voice, pitch);
}

bool SdlAudioDevice::isPlaying(Voice voice) const
{
    // Even a read takes the lock, since the audio thread may be advancing the voice.
    Lock lock(m_device);
    return m_mixer.isPlaying(voice);
}

}
