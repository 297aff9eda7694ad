#include "tests/game/scenes/desk.hpp"

#include "engine/core/tree.hpp"
#include "game/dossiers/dossier_kinds.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::testing;

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

void expectSoundCopy(const engine::View& source, const std::string& what)
{
    engine::CheckedCopy copy = engine::copyChecked(source);
    EXPECT_TRUE(copy.refsIntoTemplate.empty()) << what << ":" << joined(copy.refsIntoTemplate);
}

// The templates the folder's document sets lay out, each by its closed and opened views.
std::vector<const engine::View*> documentTemplates(const engine::View& folderTemplate)
{
    std::vector<const engine::View*> templates;
    forEachProcedure([&](const auto& procedure) {
        using Docs = typename std::remove_cvref_t<decltype(procedure)>::DocsKind;
        const Docs* docs = folderTemplate.get<Docs>();
        ASSERT_NE(docs, nullptr) << procedure.docsName;
        for (const auto& row : Docs::documents())
            templates.push_back((docs->*row.templateField).get());
    });
    return templates;
}

}

// The game copies whole templates (folders, popups, sound players) and the
// closed and opened views of document templates: no reference of any such
// copy may still point into its template.
TEST(TemplateCopies, NoCopyOfARealTemplateRefersIntoIt)
{
    for (int scene : {kFirstScene, kDeskScene, kRecapScene}) {
        Game game(true, scene);
        const engine::Scene* loaded = game.harness.app().scene();
        ASSERT_NE(loaded, nullptr);
        for (const auto& root : loaded->templates())
            expectSoundCopy(*root, "scene " + std::to_string(scene) + ", " + root->name());
    }
    Game desk(true, kDeskScene);
    const std::vector<const engine::View*> documents = documentTemplates(*GameManager::instance->_folderTemplate);
    EXPECT_FALSE(documents.empty());
    for (const engine::View* document : documents) {
        ASSERT_NE(document, nullptr);
        for (const auto& part : document->children())
            expectSoundCopy(*part, document->name() + "/" + part->name());
    }
}

// Every detail writer of every level finds the child it writes on the real document kit.
TEST(TemplateCopies, EveryLevelLaysOutOnTheRealKitWithEveryChildItWrites)
{
    Game game(true, kDeskScene);
    for (int level = 1; level <= static_cast<int>(kLevelCount); ++level) {
        game.harness.log().clear();
        game.restart(level);
        game.harness.step();
        EXPECT_FALSE(GameManager::instance->_allFolders.empty()) << "level " << level;
        for (const std::string& line : game.harness.log().lines()) {
            const bool missing = line.find(" has no ") != std::string::npos && line.find(" at child ") != std::string::npos;
            EXPECT_FALSE(missing) << "level " << level << ": " << line;
        }
    }
}
