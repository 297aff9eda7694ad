/*
 * Fills a folder view from its assets. Instructions are copied in and handed out again as a fresh
 * asset, the portrait layers are sized by maturity and gender and given the person's sprites, and
 * the next button is linked to the following folder. Records are read through the document set
 * chosen earlier, so they are unavailable until one is set.
 */
#include "game/play/folder.hpp"

#include "game/play/next_button.hpp"

namespace game {

namespace {

struct PortraitLayout {
    engine::Vec2 position;
    engine::Vec2 size;
    engine::Vec2 scale;
};

void layOutPortraitLayer(engine::View& layer, MATURITY maturity, Gender gender)
{
    // The only case that also sets anchors and pivot, to the bottom centre; the other layouts keep
    // whatever the layer already has.
    if (maturity == MATURITY::ADULT && gender == Gender::MALE) {
        layer.setLocalPosition({0, 1250});
        layer.setSize({650, 785});
        layer.setLocalScale({1.6f, 1.6f});
        layer.setAnchorMax({0.5f, 0});
        layer.setAnchorMin({0.5f, 0});
        layer.setPivot({0.5f, 0});
        return;
    }
    // An adult whose gender is neither value keeps the template's layout.
    if (maturity == MATURITY::ADULT && gender != Gender::FEMALE)
        return;
    PortraitLayout layout;
    // From here an adult can only be female; the remaining two branches cover every other
    // maturity, with any gender but FEMALE taking the last one.
    if (maturity == MATURITY::ADULT)
        layout = {{0, 430}, {494, 767}, {1.6f, 1.6f}};
    else if (gender == Gender::FEMALE)
        layout = {{0, 280}, {1410, 1896}, {0.55f, 0.55f}};
    else
        layout = {{0, 300}, {1062, 1898}, {0.6f, 0.6f}};
    layer.setSize(layout.size);
    layer.setLocalPosition(layout.position);
    layer.setLocalScale(layout.scale);
}

}

void Folder::setInstructions(const InstructionsAsset& instructionsAsset)
{
    _instructionsTitle = instructionsAsset._title;
    _instructionsStartMessage = instructionsAsset._startMessage;
    _instructionsEndMessage = instructionsAsset._endMessage;
    _instructionsList = instructionsAsset._instructionsList;
}

InstructionsAsset Folder::instructions() const
{
    InstructionsAsset copy;
    copy._title = _instructionsTitle;
    copy._startMessage = _instructionsStartMessage;
    copy._endMessage = _instructionsEndMessage;
    copy._instructionsList = _instructionsList;
    return copy;
}

const RecordList* Folder::records() const
{
    const LevelDocuments* documents = _documents.get();
    // Points into the document set, so the pointer is valid only as long as that set lives; null
    // means no set was chosen.
    return documents ? &documents->_documentsMicroInfoDict : nullptr;
}

void Folder::setPersonArtSprites(const FolderAsset& folderAsset)
{
    const PersonAsset* person = folderAsset._personAsset.get();
    engine::View* art = _personArt.get();
    if (!person || !art) {
        engine::Log::line("Folder " + folderAsset.assetName + " has no person or no portrait holder.");
        return;
    }
    // Stored before the loop, which lays out each layer from these two fields.
    _gender = person->_gender;
    _maturity = person->_maturity;
    engine::View* sprites = person->_personSprites.get();
    // The holder's last child keeps its layout and picture.
    for (std::size_t k = 0; k + 1 < art->childCount(); ++k) {
        // With five children, layers 0 to 3 are laid out and child 4 is left alone. Writing the
        // bound as k + 1 also keeps an empty holder from wrapping the unsigned count.
        engine::View* layer = art->child(k);
        layOutPortraitLayer(*layer, _maturity, _gender);
        // Only the first three layers take a sprite from the person, matched by position; any
        // further layer gets the layout alone.
        if (k <= 2)
            copySprite(layer, sprites, k);
    }
}

void Folder::setNextButtonLinks(engine::View* currentFolder, engine::View* nextFolder)
{
    // Child counts are checked from the outside in, because child(3) may only be read once four
    // children are known to exist.
    if (!currentFolder || currentFolder->childCount() < 4 || currentFolder->child(3)->childCount() < 3) {
        engine::Log::line("Folder has no next button at child 2 of child 3.");
        return;
    }
    engine::View* nextButtonView = currentFolder->child(3)->child(2);
    if (auto* nextButton = nextButtonView->get<NextButton>()) {
        nextButton->_currentFolder = currentFolder;
        nextButton->_nextFolder = nextFolder;
    }
    // The last folder has nowhere to go, so its button is hidden, even if it lacks the NextButton
    // component.
    if (!nextFolder)
        nextButtonView->setActive(false);
}

void Folder::copySprite(engine::View* to, engine::View* holder, std::size_t position)
{
    // A missing view or position leaves the current picture unchanged.
    if (!to || !holder || position >= holder->childCount())
        return;
    auto* target = to->get<engine::Image>();
    auto* source = holder->child(position)->get<engine::Image>();
    if (target && source)
        target->sprite = source->sprite;
}

}
