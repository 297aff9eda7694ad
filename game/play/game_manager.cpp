/*
 * Builds a level's desk: startLevel picks the level's procedure, generateFolders resets the answer
 * bookkeeping and saves the progress record, then generateFolder makes one folder view per asset
 * and links it to the one before. currentFolder and nextFolder carry that chain from one pass to
 * the next, while _allFolders keeps the views so they can be destroyed together. Starting a level
 * doesn't remove folders already there, so they must be cleared first, as restartLevel does.
 */
#include "game/play/game_manager.hpp"

#include "engine/core/tree.hpp"
#include "engine/services/log.hpp"
#include "game/dossiers/dossier_kinds.hpp"
#include "game/play/folder.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/save_system.hpp"

#include <string>

namespace game {

void GameManager::onCreated()
{
    Singleton();
    InitGame();
}

void GameManager::Singleton()
{
    instance = this;
    LevelDesk::current = this;
}

void GameManager::InitGame()
{
    engine::Log::line("GameManager Started.");
}

void GameManager::startLevel(int level)
{
    if (level < 1 || level > static_cast<int>(kLevelCount))
        return;
    engine::Log::line("Level " + std::to_string(level));
    withProcedure(level, [this](const auto& procedure) { generateFolders(this->*procedure.folders); });
}

void GameManager::clearFolders()
{
    if (!foldersCountryEntry.empty())
        destroyFolders();
}

void GameManager::destroyFolders()
{
    for (const engine::Ref<engine::View>& folder : _allFolders)
        engine::destroy(folder.get());
    _allFolders.clear();
}

void GameManager::clearDesk(engine::FrameDriver& driver)
{
    destroyFolders();
    driver.step();
}

bool GameManager::restartLevel(int level, engine::FrameDriver& driver)
{
    PlayerData* record = holderRecord();
    if (!record || level < 1 || level > static_cast<int>(kLevelCount))
        return false;
    clearDesk(driver);
    // Must precede startLevel: generateFolders saves this record, so the save then holds the new
    // level.
    record->currentLevel = level;
    startLevel(level);
    return true;
}

template<typename Asset>
void GameManager::generateFolders(const FolderList<Asset>& folders)
{
    using Docs = typename std::remove_cvref_t<decltype(procedureOf<Asset>())>::DocsKind;
    currentFolder.reset();
    nextFolder.reset();
    CaseAnswers::startLevel(folders.size());
    if (PlayerData* record = holderRecord())
        SaveSystem::SaveData(*record);
    const int count = static_cast<int>(folders.size());
    // With three folders, pass 0 links nothing, pass 1 links folder 0 to 1, and pass 2 links 1 to
    // 2 and then 2 to null. A single folder gets just the null link.
    for (int i = 0; i < count; ++i)
        generateFolder<Docs>(*folders[i], i, count);
}

template<typename T>
void GameManager::generateFolder(const FolderAsset& folderAsset, int i, int count)
{
    engine::View* canvas = engine::findViewWithTag("Canvas");
    engine::View* source = _folderTemplate.get();
    if (!canvas || !source) {
        engine::Log::line("No canvas or no folder template; folder " + folderAsset.assetName + " not built.");
        return;
    }
    engine::View* folderView = engine::instantiate(*source, canvas);
    nextFolder = folderView;
    _allFolders.emplace_back(folderView);
    // The name counts from 1, while _folderNumber below counts from 0.
    folderView->setName("Folder_" + view()->name() + std::to_string(i + 1) + "_" + folderAsset.assetName);

    if (auto* folder = folderView->get<Folder>()) {
        // Without a person asset the folder keeps the template's gender.
        if (folderAsset._personAsset)
            folder->_gender = folderAsset._personAsset->_gender;
        folder->setDocs<T>(folderAsset);
        folder->setPersonArtSprites(folderAsset);
        Folder::setBackground<T>(_backGround.get(), _backGroundsTemplate.get());
        folder->setDesk<T>();
        folder->_folderNumber = i;
    }
    if (i > 0) {
        folderView->setActive(false);
        Folder::setNextButtonLinks(currentFolder.get(), nextFolder.get());
    }
    if (i == count - 1)
        Folder::setNextButtonLinks(nextFolder.get(), nullptr);
    // The next pass links from this folder, so this comes after both link steps.
    currentFolder = nextFolder;
}

}
