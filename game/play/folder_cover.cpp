/*
 * Composes the closed folder's label once, on the first frame, and writes it to both the cover and
 * the desk. The text comes from the folder's instruction title, so the folder must have been set
 * up before that frame.
 */
#include "game/play/folder_cover.hpp"

#include "engine/ui/text.hpp"
#include "game/dossiers/country_entry_docs.hpp"
#include "game/play/folder.hpp"

namespace game {

namespace {

bool staysAboveThreeMonths(CountryEntryDocs::SITUATION situation)
{
    return situation == CountryEntryDocs::SITUATION::VISA_EXEMPT_ABOVE_3_MONTHS
        || situation == CountryEntryDocs::SITUATION::VISA_NON_EXEMPT_ABOVE_3_MONTHS;
}

}

std::string FolderCover::labelText() const
{
    engine::View* folderView = _folder.get();
    const Folder* folder = folderView ? folderView->get<Folder>() : nullptr;
    if (!folder)
        return {};
    std::string text = folder->_instructionsTitle;
    // The cast succeeds only for country entry documents; other kinds, or no document set, keep
    // the title alone. Either above-3-months situation picks longStay.
    if (const auto* entry = dynamic_cast<const CountryEntryDocs*>(folder->_documents.get()))
        text += "\n" + (staysAboveThreeMonths(entry->situation) ? longStay : shortStay);
    return text;
}

void FolderCover::onFirstFrame()
{
    const std::string text = labelText();
    for (const engine::Ref<engine::View>& target : {label, deskLabel}) {
        if (engine::View* view = target.get())
            if (auto* shown = view->get<engine::Text>())
                shown->text = text;
    }
}

}
