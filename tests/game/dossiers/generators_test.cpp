/*
 * Tests the static generators for dates, names and document numbers under a clock the test
 * controls. A ManualClock is installed through ScopedClock and frozen at a chosen tick before the
 * generators are called, so their results can be repeated. The tests check ranges and their ends,
 * rejected input, agreement between calls at one tick, and how often letters occur in the numbers.
 */
#include "tests/game/dossiers/desk_fixture.hpp"

#include "engine/services/date.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace game;
using namespace game::testing;
using engine::Date;

namespace {

Date day(const std::string& text)
{
    return Date::parse(text, "dd-MM-yyyy");
}

// The three tables are parallel: generators called at the same tick pick the same index, so order
// matters as much as content.
const std::vector<std::string> kMale {"Daewon", "Gael", "Abimbola", "Cade", "Iakopa", "Naowarat", "Odalis", "Padraig", "Ra"};
const std::vector<std::string> kFemale {"Vada", "Talia", "Sachi", "Qiana", "Ianthe", "Hadassah", "Ignatia", "Oda", "Ulyssa"};
const std::vector<std::string> kLast {"Abara", "Igwe", "Keita", "Mmeremikwu", "Ndiaye", "Oladoyinbo", "Selassie", "Temitope", "Zadzisai"};

// Returns the table's size when the name is absent, so callers must check the result before
// indexing with it.
std::size_t position(const std::vector<std::string>& table, const std::string& name)
{
    return static_cast<std::size_t>(std::find(table.begin(), table.end(), name) - table.begin());
}

}

TEST(Generators, DatesStayInTheirRangesOverManyTicks)
{
    engine::ManualClock clock;
    engine::ScopedClock scoped(clock);
    // Starting at the far ends in reverse lets the first generated date replace both.
    Date earliest(9999, 1, 1), latest(1, 1, 1);
    for (int tick = 0; tick < 3000; ++tick) {
        clock.freezeTicks(tick * 7919);
        Date any = day(LevelDocuments::RandomDay());
        earliest = std::min(earliest, any);
        latest = std::max(latest, any);
        // Bare years stand for 1 January, and the end is excluded. From 2017 to 2018 therefore
        // yields only days of 2017.
        EXPECT_EQ(day(LevelDocuments::RandomDay("2017", "2018", false)).year(), 2017);
        Date stay = day(LevelDocuments::RandomDay("31-12-2017", "31-12-2027", true));
        EXPECT_GE(stay, Date(2017, 12, 31));
        EXPECT_LT(stay, Date(2027, 12, 31));
    }
    EXPECT_GE(earliest, Date(2015, 1, 1));
    EXPECT_LE(latest, Date(2019, 4, 30));
    // These two guard against a range that is too narrow: over 3000 ticks some date must fall in
    // January 2015 and some in April 2019.
    EXPECT_LT(earliest, Date(2015, 2, 1));
    EXPECT_GT(latest, Date(2019, 3, 31));
}

// Equal bounds return the start even though the end is otherwise excluded. Reversed bounds throw
// std::invalid_argument. With `true` both bounds must be full dd-MM-yyyy dates, so "1-1-2019" and
// a bare "2020" raise DateError.
TEST(Generators, AnEmptyRangeGivesItsStartAndBadInputFails)
{
    EXPECT_EQ(LevelDocuments::RandomDay("01-01-2019", "01-01-2019", true), "01-01-2019");
    EXPECT_EQ(LevelDocuments::RandomDay("2016", "2016", false), "01-01-2016");
    EXPECT_THROW(LevelDocuments::RandomDay("2019", "2018", false), std::invalid_argument);
    EXPECT_THROW(LevelDocuments::RandomDay("1-1-2019", "01-01-2020", true), engine::DateError);
    EXPECT_THROW(LevelDocuments::RandomDay("01-01-2019", "2020", true), engine::DateError);
}

TEST(Generators, CallsWithinOneMillisecondAgree)
{
    engine::ManualClock clock;
    engine::ScopedClock scoped(clock);
    std::set<std::size_t> positions;
    for (int tick = 0; tick < 200; ++tick) {
        clock.freezeTicks(tick);
        EXPECT_EQ(LevelDocuments::RandomDay(), LevelDocuments::RandomDay());
        EXPECT_EQ(LevelDocuments::RandomAlphaNumericNumber(), LevelDocuments::RandomAlphaNumericNumber());
        const std::string name = LevelDocuments::RandomName();
        const std::string first = name.substr(0, name.find(' '));
        // The last name gives the index that the first name must share in one of the two tables.
        // "Gael Igwe" and "Talia Igwe" both fit index 1, while "Gael Keita" would fail. The
        // separate first-name generators must land on that index too, and they return the table
        // size, 9, beside the name.
        const std::size_t at = position(kLast, name.substr(name.find(' ') + 1));
        ASSERT_LT(at, kLast.size()) << name;
        EXPECT_TRUE(position(kMale, first) == at || position(kFemale, first) == at) << name;
        EXPECT_EQ(LevelDocuments::RandomMaleFirstName(), std::make_pair(kMale[at], 9));
        EXPECT_EQ(LevelDocuments::RandomFemaleFirstName(), std::make_pair(kFemale[at], 9));
        positions.insert(at);
    }
    // Without this, a generator stuck on one index would pass the loop above.
    EXPECT_EQ(positions.size(), 9u);
}

TEST(Generators, NumbersAreEightSymbolsOfTheAlphabet)
{
    engine::ManualClock clock;
    engine::ScopedClock scoped(clock);
    std::size_t letters = 0;
    for (int tick = 0; tick < 500; ++tick) {
        clock.freezeTicks(tick);
        const std::string number = LevelDocuments::RandomAlphaNumericNumber();
        ASSERT_EQ(number.size(), 8u);
        EXPECT_EQ(number.find_first_not_of("ABCD0123456789"), std::string::npos) << number;
        letters += static_cast<std::size_t>(std::count_if(number.begin(), number.end(), [](char c) { return c >= 'A' && c <= 'D'; }));
    }
    // 4 symbols in 14 are letters: about 1143 of 4000.
    EXPECT_GT(letters, 1000u);
    EXPECT_LT(letters, 1300u);
}
