#include "game/dossiers/record_seed.hpp"

#include "engine/services/clock.hpp"

#include <cstdint>
#include <cstdlib>

namespace game {

namespace {

// The generator treats a seed and its negation alike, so seeds stay in
// [0, 2^31 - 1); the modulus is prime, so any stride visits every seed once.
constexpr std::int64_t kModulus = 2147483647;
constexpr std::int64_t kStride = 1103515245;

struct SeedSequence {
    bool started = false;
    std::int64_t base = 0;
    std::int64_t count = 0;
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
    if (!s.started)
        restartRecordSeeds(static_cast<int>(engine::Clock::current().tickCountMs() % kModulus));
    std::int64_t seed = (s.base + s.count * kStride) % kModulus;
    s.count = (s.count + 1) % kModulus;
    return static_cast<int>(seed);
}

void restartRecordSeeds(int base)
{
    SeedSequence& s = sequence();
    s.started = true;
    s.base = std::llabs(base) % kModulus;
    s.count = 0;
}

}
