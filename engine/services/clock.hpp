#pragma once

#include <cstdint>

namespace engine {

// Time as the engine sees it: monotonic seconds for the frame loop and the
// millisecond tick count that seeds random generators. Tests install a
// ManualClock so that waits and seeds are exact.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
    virtual std::int64_t tickCountMs() const = 0;

    static Clock& current();
    // Installs a clock (nullptr restores the system clock); returns the previous one.
    static Clock* setCurrent(Clock* clock);
};

class SystemClock final : public Clock {
public:
    double seconds() const override;
    std::int64_t tickCountMs() const override;
};

class ManualClock final : public Clock {
public:
    double seconds() const override { return m_seconds; }
    std::int64_t tickCountMs() const override { return m_ticks; }

    void advance(double seconds);
    // Freezes the tick count at a value, whatever time passes afterwards.
    void freezeTicks(std::int64_t ticks);

private:
    double m_seconds = 0.0;
    std::int64_t m_ticks = 0;
    bool m_ticksFrozen = false;
};

// Installs a clock for the lifetime of the scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : m_previous(Clock::setCurrent(&clock)) { }
    ~ScopedClock() { Clock::setCurrent(m_previous); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* m_previous;
};

}
