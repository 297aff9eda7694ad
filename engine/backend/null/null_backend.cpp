/*
 * Stands in for a window and sound device by keeping everything in memory. Plays go both to a
 * history, which stop leaves alone, and to a map of current voices, which later volume and pitch
 * changes update. Queued pointer events are handed over once, at the next poll.
 */
#include "engine/backend/null/null_backend.hpp"

namespace engine {

void NullAudioDevice::play(Voice voice, const std::string& clip, float volume, float pitch, bool loop)
{
    Play play {clip, volume, pitch, loop};
    m_plays.push_back(play);
    m_playing[voice] = play;
}

void NullAudioDevice::stop(Voice voice)
{
    m_playing.erase(voice);
}

void NullAudioDevice::setVolume(Voice voice, float volume)
{
    if (auto it = m_playing.find(voice); it != m_playing.end())
        it->second.volume = volume;
}

void NullAudioDevice::setPitch(Voice voice, float pitch)
{
    if (auto it = m_playing.find(voice); it != m_playing.end())
        it->second.pitch = pitch;
}

bool NullAudioDevice::isPlaying(Voice voice) const
{
    return m_playing.contains(voice);
}

const NullAudioDevice::Play* NullAudioDevice::voice(Voice voice) const
{
    auto it = m_playing.find(voice);
    // Points into the map, so it must not be used after the voice is stopped.
    return it == m_playing.end() ? nullptr : &it->second;
}

bool NullBackend::pollEvents(std::vector<PointerEvent>& events)
{
    events.insert(events.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
    // Events queued before a quit are still delivered along with the false.
    return !m_quit;
}

std::optional<Vec2> NullBackend::spriteSize(const std::string& sprite)
{
    auto it = m_spriteSizes.find(sprite);
    if (it == m_spriteSizes.end())
        return std::nullopt;
    return it->second;
}

}
