/*
 * Loads what the scenes are built from into one shared object that callers can only read. The
 * tables are loaded one after another, each checked before its value is moved in, and a failure
 * returns that loader's error instead of half-filled content. The image banks are built last, from
 * the level data.
 */
#include "game/scenes/game_content.hpp"

#include "engine/services/asset_dir.hpp"
#include "engine/ui/image.hpp"
#include "game/data/app_names.hpp"
#include "game/model/procedures.hpp"
#include "game/scenes/document_kit.hpp"

namespace game {

namespace {

// Gives a person one bank view with an image child per sprite, numbered in the order of the names.
void buildPersonBanks(GameContent& content)
{
    content.levels.bindSpriteBanks([&content](const std::string& person, const PersonSpriteNames& sprites) {
        auto bank = engine::View::create("Sprites_" + person);
        for (std::size_t i = 0; i < sprites.size(); ++i)
            bank->addChild(std::to_string(i))->add<engine::Image>()->sprite = sprites[i];
        // Taken before the move, which leaves bank null. The view itself stays in place when
        // personBanks grows, so the returned reference still points at it.
        engine::Ref<engine::View> ref = bank.get();
        content.personBanks.push_back(std::move(bank));
        return ref;
    });
}

}

ArtNeeds sceneArtNeeds()
{
    // The kit lists the entries of its own documents; those added below are placed elsewhere.
    ArtNeeds needs {kPictureCount, DocumentKit::artNeeds()};
    // The closed folder's label and the desk date over the status line.
    needs.layouts.push_back({"folder.closed", {"label"}});
    needs.layouts.push_back({"ui.date_plate", {"date"}});
    return needs;
}

LoadResult<std::shared_ptr<const GameContent>> loadGameContent(const std::filesystem::path& assetsDir)
{
    auto content = std::make_shared<GameContent>();
    auto levels = loadLevelData(assetsDir);
    if (!levels)
        return levels.error();
    content->levels = std::move(levels).value();
    auto sounds = loadSoundTable(assetsDir);
    if (!sounds)
        return sounds.error();
    content->sounds = std::move(sounds).value();
    auto art = loadSpriteLayouts(assetsDir, sceneArtNeeds());
    if (!art)
        return art.error();
    content->art = std::move(art).value();
    auto covers = loadCoverTexts(assetsDir);
    if (!covers)
        return covers.error();
    content->covers = std::move(covers).value();
    auto documentTexts = loadDocumentTexts(assetsDir);
    if (!documentTexts)
        return documentTexts.error();
    content->documentTexts = std::move(documentTexts).value();
    // Binds the levels already stored in content, so that they and the owner of their banks live
    // in the same object.
    buildPersonBanks(*content);
    return std::shared_ptr<const GameContent>(std::move(content));
}

LoadResult<std::shared_ptr<const GameContent>> loadGameContent()
{
    return loadGameContent(engine::assetDir(kAppNames));
}
}
