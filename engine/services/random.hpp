#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The subtractive generator of the common managed runtime (Knuth's method as
// in System.Random): a seed gives the same sequence as there. Every draw is
// uniform; a draw below n is an integer from 0 to n - 1.
class Random {
public:
    // Seeded with the millisecond tick count, as a 32-bit signed value, so
    // generators made within the same millisecond draw the same sequence.
    Random();
    explicit Random(int seed);

    // An integer in [0, 2147483647).
    int next();
    // An integer in [0, maxExclusive); 0 when maxExclusive is 0.
    // Throws std::invalid_argument when maxExclusive is negative.
    int next(int maxExclusive);
    // An integer in [minInclusive, maxExclusive); minInclusive when both are
    // equal. Throws std::invalid_argument when minInclusive > maxExclusive.
    int next(int minInclusive, int maxExclusive);
    // A real in [0, 1).
    double nextDouble();

    // The process-wide draw for shuffling: next(minInclusive, maxExclusive)
    // of one generator seeded from the tick count at its first use.
    static int shared(int minInclusive, int maxExclusive);
    // Replaces the process-wide generator by one with this seed (tests).
    static void seedShared(int seed);

private:
    void seedFrom(int seed);
    int internalSample();
    double sample();
    double sampleForLargeRange();

    std::array<std::int32_t, 56> m_seeds{};
    int m_next = 0;
    int m_nextP = 21;
};

}
