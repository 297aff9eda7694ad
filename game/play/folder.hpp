#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/model/folder_asset.hpp"
#include "game/model/folder_contents.hpp"
#include "game/model/person_asset.hpp"
#include "game/model/procedures.hpp"

#include <string>
#include <vector>

namespace game {

// The root component of every folder view: picks and runs the document set
// of the level's kind, keeps the instructions, dresses the portrait and
// wires the next button.
//
// NOTE: the folder template's layout is relied on: child 1 holds the
// document layers (child 0 closed, child 1 opened); child 2 of child 3 is
// the next button.
class Folder : public engine::Cloneable<Folder>, public FolderContents {
public:
    using Gender = game::Gender;
    using MATURITY = game::MATURITY;

    engine::Ref<engine::View> _personArt;
    Gender _gender = Gender::MALE;
    MATURITY _maturity = MATURITY::ADULT;
    engine::Ref<LevelDocuments> _documents;
    std::vector<engine::Ref<LevelDocuments>> _levelDocumentsList;
    std::vector<std::string> _instructionsList;
    std::string _instructionsStartMessage;
    std::string _instructionsEndMessage;
    std::string _instructionsTitle;
    int _folderNumber = 0;
    engine::Ref<engine::View> _desk;
    engine::Ref<engine::View> _deskTemplate;

    // T is the document set kind of the level; each of the seven folder sets
    // sits at its level's position in `_levelDocumentsList`.
    template<typename T>
    void setDocs(const FolderAsset& folderAsset);
    void setInstructions(const InstructionsAsset& instructionsAsset);
    void setPersonArtSprites(const FolderAsset& folderAsset);
    template<typename T>
    static void setBackground(engine::View* backGround, engine::View* backGroundsTemplate);
    template<typename T>
    void setDesk();
    static void setNextButtonLinks(engine::View* currentFolder, engine::View* nextFolder);

    InstructionsAsset instructions() const override;
    int folderNumber() const override { return _folderNumber; }
    const RecordList* records() const override;

private:
    static void copySprite(engine::View* to, engine::View* holder, std::size_t position);
};

template<typename T>
void Folder::setDocs(const FolderAsset& folderAsset)
{
    constexpr std::size_t position = kLevelOf<T> - 1;
    _documents = position < _levelDocumentsList.size() ? _levelDocumentsList[position].get() : nullptr;
    LevelDocuments* documents = _documents.get();
    if (!documents) {
        engine::Log::line("Folder has no document set at position " + std::to_string(position) + ".");
        return;
    }
    engine::Log::line(std::string(procedureOf<T>().docsName));
    documents->setValidities(folderAsset);
    if (folderAsset._instructionsAsset)
        setInstructions(*folderAsset._instructionsAsset);
    documents->setSituation(folderAsset);
}

template<typename T>
void Folder::setBackground(engine::View* backGround, engine::View* backGroundsTemplate)
{
    copySprite(backGround, backGroundsTemplate, procedureOf<T>().picturePosition);
    engine::Log::line("Background SET.");
}

template<typename T>
void Folder::setDesk()
{
    copySprite(_desk.get(), _deskTemplate.get(), procedureOf<T>().picturePosition);
    engine::Log::line("Desk SET.");
}

}
