/*
 * Checks the instructions of a level: they open unasked on the first folder only, turn to a second
 * page, and come back through the manual button. LevelScene builds two folders with the same nine
 * rules, and the tests tap their views, then compare the shown texts with firstPage and
 * kSecondPage. Those two lists hold view names and positions as well as texts, so they must change
 * together with the popup's layout.
 */
#include "tests/game/popups/popup_fixture.hpp"

#include "game/play/folder.hpp"
#include "game/popups/instructions_popup.hpp"
#include "game/popups/manual_button.hpp"
#include "game/popups/next_instructions_page_button.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::testing;
using engine::testing::Harness;
using engine::View;

namespace {

// Nine rules, the eighth missing from the level data.
std::vector<std::string> nineRules()
{
    // Nine rules at six to a first page leave three for the second, and the empty one falls there.
    return {"Règle 1", "Règle 2", "Règle 3", "Règle 4", "Règle 5", "Règle 6", "Règle 7", "", "Règle 9"};
}

// Two folders of one level, the second hidden as the level start leaves it.
// Each has its buttons with the manual, its documents and its instructions
// with a next-page button in their bottom corner.
struct LevelScene {
    Harness harness;

    LevelScene()
    {
        harness.app().registerScene(0, [](engine::Scene& scene) {
            addSoundManager(scene);
            addFolder(scene, 0);
            // Hidden before the scene starts, so this folder's popup can be watched when a test
            // shows the folder later.
            addFolder(scene, 1)->setActive(false);
        });
        harness.app().start(0);
        harness.step();
    }

    static View* addFolder(engine::Scene& scene, int number)
    {
        View* folder = scene.addRoot("Folder" + std::to_string(number));
        folder->add<Folder>([&](Folder& f) {
            // Apart from the view's name, the number is all that tells the two folders apart, so
            // it accounts for the instructions opening on one and not on the other.
            f._folderNumber = number;
            f._instructionsTitle = "Entrée dans le pays";
            f._instructionsStartMessage = "Vérifiez:";
            f._instructionsEndMessage = "Bon courage!";
            f._instructionsList = nineRules();
        });
        View* buttons = addArea(folder, "Buttons", {0, -800}, {400, 100});
        View* manual = addArea(buttons, "Manual", {0, 0}, {100, 100});
        View* documents = addArea(folder, "Docs", {0, 800}, {200, 100});
        View* panel = addArea(folder, "Instructions", {-500, 700}, {1000, 1400});
        panel->setPivot({0, 1});
        View* next = addArea(panel, "Next", {900, -1300}, {100, 100});
        auto* popup = panel->add<InstructionsPopup>([&](InstructionsPopup& p) {
            p._folder = folder;
            p._nextPopupPageButton = next;
            p._buttons = buttons;
            p._documents = documents;
        });
        // Added after the popup because it needs a pointer to it, while the popup already holds
        // this button's view.
        next->add<NextInstructionsPageButton>([&](auto& b) { b.instructionsPopup = popup; });
        manual->add<ManualButton>([&](ManualButton& m) {
            m._instructionsPopupView = panel;
            m._instructionsLevelPopup = popup;
            m._nextInstructionsPageButton = next;
            m._buttons = buttons;
            m._documents = documents;
        });
        return folder;
    }

    View* view(const std::string& path) { return harness.view(path); }
};

std::vector<std::string> firstPage()
{
    std::vector<std::string> texts {"TitleInstructions (InstructionsPopup) (70, -20) Entrée dans le pays",
        "StartInstructions (InstructionsPopup) (50, -162) Vérifiez:"};
    // Lines go down in steps of 75, from -290 for the first rule to -290 - 375 = -665 for the
    // sixth. The view names say "inconsistency" here too.
    for (int c = 0; c < 6; ++c)
        texts.push_back("inconsistency " + std::to_string(c + 1) + " (50, " + std::to_string(-290 - 75 * c)
            + ") Règle " + std::to_string(c + 1));
    return texts;
}

// The empty rule still takes up a line, so the ninth rule stays at -190 and the closing sentence
// follows at -40 - 225 = -265.
const std::vector<std::string> kSecondPage {"inconsistency 1 (50, -40) Règle 7", "inconsistency 2 (50, -115) ",
    "inconsistency 3 (50, -190) Règle 9", "EndInstructions (InstructionsPopup) (50, -265) Bon courage!"};

}

