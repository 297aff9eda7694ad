#include "tests/game/scenes/desk.hpp"

#include "engine/services/files.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace game;
using namespace game::testing;

namespace {

std::set<std::string> keysOf(const auto& map)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : map)
        keys.insert(key);
    return keys;
}

void eachView(const engine::View& view, const std::function<void(const engine::View&)>& visit)
{
    visit(view);
    for (const auto& child : view.children())
        eachView(*child, visit);
}

}

// Every word the art leaves room for is written, and nothing is written
// where the art has no room.
TEST(DocumentKit, EveryPaperViewHasItsArtAndEveryPrintedWord)
{
    const GameContent& game = *content();
    ASSERT_EQ(game.documentTexts.views.size(), 44u);
    for (const auto& [view, texts] : game.documentTexts.views) {
        SCOPED_TRACE(view);
        const SpriteLayout& layout = game.art.at(view);
        EXPECT_TRUE(engine::Files::isFile(engine::assetDir(kAppNames) / "sprites" / (layout.sprite + ".svg")));
        EXPECT_EQ(keysOf(layout.labels), keysOf(texts));
        for (const std::string& field : layout.children)
            EXPECT_TRUE(layout.fields.contains(field)) << field;
    }
}

// On every level's desk, each document shows its own picture, each photo the
// applicant, and each field the writers fill its value: no blank left.
TEST(DocumentKit, EveryLaidOutDocumentShowsItsPicturesAndValues)
{
    Desk desk;
    for (int level = 2; level <= 7; ++level) {
        desk.restart(level);
        desk.harness.step();
        std::size_t documents = 0;
        for (std::size_t i = 0; i < GameManager::instance->_allFolders.size(); ++i) {
            for (const char* layer : {"Documents/Closed", "Documents/Opened"}) {
                for (const auto& document : desk.part(i, layer)->children()) {
                    ++documents;
                    eachView(*document, [&](const engine::View& view) {
                        const std::string where = "level " + std::to_string(level) + ", " + document->name() + "/"
                            + view.name();
                        if (const auto* image = view.get<engine::Image>()) {
                            EXPECT_FALSE(image->sprite.empty()) << where;
                        }
                        const auto* text = view.get<engine::Text>();
                        // The curriculum vitae's two lines under the name are cleared on purpose.
                        const bool cleared = document->name().starts_with("CV") && (view.name() == "profession"
                            || view.name() == "contact");
                        if (text && !cleared) {
                            EXPECT_FALSE(text->text.empty()) << where;
                        }
                    });
                }
            }
        }
        EXPECT_GT(documents, 20u) << "level " << level;
    }
}
