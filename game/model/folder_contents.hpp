#pragma once

#include "game/model/instructions_asset.hpp"
#include "game/model/string_validity_pair_list.hpp"

namespace game {

// What a folder's popups read of their folder, so that they need not know
// the folder component itself: its instructions, its place in the level
// and the records of its document set.
class FolderContents {
public:
    virtual ~FolderContents() = default;

    virtual InstructionsAsset instructions() const = 0;
    virtual int folderNumber() const = 0;
    // nullptr until a document set is chosen.
    virtual const RecordList* records() const = 0;
};

}
