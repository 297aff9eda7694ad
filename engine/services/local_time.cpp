/*
 * Reads the system clock as local calendar time and offers its time of day, which a process-wide
 * override can replace. The override does not affect localCalendarNow.
 */
#include "engine/services/local_time.hpp"

namespace engine {

namespace {

std::optional<TimeOfDay>& nowForTests()
{
    static std::optional<TimeOfDay> s_now;
    return s_now;
}

}

std::optional<std::tm> localCalendarNow()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return std::nullopt;
    return local;
}

TimeOfDay TimeOfDay::now()
{
    if (nowForTests())
        return *nowForTests();
    const std::optional<std::tm> local = localCalendarNow();
    // An unreadable clock gives 00:00:00, which callers cannot tell from midnight.
    if (!local)
        return {};
    return {local->tm_hour, local->tm_min, local->tm_sec};
}

void TimeOfDay::setNowForTests(std::optional<TimeOfDay> time)
{
    nowForTests() = time;
}

}
