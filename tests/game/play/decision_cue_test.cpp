/*
 * Plays a right, a wrong and another right decision on successive folders of one desk. After each
 * it checks the text and icon of the cue, the count on the progress bar and whether the report
 * opened, then moves the clock on to see the cue go. The folders share one count, so the order of
 * the rows matters.
 */
#include "tests/game/scenes/desk.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/play/decision_cue.hpp"
#include "game/play/game_manager.hpp"

#include <gtest/gtest.h>

using namespace game;
using engine::testing::worldRect;
using game::testing::Desk;

TEST(DecisionCue, EachDecisionSaysForASecondWhetherItWasRightAndTheBarCountsTheRightOnes)
{
    Desk desk;
    desk.harness.tap(desk.part(0, "Popups/Instructions/Close"));
    const std::string total = " / " + std::to_string(GameManager::instance->_allFolders.size());
    const std::string count = "Hud/ProgressBar/Count";
    EXPECT_EQ(desk.harness.view(count)->get<engine::Text>()->text, "0" + total);

    struct Case {
        bool right;
        const char* text;
        const char* sprite;
        const char* solved;
    };
    // The count after each decision: a wrong one leaves it at 1, and the next right one brings it
    // to 2.
    const Case cases[] {
        {true, DecisionCue::kRightText, DecisionCue::kRightSprite, "1"},
        {false, DecisionCue::kWrongText, DecisionCue::kWrongSprite, "1"},
        {true, DecisionCue::kRightText, DecisionCue::kRightSprite, "2"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        engine::View* panel = desk.part(i, "Cue/CuePanel");
        EXPECT_FALSE(panel->activeInHierarchy());
        // Passes the folder's validity for a right decision and its opposite for a wrong one: for
        // an invalid folder and a wrong decision, false == false gives true.
        desk.decide(i, desk.valid(i) == c.right);
        ASSERT_TRUE(panel->activeInHierarchy()) << i;
        EXPECT_EQ(panel->find("Label")->get<engine::Text>()->text, c.text);
        EXPECT_EQ(panel->find("Icon")->get<engine::Image>()->sprite, c.sprite);
        EXPECT_EQ(desk.harness.view(count)->get<engine::Text>()->text, c.solved + total);
        engine::View* report = desk.part(i, "Popups/Report");
        EXPECT_EQ(report->activeInHierarchy(), !c.right);
        EXPECT_FALSE(overlap(worldRect(*panel), worldRect(*report))) << "the cue covers the report";
        // The two checks, at 0.9 and 1.1 after the decision, enclose the one second the cue stays.
        desk.harness.advance(0.9);
        EXPECT_TRUE(panel->activeInHierarchy());
        desk.harness.advance(0.2);
        EXPECT_FALSE(panel->activeInHierarchy());
        if (!c.right)
            desk.harness.tap(desk.part(i, "Popups/Report/Close"));
        desk.harness.tap(desk.part(i, "Buttons/Next"));
    }
}
