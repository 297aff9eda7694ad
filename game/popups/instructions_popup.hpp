#pragma once

#include "game/popups/popup.hpp"

#include <string_view>

namespace game {

class FolderContents;

// The level's instructions, taken from the folder. They open by themselves
// on the level's first folder only: every folder's popup fills and shows
// its first page on its first frame, then all but folder 0 hide it.
class InstructionsPopup : public engine::Cloneable<InstructionsPopup, Popup> {
public:
    using Popup::GenerateStrings;
    // Appends the folder's rules, all primary; the caller empties the list first.
    void GenerateStrings() override;

protected:
    void onFirstFrame() override;

private:
    std::string_view kindName() const override { return "InstructionsPopup"; }

    const FolderContents* folder() const;
};

}
