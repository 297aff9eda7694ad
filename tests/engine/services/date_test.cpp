/*
 * Checks Date through parsing, formatting, arithmetic and comparison, mostly with tables of inputs
 * and expected dates. The supported patterns are dd-MM-yyyy, dd.MM.yyyy and yyyy, and text must
 * match one exactly. Dates run from 0001-01-01 to 9999-12-31, and leaving that range throws
 * DateError. Several tests pair opposite operations, such as parse with format and addDays with
 * daysBetween, so each checks the other.
 */
#include "engine/services/date.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

using namespace engine;

namespace {

// Returns the message for exact comparison; "no error" stands for a parse that wrongly succeeded.
std::string parseError(std::string_view text, std::string_view pattern)
{
    try {
        Date::parse(text, pattern);
    } catch (const DateError& error) {
        return error.what();
    }
    return "no error";
}

}

TEST(Date, ParsesExactlyThePatterns)
{
    // For invalid rows the expected date is a mere placeholder and is not compared.
    struct Case { const char* text; const char* pattern; bool valid; Date expected; };
    // The valid rows cover the leap rule: 2016 divides by 4 and 2000 by 400, while 1900 divides by
    // 100 but not 400 and so has no 29 February. The pattern yyyy yields 1 January of the year.
    // The invalid rows include signs, spaces and missing zeros that a lenient number parser would
    // accept, and "-217", which has the right length for yyyy but is not four digits.
    const Case cases[] = {
        {"01-05-2019", "dd-MM-yyyy", true, Date(2019, 5, 1)},
        {"31-12-1999", "dd-MM-yyyy", true, Date(1999, 12, 31)},
        {"24.06.2018", "dd.MM.yyyy", true, Date(2018, 6, 24)},
        {"29-02-2016", "dd-MM-yyyy", true, Date(2016, 2, 29)},
        {"29-02-2000", "dd-MM-yyyy", true, Date(2000, 2, 29)},
        {"2017", "yyyy", true, Date(2017, 1, 1)},
        {"0001", "yyyy", true, Date(1, 1, 1)},
        {"29-02-2019", "dd-MM-yyyy", false, {}},
        {"29-02-1900", "dd-MM-yyyy", false, {}},
        {"31-04-2019", "dd-MM-yyyy", false, {}},
        {"00-01-2019", "dd-MM-yyyy", false, {}},
        {"01-13-2019", "dd-MM-yyyy", false, {}},
        {"01-00-2019", "dd-MM-yyyy", false, {}},
        {"01-01-0000", "dd-MM-yyyy", false, {}},
        {"01.05.2019", "dd-MM-yyyy", false, {}},
        {"01-05-2019", "dd.MM.yyyy", false, {}},
        {"01-05.2019", "dd-MM-yyyy", false, {}},
        {"1-05-2019", "dd-MM-yyyy", false, {}},
        {"01-5-2019", "dd-MM-yyyy", false, {}},
        {"01-05-19", "dd-MM-yyyy", false, {}},
        {"01-05-2019 ", "dd-MM-yyyy", false, {}},
        {" 01-05-2019", "dd-MM-yyyy", false, {}},
        {"01-05-20190", "dd-MM-yyyy", false, {}},
        {"+1-05-2019", "dd-MM-yyyy", false, {}},
        {"0a-05-2019", "dd-MM-yyyy", false, {}},
        {"", "dd-MM-yyyy", false, {}},
        {"2017 ", "yyyy", false, {}},
        {"217", "yyyy", false, {}},
        {"-217", "yyyy", false, {}},
        {"0000", "yyyy", false, {}},
        {"01-01-2017", "yyyy", false, {}},
        {"2017", "dd-MM-yyyy", false, {}},
        {"01-05-2019", "yyyy-MM-dd", false, {}},
        {"01-05-2019", "", false, {}},
    };
    for (const Case& c : cases) {
        // Adds the current row to any failure message, since all rows share the same two
        // assertions.
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        if (c.valid)
            EXPECT_EQ(Date::parse(c.text, c.pattern), c.expected);
        else
            EXPECT_THROW(Date::parse(c.text, c.pattern), DateError);
    }
}

TEST(Date, ErrorsNameTheTextAndThePattern)
{
    EXPECT_EQ(parseError("31-02-2019", "dd-MM-yyyy"), "\"31-02-2019\" does not match \"dd-MM-yyyy\"");
    EXPECT_EQ(parseError("2019", "dd.MM.yyyy"), "\"2019\" does not match \"dd.MM.yyyy\"");
    // An unsupported pattern fails even though the text would fit it. Only the quoted text and
    // pattern are required here, so the rest of the wording may differ from the mismatch message.
    const std::string unknown = parseError("2019-05-01", "yyyy-MM-dd");
    EXPECT_NE(unknown.find("\"2019-05-01\""), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("\"yyyy-MM-dd\""), std::string::npos) << unknown;
    // The constructor and format apply the same checks as parse: no impossible dates and no
    // unknown patterns.
    EXPECT_THROW(Date(2019, 2, 29), DateError);
    EXPECT_THROW(Date(2019, 1, 1).format("MM/dd/yyyy"), DateError);
}

TEST(Date, FormatsAndRoundTrips)
{
    EXPECT_EQ(Date(2019, 5, 1).format("dd-MM-yyyy"), "01-05-2019");
    EXPECT_EQ(Date(2019, 5, 1).format("dd.MM.yyyy"), "01.05.2019");
    EXPECT_EQ(Date(2019, 5, 1).format("yyyy"), "2019");
    // Fields are padded with zeros to their full width, so year 7 becomes 0007 and can be parsed
    // again.
    EXPECT_EQ(Date(7, 11, 9).format("dd-MM-yyyy"), "09-11-0007");
    // Includes both ends of the supported range and a leap day.
    for (const char* text : {"01-01-2015", "30-04-2019", "29-02-2016", "31-12-9999", "01-01-0001"})
        EXPECT_EQ(Date::parse(text, "dd-MM-yyyy").format("dd-MM-yyyy"), text);
    EXPECT_EQ(Date::parse("24.06.2018", "dd.MM.yyyy").format("dd-MM-yyyy"), "24-06-2018");
    EXPECT_EQ(Date::parse("2000", "yyyy").format("dd-MM-yyyy"), "01-01-2000");
}

