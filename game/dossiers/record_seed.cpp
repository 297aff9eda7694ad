#include "game/dossiers/record_seed.hpp"

#include "engine/services/clock.hpp"

#include <cstdint>

namespace game {

namespace {

// Seeds live in [0, 2^31): the generator treats a seed and its negation alike.
constexpr std::uint32_t kMask = 0x7fffffffu;
constexpr std::uint32_t kMultiplier = 0x45d9f3bu;

constexpr std::uint32_t inverseOf(std::uint32_t odd)
{
    std::uint32_t inverse = odd; // Newton's iteration doubles the correct low bits each step.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - odd * inverse;
    return inverse & kMask;
}

constexpr std::uint32_t kInverse = inverseOf(kMultiplier);

// With a shift of at least half the width the xor-shift is its own inverse.
constexpr std::uint32_t xorShift(std::uint32_t v) { return v ^ (v >> 16); }

constexpr std::uint32_t mix(std::uint32_t v)
{
    v = xorShift(v & kMask);
    v = xorShift((v * kMultiplier) & kMask);
    return xorShift((v * kMultiplier) & kMask);
}

constexpr std::uint32_t unmix(std::uint32_t v)
{
    v = (xorShift(v & kMask) * kInverse) & kMask;
    v = (xorShift(v) * kInverse) & kMask;
    return xorShift(v);
}

static_assert(unmix(mix(123456789u)) == 123456789u && mix(unmix(kMask)) == kMask);

struct SeedSequence {
    bool started = false;
    std::uint32_t next = 0;
};

SeedSequence& sequence()
{
    static SeedSequence s_sequence;
    return s_sequence;
}

}

int nextRecordSeed()
{
    SeedSequence& s = sequence();
    if (!s.started) {
        s.started = true;
        s.next = static_cast<std::uint32_t>(engine::Clock::current().tickCountMs()) & kMask;
    }
    const std::uint32_t seed = mix(s.next);
    s.next = (s.next + 1) & kMask;
    return static_cast<int>(seed);
}

void restartRecordSeeds(int nextSeed)
{
    SeedSequence& s = sequence();
    s.started = true;
    s.next = unmix(static_cast<std::uint32_t>(nextSeed));
}

}
