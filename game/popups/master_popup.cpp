#include "game/popups/master_popup.hpp"

#include "game/sound/audio_manager.hpp"

namespace game {

void MasterPopup::GenerateStrings(Buttons::BUTTON) { }

void MasterPopup::GenerateStrings() { }

void MasterPopup::GenerateTextViews(int i, int j)
{
    paging::stringViews(*this, i, j);
}

void MasterPopup::DestroyPopupStringsAndViews()
{
    paging::reset(*this);
}

engine::View* MasterPopup::GenerateTextView(std::string title, const std::string& content)
{
    return paging::textView(*this, std::move(title), content);
}

engine::View* MasterPopup::GenerateTitleTextView()
{
    return paging::titleView(*this);
}

engine::View* MasterPopup::GenerateStartTextView()
{
    return paging::startView(*this);
}

engine::View* MasterPopup::GenerateEndTextView(bool firstTime)
{
    return paging::endView(*this, firstTime);
}

void MasterPopup::NextPage()
{
    paging::nextPage(*this);
}

paging::Style MasterPopup::pageStyle() const
{
    return {paging::kDarkGrey, {1070.0f, 140.0f}, view()->name() + " (" + std::string(kindName()) + ")"};
}

void MasterPopup::remapRefs(engine::Remap& remap)
{
    engine::Component::remapRefs(remap);
    remap(_nextPopupPageButton);
    remap(popupViews);
}

void MasterPopup::onFirstFrame()
{
    paging::setUp(*this);
}

void MasterPopup::onTapped()
{
    view()->setActive(false);
    AudioManager::PlaySoundNamed("CloseDocument");
}

}