TEST(Date, AddsDaysAcrossBoundaries)
{
    struct Case { Date from; int days; Date expected; };
    // The 1580 day row checks as follows: 2015 to 2018 hold 365 + 366 + 365 + 365 = 1461 days,
    // January to March 2019 add 90, and 29 more lead from 1 April to 30 April. The 365 day row
    // lands on 14 June, not 15 June, because 29 February 2020 lies between.
    const Case cases[] = {
        {Date(2019, 1, 31), 1, Date(2019, 2, 1)},
        {Date(2019, 2, 28), 1, Date(2019, 3, 1)},
        {Date(2016, 2, 28), 1, Date(2016, 2, 29)},
        {Date(2016, 2, 29), 1, Date(2016, 3, 1)},
        {Date(2000, 2, 28), 1, Date(2000, 2, 29)},
        {Date(1900, 2, 28), 1, Date(1900, 3, 1)},
        {Date(2018, 12, 31), 1, Date(2019, 1, 1)},
        {Date(2019, 1, 1), -1, Date(2018, 12, 31)},
        {Date(2016, 3, 1), -1, Date(2016, 2, 29)},
        {Date(2015, 1, 1), 1580, Date(2019, 4, 30)},
        {Date(2015, 1, 1), 1581, Date(2019, 5, 1)},
        {Date(2019, 6, 15), 0, Date(2019, 6, 15)},
        {Date(2019, 6, 15), 365, Date(2020, 6, 14)},
        {Date(1970, 1, 1), -1, Date(1969, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.format("dd-MM-yyyy") + " + " + std::to_string(c.days));
        EXPECT_EQ(c.from.addDays(c.days), c.expected);
        // The difference is second minus first, so it must return the same signed number that was
        // added.
        EXPECT_EQ(Date::daysBetween(c.from, c.expected), c.days);
    }
    // One step past either end throws; the date neither wraps nor sticks at the limit.
    EXPECT_THROW(Date(9999, 12, 31).addDays(1), DateError);
    EXPECT_THROW(Date(1, 1, 1).addDays(-1), DateError);
}

TEST(Date, AddsWholeYearsKeepingTheDayOrTheMonthsLast)
{
    struct Case { Date from; int years; Date expected; };
    // 29 February moves to the 28th when the target year is not a leap year and stays when it is,
    // as 2024 + 4 = 2028 shows.
    const Case cases[] = {
        {Date(2026, 11, 2), 14, Date(2040, 11, 2)},
        {Date(2024, 2, 29), 1, Date(2025, 2, 28)},
        {Date(2024, 2, 29), 4, Date(2028, 2, 29)},
        {Date(2027, 12, 31), 0, Date(2027, 12, 31)},
        {Date(2027, 12, 31), -1, Date(2026, 12, 31)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.from.addYears(c.years), c.expected) << c.from.format("dd-MM-yyyy") << " + " << c.years;
    EXPECT_THROW(Date(9999, 1, 1).addYears(1), DateError);
}

TEST(Date, CountsWholeDaysBetween)
{
    EXPECT_EQ(Date::daysBetween(Date(2015, 1, 1), Date(2019, 5, 1)), 1581);
    EXPECT_EQ(Date::daysBetween(Date(2019, 5, 1), Date(2015, 1, 1)), -1581);
    EXPECT_EQ(Date::daysBetween(Date(2017, 1, 1), Date(2018, 1, 1)), 365);
    EXPECT_EQ(Date::daysBetween(Date(2016, 1, 1), Date(2017, 1, 1)), 366);
    // Sixteen years of 365 days make 5840, and the leap years 2000, 2004, 2008 and 2012 add 4.
    EXPECT_EQ(Date::daysBetween(Date(2000, 1, 1), Date(2016, 1, 1)), 5844);
    // The whole range holds 9999 * 365 + 2424 leap days = 3652059 days; the difference is one less
    // because the first day is not counted.
    EXPECT_EQ(Date::daysBetween(Date(1, 1, 1), Date(9999, 12, 31)), 3652058);
}

TEST(Date, ComparesByCalendarOrder)
{
    EXPECT_LT(Date(2018, 12, 31), Date(2019, 1, 1));
    EXPECT_LT(Date(2019, 1, 31), Date(2019, 2, 1));
    EXPECT_LT(Date(2019, 2, 1), Date(2019, 2, 2));
    EXPECT_EQ(Date(2019, 2, 2), Date::parse("02.02.2019", "dd.MM.yyyy"));
    EXPECT_NE(Date(2019, 2, 2), Date(2019, 2, 3));
    // A default Date is a valid date, the earliest one, and not a separate empty state.
    EXPECT_EQ(Date(), Date(1, 1, 1));
}

TEST(Date, TodayIsTheLocalDateUnlessInstalled)
{
    {
        // The inner block ends the installed date, so the checks below see the real clock.
        ScopedToday scoped(Date(2019, 3, 14));
        EXPECT_EQ(Date::today(), Date(2019, 3, 14));
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 119 and 2 mean March 2019.
    const Date expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const Date today = Date::today();
    // Tolerates the test running across midnight.
    EXPECT_TRUE(today == expected || today == expected.addDays(1)) << today.format("dd-MM-yyyy");
}
