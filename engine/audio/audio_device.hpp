#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The sound output of a backend. A voice is one audio source's channel;
// clips are addressed by resource name and loaded by the backend.
class AudioDevice {
public:
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;
    virtual void play(Voice voice, const std::string& clip, float volume, float pitch, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setPitch(Voice voice, float pitch) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
};

}
