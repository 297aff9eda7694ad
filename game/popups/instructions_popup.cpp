#include "game/popups/instructions_popup.hpp"

#include "engine/services/log.hpp"
#include "game/play/folder.hpp"

namespace game {

void InstructionsPopup::GenerateStrings()
{
    const Folder* source = folder();
    if (!source)
        return;
    _title = source->_instructionsTitle;
    _startMessage = source->_instructionsStartMessage;
    _endMessage = source->_instructionsEndMessage;
    for (const std::string& rule : source->_instructionsList)
        popupStringList.emplace_back(rule, STRING_TYPE::PRIMARY);
}

void InstructionsPopup::onFirstFrame()
{
    Popup::onFirstFrame();
    GenerateStrings();
    NextPage();
    const Folder* source = folder();
    view()->setActive(source && source->_folderNumber == 0);
}

const Folder* InstructionsPopup::folder() const
{
    const Folder* source = _folder ? _folder->get<Folder>() : nullptr;
    if (!source)
        engine::Log::line("The instructions popup has no folder: no instructions to show.");
    return source;
}

}
