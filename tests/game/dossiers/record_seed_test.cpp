/*
 * Checks that record seeds stay distinct while the clock stands still, and that the folders of one
 * such moment still vary. The first test draws seeds straight from the generator. The second
 * builds a thousand folders for each level and turns each one into a text, so the size of a set of
 * texts tells whether the folders differ.
 */
#include "tests/game/dossiers/desk_fixture.hpp"

#include "engine/core/tree.hpp"
#include "game/dossiers/record_seed.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace game;
using namespace game::testing;

namespace {

// Writes the main value of each record, then the values of its details, then a space. The space
// marks where a record ends: values 1 and 23 give "1 23 ", values 12 and 3 give "12 3 ".
std::string signature(const LevelDocuments& docs)
{
    std::string out;
    for (const auto& record : docs._documentsMicroInfoDict) {
        out += std::to_string(static_cast<int>(record->documentMainInfo.value));
        for (const auto& detail : *record)
            out += std::to_string(static_cast<int>(detail.value));
        out += ' ';
    }
    return out;
}

}

TEST(RecordSeeds, AreUniqueWithinAFrozenMillisecond)
{
    engine::ManualClock clock;
    engine::ScopedClock scoped(clock);
    clock.freezeTicks(42);
    restartRecordSeeds(42);
    EXPECT_EQ(nextRecordSeed(), 42);
    std::set<int> seeds;
    for (int i = 0; i < 100000; ++i)
        seeds.insert(nextRecordSeed());
    // A repeated seed would leave the set smaller than the number of draws.
    EXPECT_EQ(seeds.size(), 100000u);
    EXPECT_GE(*seeds.begin(), 0);
}

// A level builds all its folders at once: with the clock frozen they must still differ.
TEST(RecordSeeds, AThousandFoldersOfOneMillisecondAreNotAllAlike)
{
    for (int level = 1; level <= 7; ++level) {
        DeskFixture d;
        d.harness.clock().freezeTicks(1000);
        auto asset = d.asset(level);
        std::set<std::string> kinds;
        std::set<Document::VALIDITY> passports;
        for (int i = 0; i < 1000; ++i) {
            LevelDocuments* docs = d.folder<LevelDocuments>(level);
            docs->setValidities(*asset);
            kinds.insert(signature(*docs));
            if (level == 1)
                passports.insert((*docs->_documentsMicroInfoDict[0])["PassportExpiryDate"]);
            engine::destroy(docs->view());
            if (i % 100 == 99)
                d.harness.step();
        }
        EXPECT_GT(kinds.size(), 1u) << "level " << level;
        // The level-1 dates that decide validities differ too.
        if (level == 1) {
            // Two values among the thousand passports: a date that came out alike in each would
            // leave one.
            EXPECT_EQ(passports.size(), 2u);
        }
    }
}
