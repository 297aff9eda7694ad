/*
 * Keeps a map from voice to playing clip and sums the voices into a block of output on request.
 * Each mix clears the block, lets every voice add its resampled frames and move its position on,
 * erases the voices that ended, then clamps the sum. Being in the map is what counts as playing,
 * so a voice held still by a pitch of zero still counts.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

namespace engine {

Mixer::Mixer(int sampleRate, int channels)
    : m_sampleRate(sampleRate)
    , m_channels(channels)
{
    assert(sampleRate > 0 && channels > 0);
}

void Mixer::play(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop)
{
    // A looping clip without frames would have mixVoice take a remainder by zero, so none enters
    // the map. Whatever the voice played before ends as well.
    if (!clip || clip->frames() == 0) {
        m_voices.erase(voice);
        return;
    }
    m_voices[voice] = Playing {std::move(clip), volume, pitch, loop, 0.0};
}

void Mixer::setVolume(Voice voice, float volume)
{
    if (auto it = m_voices.find(voice); it != m_voices.end())
        it->second.volume = volume;
}

void Mixer::setPitch(Voice voice, float pitch)
{
    if (auto it = m_voices.find(voice); it != m_voices.end())
        it->second.pitch = pitch;
}

void Mixer::mix(float* out, std::size_t frames)
{
    std::fill(out, out + frames * static_cast<std::size_t>(m_channels), 0.0f);
    for (auto it = m_voices.begin(); it != m_voices.end();)
        it = mixVoice(it->second, out, frames) ? std::next(it) : m_voices.erase(it);
    // Clamped only once all voices are in: 0.8 and 0.6 sum to 1.4 and leave as 1, while 0.8, 0.6
    // and -0.5 leave as 0.9.
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(m_channels); ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

float Mixer::sampleAt(const AudioClip& clip, std::size_t frame, int outChannel) const
{
    // Mono clips feed every output channel; extra clip channels are dropped.
    int channel = std::min(outChannel, clip.channels - 1);
    return clip.samples[frame * static_cast<std::size_t>(clip.channels) + static_cast<std::size_t>(channel)];
}

bool Mixer::mixVoice(Playing& playing, float* out, std::size_t frames) const
{
    const AudioClip& clip = *playing.clip;
    const double length = static_cast<double>(clip.frames());
    // A pitch of zero or below holds the voice where it is.
    const double step = std::max(0.0f, playing.pitch) * clip.sampleRate / m_sampleRate;
    for (std::size_t f = 0; f < frames; ++f) {
        if (playing.position >= length) {
            if (!playing.loop)
                return false;
            // Keeps the overshoot so that the loop stays in time: position 10.5 in a clip of 10
            // frames goes on at 0.5.
            playing.position = std::fmod(playing.position, length);
        }
        auto index = static_cast<std::size_t>(playing.position);
        // The last frame blends into the first when looping and into itself otherwise, so nothing
        // is read past the end.
        auto next = index + 1 < clip.frames() ? index + 1 : (playing.loop ? 0 : index);
        auto t = static_cast<float>(playing.position - static_cast<double>(index));
        for (int c = 0; c < m_channels; ++c) {
            float a = sampleAt(clip, index, c);
            float b = sampleAt(clip, next, c);
            out[f * static_cast<std::size_t>(m_channels) + static_cast<std::size_t>(c)] += (a + (b - a) * t) * playing.volume;
        }
        // A 22050 Hz clip at pitch 1 moves half a frame for each frame of 44100 Hz output.
        playing.position += step;
    }
    // A clip that ends exactly with the block is dropped now, not at the next mix.
    return playing.loop || playing.position < length;
}

}
