/*
 * Produces a repeatable pseudo-random sequence from a seed. Seeding fills a table of 55 numbers;
 * each draw subtracts two of them, stores the result back and moves both positions on. The public
 * draws scale that integer to their range, so the order and number of draws decide what follows.
 */
#include "engine/services/random.hpp"

#include "engine/services/clock.hpp"

#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;

// The managed runtime computes in wrapping 32-bit arithmetic; large seeds do
// overflow during seeding, so the subtraction must wrap here too.
std::int32_t wrappingSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

int tickSeed()
{
    // Environment.TickCount: the low 32 bits, signed.
    return static_cast<int>(static_cast<std::int32_t>(Clock::current().tickCountMs()));
}

std::optional<Random>& sharedGenerator()
{
    static std::optional<Random> s_random;
    return s_random;
}

}

Random::Random() : Random(tickSeed()) { }

Random::Random(int seed)
{
    // Generators made within the same millisecond share their seed: seed once for them all.
    struct Seeded {
        int seed = 0;
        std::array<std::int32_t, 56> seeds {};
        bool made = false;
    };
    static thread_local Seeded s_last;
    // Only the table is restored: a new object's two positions already hold their initial values.
    if (s_last.made && s_last.seed == seed) {
        m_seeds = s_last.seeds;
        return;
    }
    seedFrom(seed);
    s_last = {seed, m_seeds, true};
}

void Random::seedFrom(int seed)
{
    // The smallest int has no positive counterpart, so std::abs cannot take it.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed);
    std::int32_t mj = MSEED - subtraction;
    m_seeds[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once. Slot
        // 55 is set above and slot 0 stays unused.
        const int ii = (21 * i) % 55;
        m_seeds[ii] = mk;
        mk = wrappingSub(mj, mk);
        if (mk < 0)
            mk += MBIG;
        mj = m_seeds[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Works in place, so later slots subtract values already changed in this pass; the
            // order of the loop is part of the sequence.
            m_seeds[i] = wrappingSub(m_seeds[i], m_seeds[1 + (i + 30) % 55]);
            if (m_seeds[i] < 0)
                m_seeds[i] += MBIG;
        }
    }
}

int Random::internalSample()
{
    // Both positions run round slots 1 to 55. The first draw uses slots 1 and 22.
    if (++m_next >= 56)
        m_next = 1;
    if (++m_nextP >= 56)
        m_nextP = 1;
    std::int32_t result = wrappingSub(m_seeds[m_next], m_seeds[m_nextP]);
    // Keeps the result below MBIG, so that sample() stays below 1.
    if (result == MBIG)
        --result;
    if (result < 0)
        result += MBIG;
    m_seeds[m_next] = result;
    return result;
}

double Random::sample()
{
    return internalSample() * (1.0 / MBIG);
}

double Random::sampleForLargeRange()
{
    int result = internalSample();
    // A second draw picks the sign, so a wide range uses up two numbers of the sequence.
    if (internalSample() % 2 == 0)
        result = -result;
    double d = result;
    // Moves the range from -(MBIG - 1)..MBIG - 1 up to 0..2 * MBIG - 2; the division then gives a
    // value from 0 to below 1.
    d += MBIG - 1;
    d /= 2.0 * MBIG - 1;
    return d;
}

int Random::next()
{
    return internalSample();
}

int Random::next(int maxExclusive)
{
    if (maxExclusive < 0)
        throw std::invalid_argument("Random::next: the bound is negative");
    return static_cast<int>(sample() * maxExclusive);
}

int Random::next(int minInclusive, int maxExclusive)
{
    if (minInclusive > maxExclusive)
        throw std::invalid_argument("Random::next: the minimum exceeds the maximum");
    // Needs 64 bits: the full int span is 4294967295.
    const std::int64_t range = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    if (range <= MBIG)
        return static_cast<int>(sample() * static_cast<double>(range)) + minInclusive;
    // The minimum is added before narrowing, since the scaled offset alone may exceed an int.
    return static_cast<int>(static_cast<std::int64_t>(sampleForLargeRange() * static_cast<double>(range)) + minInclusive);
}

double Random::nextDouble()
{
    return sample();
}

int Random::shared(int minInclusive, int maxExclusive)
{
    auto& random = sharedGenerator();
    if (!random)
        random.emplace();
    return random->next(minInclusive, maxExclusive);
}

void Random::seedShared(int seed)
{
    sharedGenerator().emplace(seed);
}

}
