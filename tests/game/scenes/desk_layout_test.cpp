#include "tests/game/scenes/desk.hpp"

#include "engine/ui/image.hpp"
#include "game/dossiers/desk_grid.hpp"
#include "game/dossiers/record_seed.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;
using engine::testing::worldRect;

namespace {

struct Placed {
    std::string name;
    engine::Rect rect;
};

// A rectangle of the desk picture (its units, origin top-left, y down) where the desk view shows it.
engine::Rect onCanvas(const engine::Rect& item, const engine::View& desk, engine::Vec2 pictureSize)
{
    const engine::Rect shown = worldRect(desk);
    const float scaleX = shown.width / pictureSize.x;
    const float scaleY = shown.height / pictureSize.y;
    return {shown.x + item.x * scaleX, shown.y + shown.height - (item.y + item.height) * scaleY, item.width * scaleX,
        item.height * scaleY};
}

// The props of the folder's desk picture, where the desk view shows them.
std::vector<Placed> deskProps(const engine::View& folder)
{
    const engine::View* desk = folder.find("Counter/Desk");
    const SpriteLayout& picture = game::testing::content()->art.at(desk->get<engine::Image>()->sprite);
    std::vector<Placed> props;
    for (const auto& [name, item] : picture.items)
        props.push_back({name, onCanvas(item, *desk, picture.size)});
    return props;
}

// The decision buttons and the case tag between them.
std::vector<Placed> decisionButtons(const engine::View& folder)
{
    std::vector<Placed> buttons;
    for (const char* path :
        {"Buttons/DecisionButtons/Accept", "Buttons/DecisionButtons/Reject", "Buttons/DecisionButtons/CaseTag"})
        buttons.push_back({path, worldRect(*folder.find(path))});
    return buttons;
}

// What stands fixed on the folder's desk: the picture's props, then the decision buttons and the case tag.
std::vector<Placed> fixedItems(const engine::View& folder)
{
    std::vector<Placed> items = deskProps(folder);
    for (Placed& button : decisionButtons(folder))
        items.push_back(std::move(button));
    return items;
}

std::vector<Placed> closedDocuments(const engine::View& folder)
{
    std::vector<Placed> documents;
    for (const auto& child : folder.find("Documents/Closed")->children())
        documents.push_back({child->name(), worldRect(*child)});
    return documents;
}

bool inside(const engine::Rect& inner, const engine::Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
        && inner.y + inner.height <= outer.y + outer.height;
}

}

TEST(DeskLayout, NoClosedDocumentOfAnyLevelCoversAnItemOfItsDeskOrAnotherDocument)
{
    struct Level {
        int level;
        // What the fullest folder lays out: the test must meet it.
        std::size_t mostDocuments;
    };
    const Level levels[] {{1, 2}, {2, 8}, {3, 2}, {4, 4}, {5, 2}, {6, 9}, {7, 10}};
    game::testing::Desk desk;
    for (const Level& level : levels) {
        SCOPED_TRACE("level " + std::to_string(level.level));
        std::size_t most = 0;
        for (int seed : {1, 2, 3}) {
            restartRecordSeeds(seed);
            desk.restart(level.level);
            for (std::size_t i = 0; i < GameManager::instance->_allFolders.size(); ++i) {
                const engine::View& folder = *desk.folder(i);
                const std::vector<Placed> items = fixedItems(folder);
                ASSERT_GT(items.size(), 3u) << "the desk picture lists its items";
                const engine::Rect deskRect = worldRect(*folder.find("Counter/Desk"));
                const std::vector<Placed> documents = closedDocuments(folder);
                most = std::max(most, documents.size());
                for (auto a = documents.begin(); a != documents.end(); ++a) {
                    EXPECT_TRUE(inside(a->rect, deskRect)) << a->name << " off the desk";
                    for (const Placed& item : items)
                        EXPECT_FALSE(overlap(a->rect, item.rect)) << a->name << " covers " << item.name;
                    for (auto b = std::next(a); b != documents.end(); ++b)
                        EXPECT_FALSE(overlap(a->rect, b->rect)) << a->name << " covers " << b->name;
                }
            }
        }
        EXPECT_EQ(most, level.mostDocuments) << "the fullest folder was not met";
    }
}

// A prop half hidden under a button reads as a drawing fault, and a button
// drawn over a pen looks pressed onto it.
TEST(DeskLayout, NoPropOfAnyDeskLiesUnderADecisionButton)
{
    game::testing::Desk desk;
    for (int level = 1; level <= 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        desk.restart(level);
        const engine::View& folder = *desk.folder(0);
        const std::vector<Placed> props = deskProps(folder);
        ASSERT_GT(props.size(), 2u) << "the desk picture lists its props";
        for (const Placed& prop : props) {
            for (const Placed& button : decisionButtons(folder))
                EXPECT_FALSE(overlap(prop.rect, button.rect)) << prop.name << " lies under " << button.name;
        }
    }
}
