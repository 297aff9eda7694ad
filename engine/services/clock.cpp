/*
 * Supplies the engine's time through one replaceable, process-wide clock pointer, with a steady
 * system clock standing in while it is null.
 */
#include "engine/services/clock.hpp"

#include <chrono>
#include <cmath>
#include <utility>

namespace engine {

namespace {

SystemClock& systemClock()
{
    static SystemClock s_clock;
    return s_clock;
}

Clock*& installed()
{
    static Clock* s_clock = nullptr;
    return s_clock;
}

}

Clock& Clock::current()
{
    Clock* clock = installed();
    return clock ? *clock : systemClock();
}

Clock* Clock::setCurrent(Clock* clock)
{
    return std::exchange(installed(), clock);
}

double SystemClock::seconds() const
{
    using namespace std::chrono;
    // Set by the first call, so seconds counts from then and not from program start.
    static const auto s_start = steady_clock::now();
    return duration<double>(steady_clock::now() - s_start).count();
}

std::int64_t SystemClock::tickCountMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ManualClock::advance(double seconds)
{
    m_seconds += seconds;
    // Derived from the running total, so fractions of a millisecond are not lost between steps.
    if (!m_ticksFrozen)
        m_ticks = static_cast<std::int64_t>(std::floor(m_seconds * 1000.0));
}

void ManualClock::freezeTicks(std::int64_t ticks)
{
    m_ticks = ticks;
    m_ticksFrozen = true;
}

}
