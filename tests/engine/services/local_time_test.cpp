/*
 * Checks that TimeOfDay::now returns an installed time while its scope lasts and the local clock's
 * time otherwise.
 */
#include "engine/services/local_time.hpp"

#include <gtest/gtest.h>

#include <ctime>

using namespace engine;

namespace {

int secondsOfDay(TimeOfDay time)
{
    return time.hour * 3600 + time.minute * 60 + time.second;
}

int localSecondsOfDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return secondsOfDay({local.tm_hour, local.tm_min, local.tm_sec});
}

}

TEST(TimeOfDay, IsTheLocalTimeUnlessInstalled)
{
    {
        ScopedTimeOfDay scoped({23, 59, 58});
        EXPECT_EQ(TimeOfDay::now(), (TimeOfDay{23, 59, 58}));
    }
    // The two readings bracket the tested one. Across midnight they may be 86399 and 0, and then
    // either side of the wrap is accepted.
    const int before = localSecondsOfDay();
    const int now = secondsOfDay(TimeOfDay::now());
    const int after = localSecondsOfDay();
    // Tolerates the test running across midnight.
    const bool between = before <= after ? before <= now && now <= after : now >= before || now <= after;
    EXPECT_TRUE(between) << before << " " << now << " " << after;
}
