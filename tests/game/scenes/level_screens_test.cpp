#include "tests/game/scenes/screens.hpp"

#include "game/play/game_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;
using namespace game::testing;

namespace {

// A retry of `level`: the desk scene starts it at once, without the map.
PlayerData retrying(int level)
{
    PlayerData record(PlayerData::kLevelCount);
    for (int open = 1; open <= level; ++open)
        record.GetLevelByIndex(open).UnlockLevel();
    record.currentLevel = level;
    record.retry = true;
    return record;
}

std::vector<std::string> closedDocuments(engine::View& folder)
{
    std::vector<std::string> names;
    for (const auto& closed : folder.find("Documents/Closed")->children())
        names.push_back(closed->name());
    return names;
}

// The folder of the level that brings the most documents.
std::size_t fullestFolder()
{
    std::size_t fullest = 0;
    const auto& folders = GameManager::instance->_allFolders;
    for (std::size_t i = 1; i < folders.size(); ++i) {
        if (closedDocuments(*folders[i].get()).size() > closedDocuments(*folders[fullest].get()).size())
            fullest = i;
    }
    return fullest;
}

}

// Each level's instructions, then its fullest folder with every document
// opened in turn, at full size: every sprite is drawn (none missing), and
// with $GUICHET_SCREENSHOT_DIR set every frame is kept as a PNG.
TEST(LevelScreens, InstructionsAndEveryDocumentOfEveryLevelDrawEverySprite)
{
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Screens screens(kDeskScene, retrying(level));
        const std::string prefix = "level" + std::to_string(level) + "_";
        screens.shot(prefix + "instructions");
        screens.tap("Close");
        const std::size_t fullest = fullestFolder();
        for (std::size_t folder = 0; folder < fullest; ++folder) {
            screens.tap("ClosedFolder");
            screens.tap("Accept");
            if (screens.find("Close"))
                screens.tap("Close");
            screens.tap("Next");
        }
        screens.tap("ClosedFolder");
        screens.shot(prefix + "desk");
        engine::View& shown = *GameManager::instance->_allFolders.at(fullest).get();
        const std::vector<std::string> documents = closedDocuments(shown);
        EXPECT_FALSE(documents.empty());
        for (const std::string& closed : documents) {
            screens.tap(closed);
            const std::string opened = closed.substr(0, closed.size() - 6) + "Opened";
            ASSERT_TRUE(screens.find(opened)) << opened;
            screens.shot(prefix + opened);
            screens.tap(opened);
        }
    }
}
