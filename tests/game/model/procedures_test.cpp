#include "game/model/procedures.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace game;

// Each level pictures its office with a background and a desk that the art
// provides, and names a situation set of its own.
TEST(Procedures, EachLevelPicturesItsOfficeAndNamesItsSituations)
{
    std::set<std::string_view> kinds;
    forEachProcedure([&](const auto& procedure) {
        EXPECT_LT(procedure.picturePosition, kPictureCount) << procedure.docsName;
        EXPECT_FALSE(procedure.situations.empty()) << procedure.docsName;
        EXPECT_TRUE(kinds.insert(procedure.docsName).second) << procedure.docsName;
    });
    EXPECT_EQ(kinds.size(), kLevelCount);
    EXPECT_FALSE(withProcedure(0, [](const auto&) { }));
    EXPECT_FALSE(withProcedure(static_cast<int>(kLevelCount) + 1, [](const auto&) { }));
}
