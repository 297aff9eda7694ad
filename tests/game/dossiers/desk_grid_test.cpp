/*
 * Checks which desk places DeskGrid hands out, and in what order, around items already lying
 * there. Places run left to right in steps of 275, then drop 360 to the next row.
 */
#include "game/dossiers/desk_grid.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

TEST(DeskGrid, PlacesAreTakenRowByRowSkippingThoseOverAnItem)
{
    struct Case {
        const char* name;
        std::vector<engine::Rect> items;
        std::vector<engine::Vec2> firstPlaces;
    };
    // Slots are numbered after skipping, so with the back corner covered slot 0 is already (-275,
    // 750). Only the leading places are compared.
    const std::vector<Case> cases {
        {"bare desk", {}, {{-550, 750}, {-275, 750}, {0, 750}, {275, 750}, {550, 750}, {-550, 390}}},
        {"back corner", {{-700, 900, 200, 200}}, {{-275, 750}, {0, 750}, {275, 750}, {550, 750}, {-550, 390}}},
        {"touching is not covering", {{-670, 1080, 100, 20}}, {{-550, 750}}},
        {"down the right edge", {{600, 400, 100, 700}}, {{-550, 750}, {-275, 750}, {0, 750}, {275, 750}, {-550, 390}}},
        {"a covered row is skipped whole", {{-700, 1000, 1400, 100}}, {{-550, 390}, {-275, 390}}},
    };
    for (const Case& c : cases) {
        const DeskGrid grid(c.items);
        for (std::size_t i = 0; i < c.firstPlaces.size(); ++i) {
            EXPECT_EQ(grid.slot(i).x, c.firstPlaces[i].x) << c.name << " place " << i;
            EXPECT_EQ(grid.slot(i).y, c.firstPlaces[i].y) << c.name << " place " << i;
        }
    }
}
