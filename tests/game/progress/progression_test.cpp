/*
 * Checks that the progress bar starts empty and fills by the share of right answers among a
 * level's folders. Bar builds a scene with a Player, a hidden bar and its controller, then sets
 * the current level's stored answers. ActivateProgressionBar takes the number of folders from
 * those answers, and Player::SetCaseAnswer then records one answer at a time and moves
 * GameManager::currentCase on.
 */
#include "tests/support/harness.hpp"

#include "engine/ui/image.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/player.hpp"
#include "game/progress/progression.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace game;
using engine::testing::Harness;
using engine::testing::TempDataDir;

namespace {

constexpr int kLevel = 3;

// A hidden progress bar, its controller and a holder whose current level
// has the given answers.
struct Bar {
    // Declared before the harness, so the holder finds a temporary data directory when the scene
    // starts and not a real save.
    TempDataDir dataDir;
    Harness harness;
    engine::View* frame = nullptr;
    engine::Image* fill = nullptr;

    // The scene callback keeps this, so a Bar must not be moved. An empty optional stands for a
    // level that has no answers yet.
    explicit Bar(std::optional<std::vector<bool>> levelAnswers)
    {
        harness.app().registerScene(0, [this](engine::Scene& scene) {
            scene.addRoot("Player")->add<Player>();
            frame = scene.addRoot("Bar");
            fill = frame->addChild("Fill")->add<engine::Image>();
            // Hidden before the component is added, so that the tests decide when the bar is first
            // shown.
            frame->setActive(false);
            auto* bar = frame->add<ProgressionBar>([this](ProgressionBar& b) { b.progressionImage = fill; });
            scene.addRoot("Progress")->add<ProgressionController>()->ProgressionBar = bar;
        });
        harness.app().start(0);
        harness.step();
        // The record exists only once the scene has started, so the level is prepared here and not
        // in the callback.
        PlayerData& record = *Player::instance->playerData;
        record.currentLevel = kLevel;
        record.GetLevelByIndex(kLevel).caseAnswers = std::move(levelAnswers);
        // A static counter that would otherwise carry over from an earlier test and shift the
        // place of the next answer.
        GameManager::currentCase = 0;
    }

    ProgressionController& controller() const { return *ProgressionController::instance; }

    void answer(const std::vector<bool>& answers)
    {
        for (bool a : answers)
            Player::SetCaseAnswer(a);
        harness.step();
    }
};

}

TEST(ProgressionBar, ActivationShowsTheBarEmptyWithOneFalseAnswerPerFolderOfTheLevel)
{
    Bar b({{true, false, true, true, false}});
    // Nine true values are leftovers that activation must replace. The level has five stored
    // answers, so five false ones are expected, and the three stored true values must not fill the
    // bar.
    b.controller().caseAnswers.assign(9, true);
    b.controller().ActivateProgressionBar();
    EXPECT_TRUE(b.frame->activeInHierarchy());
    EXPECT_EQ(b.controller().caseAnswers, std::vector<bool>(5, false));
    EXPECT_EQ(b.controller().currentlevelIndex, kLevel);
    EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.0f);
}

TEST(ProgressionBar, TwoRightAnswersOutOfFiveFillTheBarToFourTenthsWhateverTheWrongOnes)
{
    // Two right answers in each play, among two, four and five given. The bar divides by the
    // level's five folders and not by the answers given: 2 / 5 = 0.4.
    const std::vector<std::vector<bool>> plays {
        {true, true},
        {false, true, false, true},
        {true, false, false, false, true},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(::testing::PrintToString(play));
        Bar b(std::vector<bool>(5, false));
        b.controller().ActivateProgressionBar();
        b.answer(play);
        // Wrong answers move on to the next folder too.
        EXPECT_EQ(GameManager::currentCase, static_cast<int>(play.size()));
        EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.4f);
    }
}

TEST(ProgressionBar, EveryTimeTheBarIsShownItStartsEmpty)
{
    Bar b(std::vector<bool>(5, false));
    b.controller().ActivateProgressionBar();
    b.answer({true, true, true});
    ASSERT_FLOAT_EQ(b.fill->fillAmount, 0.6f);
    b.frame->setActive(false);
    // Hiding and showing the view, without a new activation, is enough to bring the bar from 3 / 5
    // back to 0.
    b.frame->setActive(true);
    EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.0f);
}

TEST(ProgressionBar, ALevelWithoutFoldersShowsAnEmptyBar)
{
    for (const auto& answers : {std::optional<std::vector<bool>> {}, std::optional {std::vector<bool> {}}}) {
        SCOPED_TRACE(answers ? "no folders" : "no answers yet");
        Bar b(answers);
        b.controller().ActivateProgressionBar();
        b.harness.step();
        EXPECT_TRUE(b.controller().caseAnswers.empty());
        // With no folders the share would be 0 / 0, which is not a number in floating point; the
        // bar must show 0 instead.
        EXPECT_FALSE(std::isnan(b.fill->fillAmount));
        EXPECT_EQ(b.fill->fillAmount, 0.0f);
    }
}
