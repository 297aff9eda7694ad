/*
 * Fills the popup with the texts and rules of its folder's instructions and pages them. The first
 * frame prepares the content for each folder, then leaves the popup showing on folder 0 only;
 * later refills call GenerateStrings again after emptying the list.
 */
#include "game/popups/instructions_popup.hpp"

#include "engine/services/log.hpp"
#include "game/model/folder_contents.hpp"

namespace game {

void InstructionsPopup::GenerateStrings()
{
    const FolderContents* source = folder();
    if (!source)
        return;
    InstructionsAsset instructions = source->instructions();
    // The texts are moved out of the local object, not out of the folder, so they can be generated
    // again.
    _title = std::move(instructions._title);
    _startMessage = std::move(instructions._startMessage);
    _endMessage = std::move(instructions._endMessage);
    for (std::string& rule : instructions._instructionsList)
        popupStringList.emplace_back(std::move(rule), STRING_TYPE::PRIMARY);
}

void InstructionsPopup::onFirstFrame()
{
    Popup::onFirstFrame();
    GenerateStrings();
    NextPage();
    const FolderContents* source = folder();
    // A popup without a folder is hidden too.
    view()->setActive(source && source->folderNumber() == 0);
}

const FolderContents* InstructionsPopup::folder() const
{
    const FolderContents* source = _folder ? _folder->get<FolderContents>() : nullptr;
    if (!source)
        engine::Log::line("The instructions popup has no folder: no instructions to show.");
    return source;
}

}
