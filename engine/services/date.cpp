/*
 * Checks, parses, formats and shifts calendar dates. Day arithmetic goes through a serial day
 * number: a date is turned into days since 1970-01-01, moved or subtracted as an integer, and
 * turned back where a date is wanted. Parsing and construction share one validity test, so a Date
 * built from three numbers is a real day in years 1 to 9999. Today comes from the local clock
 * unless a process-wide override is set, which stays in force until it is replaced or emptied.
 */
#include "engine/services/date.hpp"

#include "engine/services/local_time.hpp"

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace engine {

namespace {

// The two full-date patterns share one kind and differ in their separator.
enum class Pattern { DayMonthYear, Year };

struct PatternInfo {
    Pattern kind;
    char separator;
};

std::optional<PatternInfo> patternInfo(std::string_view pattern)
{
    if (pattern == "dd-MM-yyyy")
        return PatternInfo{Pattern::DayMonthYear, '-'};
    if (pattern == "dd.MM.yyyy")
        return PatternInfo{Pattern::DayMonthYear, '.'};
    // The separator is a placeholder here: parse and format branch on the kind before they would
    // use it.
    if (pattern == "yyyy")
        return PatternInfo{Pattern::Year, 0};
    return std::nullopt;
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// The value of `count` ASCII digits at `position`, or -1.
int digits(std::string_view text, std::size_t position, std::size_t count)
{
    int value = 0;
    // Nothing here checks the bounds, so the caller must know that the text reaches position +
    // count; parse tests the length first.
    for (std::size_t i = position; i < position + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Pads with zeros on the left, so 7 at width 2 gives "07". A longer number is kept whole; the
// comparison stops the unsigned subtraction from wrapping.
std::string padded(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// The -1 that digits returns for a non-digit fails these lower bounds, so parse needs no separate
// test for it.
bool isValid(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12
        && day >= 1 && day <= Date::daysInMonth(year, month);
}

// Howard Hinnant's days_from_civil: days since 1970-01-01.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down to the
    // start of their 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, with 1 March as 0. For 1 January 1970, m + 9 is 10 and this
    // gives 306; with year 369 of era 4 the total is 719468, and the function returns 0.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Holds a result not yet checked: the year is 64 bits wide so that addDays can test its range
// before narrowing it.
struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of daysFromCivil: it undoes the same offset, era and March-based year in reverse
// order.
Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term keeps day 146096, the leap day
    // that closes an era, in year 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the following calendar year, undoing the shift made in
    // daysFromCivil.
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// An empty value means that the real clock is used.
std::optional<Date>& todayForTests()
{
    static std::optional<Date> s_today;
    return s_today;
}

}

Date::Date(int year, int month, int day) : m_year(year), m_month(month), m_day(day)
{
    if (!isValid(year, month, day))
        throw DateError("not a date: year " + std::to_string(year) + ", month " + std::to_string(month)
                        + ", day " + std::to_string(day));
}

bool Date::isLeapYear(int year)
{
    // 1900 is not a leap year, 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::daysInMonth(int year, int month)
{
    static constexpr int s_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : s_days[month - 1];
}

Date Date::parse(std::string_view text, std::string_view pattern)
{
    const auto info = patternInfo(pattern);
    if (!info)
        throw DateError(quoted(text) + " cannot be parsed: unknown date pattern " + quoted(pattern));
    // The year starts out invalid, so a wrong length or separator falls through to the failure
    // below. Month and day start at 1, which makes "yyyy" mean 1 January.
    int year = -1, month = 1, day = 1;
    if (info->kind == Pattern::Year) {
        if (text.size() == 4)
            year = digits(text, 0, 4);
    } else if (text.size() == 10 && text[2] == info->separator && text[5] == info->separator) {
        day = digits(text, 0, 2);
        month = digits(text, 3, 2);
        year = digits(text, 6, 4);
    }
    // Tested before constructing, so that the error quotes the text and pattern instead of the
    // constructor's three numbers.
    if (!isValid(year, month, day))
        throw DateError(quoted(text) + " does not match " + quoted(pattern));
    return Date(year, month, day);
}

std::string Date::format(std::string_view pattern) const
{
    const auto info = patternInfo(pattern);
    if (!info)
        throw DateError("cannot format a date: unknown date pattern " + quoted(pattern));
    if (info->kind == Pattern::Year)
        return padded(m_year, 4);
    return padded(m_day, 2) + info->separator + padded(m_month, 2) + info->separator + padded(m_year, 4);
}

Date Date::addDays(int days) const
{
    // The sum is made in 64 bits, so no int value of days can overflow it.
    const Civil c = civilFromDays(daysFromCivil(m_year, m_month, m_day) + days);
    if (c.year < 1 || c.year > 9999)
        throw DateError(format("dd-MM-yyyy") + " plus " + std::to_string(days) + " days is out of range");
    return Date(static_cast<int>(c.year), static_cast<int>(c.month), static_cast<int>(c.day));
}

Date Date::addYears(int years) const
{
    const int year = m_year + years;
    if (year < 1 || year > 9999)
        throw DateError(format("dd-MM-yyyy") + " plus " + std::to_string(years) + " years is out of range");
    // 29 February 2020 plus one year takes the smaller of 29 and 28, giving 28 February 2021.
    return Date(year, m_month, std::min(m_day, daysInMonth(year, m_month)));
}

int Date::daysBetween(Date from, Date to)
{
    // At most 3.65 million days apart: fits an int.
    return static_cast<int>(daysFromCivil(to.m_year, to.m_month, to.m_day)
                            - daysFromCivil(from.m_year, from.m_month, from.m_day));
}

Date Date::today()
{
    if (todayForTests())
        return *todayForTests();
    const std::optional<std::tm> local = localCalendarNow();
    if (!local)
        throw DateError("cannot read the local date");
    // std::tm counts years from 1900 and months from 0.
    return Date(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

void Date::setTodayForTests(std::optional<Date> date)
{
    todayForTests() = date;
}

}