TEST(InstructionsPopup, OpenByThemselvesOnTheFirstFolderOnly)
{
    LevelScene s;
    EXPECT_TRUE(s.view("Folder0/Instructions")->activeSelf());
    EXPECT_EQ(shownTexts(*s.view("Folder0/Instructions")), firstPage());
    EXPECT_TRUE(s.view("Folder0/Instructions/Next")->activeSelf());

    // The next button swaps the folders.
    s.view("Folder0")->setActive(false);
    s.view("Folder1")->setActive(true);
    // Gives the second folder's popup its first frame, in which it hides itself.
    s.harness.step();
    EXPECT_FALSE(s.view("Folder1/Instructions")->activeSelf());
    // Neither the instructions that opened unasked nor those that hid themselves make a sound.
    EXPECT_TRUE(soundsPlayed(s.harness).empty());
}

TEST(InstructionsPopup, TheNextPageButtonShowsTheLastRulesAndTheClosingSentence)
{
    LevelScene s;
    s.harness.tap("Folder0/Instructions/Next");
    EXPECT_EQ(shownTexts(*s.view("Folder0/Instructions")), kSecondPage);
    EXPECT_FALSE(s.view("Folder0/Instructions/Next")->activeSelf());
    EXPECT_EQ(soundsPlayed(s.harness), std::vector<std::string> {"In"});
    EXPECT_TRUE(s.harness.log().contains("Next Instructions Page!"));
}

TEST(ManualButton, ReopensTheInstructionsOnTheirFirstPageAndHidesTheFolderMeanwhile)
{
    LevelScene s;
    // Leaves the popup on its last page, so that the reopening below has to go back to the first
    // one. It also lets the next tap close the panel.
    s.harness.tap("Folder0/Instructions/Next");
    s.harness.tap("Folder0/Instructions");
    EXPECT_FALSE(s.view("Folder0/Instructions")->activeSelf());
    EXPECT_TRUE(s.view("Folder0/Buttons")->activeSelf());

    s.harness.tap("Folder0/Buttons/Manual");
    EXPECT_TRUE(s.view("Folder0/Instructions")->activeSelf());
    EXPECT_EQ(shownTexts(*s.view("Folder0/Instructions")), firstPage());
    // The button was hidden on the last page and must return with the first.
    EXPECT_TRUE(s.view("Folder0/Instructions/Next")->activeSelf());
    EXPECT_FALSE(s.view("Folder0/Buttons")->activeSelf());
    EXPECT_FALSE(s.view("Folder0/Docs")->activeSelf());

    s.harness.tap("Folder0/Instructions");
    EXPECT_TRUE(s.view("Folder0/Buttons")->activeSelf());
    EXPECT_TRUE(s.view("Folder0/Docs")->activeSelf());
    // One sound for each tap, in order: page turn, close, reopen, close.
    EXPECT_EQ(soundsPlayed(s.harness), (std::vector<std::string> {"In", "CloseDocument", "OpenDocument", "CloseDocument"}));
}

TEST(ManualButton, OpensTheInstructionsOnAFolderWhereTheyStayedClosed)
{
    LevelScene s;
    s.view("Folder0")->setActive(false);
    s.view("Folder1")->setActive(true);
    s.harness.step();
    // The popup has hidden itself by now, so the manual has to bring up the first page, and the
    // tap on Next further down must carry on from there.
    s.harness.tap("Folder1/Buttons/Manual");
    EXPECT_TRUE(s.view("Folder1/Instructions")->activeSelf());
    EXPECT_EQ(shownTexts(*s.view("Folder1/Instructions")), firstPage());
    s.harness.tap("Folder1/Instructions/Next");
    EXPECT_EQ(shownTexts(*s.view("Folder1/Instructions")), kSecondPage);
}
