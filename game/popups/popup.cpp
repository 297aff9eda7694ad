#include "game/popups/popup.hpp"

#include "game/popups/inconsistencies_popup.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

void Popup::GenerateStrings(Buttons::BUTTON) { }

void Popup::GenerateStrings() { }

void Popup::GenerateTextViews(int i, int j)
{
    paging::stringViews(*this, i, j);
}

void Popup::DestroyPopupStringsAndViews()
{
    paging::reset(*this);
}

engine::View* Popup::GenerateTextView(std::string title, const std::string& content)
{
    return paging::textView(*this, std::move(title), content);
}

engine::View* Popup::GenerateTitleTextView()
{
    return paging::titleView(*this);
}

engine::View* Popup::GenerateStartTextView()
{
    return paging::startView(*this);
}

engine::View* Popup::GenerateEndTextView(bool firstTime)
{
    return paging::endView(*this, firstTime);
}

void Popup::NextPage()
{
    paging::nextPage(*this);
}

paging::Style Popup::pageStyle() const
{
    const bool report = dynamic_cast<const InconsistenciesPopup*>(this) != nullptr;
    return {report ? paging::kWhite : paging::kDarkGrey, {1071.0f, 140.0f},
        view()->name() + " (" + std::string(kindName()) + ")"};
}

void Popup::remapRefs(engine::Remap& remap)
{
    engine::Component::remapRefs(remap);
    remap(_folder);
    remap(_nextPopupPageButton);
    remap(_buttons);
    remap(_documents);
    remap(popupViews);
}

void Popup::onFirstFrame()
{
    paging::setUp(*this);
}

void Popup::onTapped()
{
    view()->setActive(false);
    paging::setActive(_buttons, true);
    paging::setActive(_documents, true);
    AudioManager::PlaySoundNamed("CloseDocument");
}

}
