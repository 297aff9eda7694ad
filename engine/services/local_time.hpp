#pragma once

#include <ctime>
#include <optional>

namespace engine {

// The device's local calendar time now; nothing when the system cannot tell it.
std::optional<std::tm> localCalendarNow();

// A wall-clock time of day, to the second.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The device's local time of day, or the one installed for tests.
    static TimeOfDay now();
    static void setNowForTests(std::optional<TimeOfDay> time);

    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// Installs a time of day as now for the lifetime of the scope.
class ScopedTimeOfDay {
public:
    explicit ScopedTimeOfDay(TimeOfDay time) { TimeOfDay::setNowForTests(time); }
    ~ScopedTimeOfDay() { TimeOfDay::setNowForTests(std::nullopt); }
    ScopedTimeOfDay(const ScopedTimeOfDay&) = delete;
    ScopedTimeOfDay& operator=(const ScopedTimeOfDay&) = delete;
};

}
