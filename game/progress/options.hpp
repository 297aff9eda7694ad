#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

#include <functional>

namespace game {

// Opens and closes the options panel.
class OptionController : public engine::Cloneable<OptionController> {
public:
    engine::Ref<engine::View> optionMenu;

    void OpenOptionMenu();
    void CloseOptionMenu();
};

// The reset of all progress, done only once the player confirms it.
class AreyouSureController : public engine::Cloneable<AreyouSureController> {
public:
    using AreYouSureAboutThat = std::function<void()>;

    static inline engine::Ref<AreyouSureController> instance;
    engine::Ref<engine::View> AreYouSure;
    static inline AreYouSureAboutThat mydelegate;
    bool sure = false;

    // The first tap asks; with the dialog showing, deletes the save file and goes back to the first scene.
    void ResetAllPlayerData();
    void OpenAreYouSure();
    void Imsure();
    void NotImNot();
};

}
