#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in [-1, 1] at the clip's own rate.
struct AudioClip {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

}
