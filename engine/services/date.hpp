#pragma once

#include <compare>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A text that does not parse, an unknown pattern or a date out of range.
class DateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A calendar date (proleptic Gregorian, years 1 to 9999), independent of any
// locale. The only patterns are "dd-MM-yyyy", "dd.MM.yyyy" and "yyyy" (two-digit
// day, two-digit month, four-digit year; "yyyy" alone means 1 January).
class Date {
public:
    // 1 January of year 1.
    constexpr Date() = default;
    // Throws DateError when the three numbers are not a real date.
    Date(int year, int month, int day);

    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }

    // Exact: the whole text must match the pattern and name a real date.
    // Throws DateError, e.g. "31-02-2019" does not match "dd-MM-yyyy".
    static Date parse(std::string_view text, std::string_view pattern);
    std::string format(std::string_view pattern) const;

    // Throws DateError when the result leaves years 1 to 9999.
    Date addDays(int days) const;
    // The same day and month `years` later; 29 February becomes 28 February
    // in a year without one. Throws DateError outside years 1 to 9999.
    Date addYears(int years) const;
    // Whole days from `from` to `to`; negative when `to` is earlier.
    static int daysBetween(Date from, Date to);

    // The device's local date, or the date installed for tests.
    static Date today();
    static void setTodayForTests(std::optional<Date> date);

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    friend auto operator<=>(const Date&, const Date&) = default;
    friend bool operator==(const Date&, const Date&) = default;

private:
    int m_year = 1;
    int m_month = 1;
    int m_day = 1;
};

// Installs a date as today for the lifetime of the scope.
class ScopedToday {
public:
    explicit ScopedToday(Date date) { Date::setTodayForTests(date); }
    ~ScopedToday() { Date::setTodayForTests(std::nullopt); }
    ScopedToday(const ScopedToday&) = delete;
    ScopedToday& operator=(const ScopedToday&) = delete;
};

}
