/*
 * Checks that Random reproduces known sequences for given seeds, keeps its draws within bounds,
 * and takes its default seed from the clock's tick count. The draws helper collects plain next()
 * values so that whole sequences can be compared. Fixed seeds make the range and distribution
 * tests repeatable. The default seed test freezes a manual clock, and the last test reseeds the
 * generator shared by static calls.
 */
#include "engine/services/clock.hpp"
#include "engine/services/random.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Takes the generator by reference and advances it, so a second call on the same object continues
// the sequence.
std::vector<int> draws(Random& random, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

// Lets a temporary be passed. Inside, the named parameter is an lvalue, so the call goes to the
// overload above and does not recurse.
std::vector<int> draws(Random&& random, int count) { return draws(random, count); }

}

// The published first values of System.Random for these seeds; also
// reproduced by an independent re-implementation outside this repository.
TEST(Random, SeedsGiveTheManagedRuntimeSequences)
{
    EXPECT_EQ(draws(Random(0), 5), (std::vector<int>{1559595546, 1755192844, 1649316166, 1198642031, 442452829}));
    EXPECT_EQ(draws(Random(1), 5), (std::vector<int>{534011718, 237820880, 1002897798, 1657007234, 1412011072}));
    EXPECT_DOUBLE_EQ(Random(0).nextDouble(), 0.7262432699679598);
    // A seed met again right after, as generators made within one millisecond are.
    Random first(1);
    // Advancing one generator must leave no trace in a new one with the same seed, which has to
    // start from the first value again.
    draws(first, 50);
    EXPECT_EQ(draws(Random(1), 5), (std::vector<int> {534011718, 237820880, 1002897798, 1657007234, 1412011072}));
}

TEST(Random, SeedSignIsIgnoredAndIntMinActsAsIntMax)
{
    EXPECT_EQ(draws(Random(-12345), 100), draws(Random(12345), 100));
    // abs(int min) overflows; the classic algorithm uses int max instead.
    EXPECT_EQ(draws(Random(kIntMin), 100), draws(Random(kIntMax), 100));
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence)
{
    EXPECT_EQ(draws(Random(2019), 200), draws(Random(2019), 200));
    EXPECT_NE(draws(Random(2019), 200), draws(Random(2020), 200));
}

TEST(Random, BoundedDrawsStayInRange)
{
    Random random(7);
    // The upper bound is excluded, so bound 1 can give only 0.
    for (int bound : {1, 2, 9, 14, 100, 1581, kIntMax}) {
        for (int i = 0; i < 2000; ++i) {
            const int value = random.next(bound);
            ASSERT_GE(value, 0) << "bound " << bound;
            ASSERT_LT(value, bound) << "bound " << bound;
        }
    }
    EXPECT_EQ(random.next(0), 0);
}

TEST(Random, RangedDrawsStayInRange)
{
    struct Case { int min, max; };
    Random random(11);
    // The last two ranges span more than an int can hold: -1 to kIntMax is 2^31 wide, so computing
    // max - min in int would overflow.
    for (Case c : {Case{-5, 5}, Case{10, 11}, Case{-100, -90}, Case{0, kIntMax}, Case{kIntMin, kIntMax}, Case{-1, kIntMax}}) {
        for (int i = 0; i < 2000; ++i) {
            const int value = random.next(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
        }
    }
    // Equal bounds are allowed and return that value, though the range is empty.
    for (int v : {kIntMin, -3, 0, 42, kIntMax})
        EXPECT_EQ(random.next(v, v), v);
}

TEST(Random, LargeRangeReachesBothSidesOfZero)
{
    Random random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int value = random.next(kIntMin, kIntMax);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

// 9000 draws over 9 values average 1000 each, and the limits allow 15 percent either way. The seed
// is fixed, so the result does not vary between runs.
TEST(Random, SmallBoundsHitEveryValueEvenly)
{
    Random random(5);
    std::vector<int> counts(9, 0);
    for (int i = 0; i < 9000; ++i)
        ++counts[random.next(9)];
    for (int count : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(Random, RejectsReversedOrNegativeBounds)
{
    Random random(1);
    EXPECT_THROW(random.next(-1), std::invalid_argument);
    EXPECT_THROW(random.next(3, 2), std::invalid_argument);
}

TEST(Random, DefaultSeedIsTheTickCount)
{
    ManualClock clock;
    ScopedClock scoped(clock);
    // With the ticks frozen, generators made one after the other get the same seed.
    clock.freezeTicks(123456);
    Random first;
    Random second;
    EXPECT_EQ(draws(first, 50), draws(second, 50));
    EXPECT_EQ(draws(Random(), 50), draws(Random(123456), 50));

    clock.freezeTicks(123457);
    EXPECT_NE(draws(Random(), 50), draws(Random(123456), 50));

    // Environment.TickCount is the low 32 bits of the count, signed.
    clock.freezeTicks((std::int64_t{1} << 32) + 77);
    EXPECT_EQ(draws(Random(), 50), draws(Random(77), 50));
    // All 32 low bits set read as -1 when signed, not as 4294967295.
    clock.freezeTicks(std::int64_t{0xFFFFFFFF});
    EXPECT_EQ(draws(Random(), 50), draws(Random(-1), 50));
}

TEST(Random, SharedDrawFollowsItsSeed)
{
    Random::seedShared(99);
    Random reference(99);
    // The shared generator and the reference must be drawn in step, with the same bounds, for
    // their values to stay equal.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Random::shared(0, 10), reference.next(0, 10));
    for (int i = 0; i < 100; ++i) {
        const int value = Random::shared(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
    }
}
