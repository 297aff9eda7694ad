#include "engine/services/local_time.hpp"

#include <ctime>

namespace engine {

namespace {

std::optional<TimeOfDay>& nowForTests()
{
    static std::optional<TimeOfDay> s_now;
    return s_now;
}

}

TimeOfDay TimeOfDay::now()
{
    if (nowForTests())
        return *nowForTests();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void TimeOfDay::setNowForTests(std::optional<TimeOfDay> time)
{
    nowForTests() = time;
}

}
