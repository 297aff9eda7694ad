#pragma once

#include "engine/core/component.hpp"
#include "engine/core/frame_driver.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "game/model/folder_asset.hpp"
#include "game/model/procedures.hpp"
#include "game/progress/case_answers.hpp"
#include "game/progress/level_desk.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// Starts a level: turns its folder definitions into folder views on the
// desk, the first one showing, each next button leading to the following one.
class GameManager
    : public engine::Cloneable<GameManager>
    , public LevelFolders
    , public LevelDesk {
public:
    static inline engine::Ref<GameManager> instance;
    static inline std::uint32_t levelsNumber = 4;
    // The answer bookkeeping's case counter, under the name the decision flow knows it by.
    static inline std::int32_t& currentCase = CaseAnswers::currentCase;

    engine::Ref<engine::View> _folderTemplate;
    engine::Ref<engine::View> _backGround;
    engine::Ref<engine::View> _backGroundsTemplate;
    std::vector<engine::Ref<engine::View>> _allFolders;
    engine::Ref<engine::View> currentFolder;
    engine::Ref<engine::View> nextFolder;

    // The level start of the map and of the retry: logs "Level n" and
    // generates level n's folders; any other number starts nothing.
    void startLevel(int level) override;
    void clearFolders() override;

    // For the tools, tests and benchmarks, which run the frames themselves:
    // every folder destroyed and the frame that frees them run; with
    // restartLevel, then level `level` started as the map starts it, on the
    // record's current level. False, and nothing done, when there is no
    // record or no such level.
    void clearDesk(engine::FrameDriver& driver);
    bool restartLevel(int level, engine::FrameDriver& driver);

    // One per folder asset kind of the procedure table.
    template<typename Asset>
    void generateFolders(const FolderList<Asset>& folders);

protected:
    void onCreated() override;

private:
    void Singleton();
    void InitGame();
    void destroyFolders();
    template<typename T>
    void generateFolder(const FolderAsset& folderAsset, int i, int count);
};
}
