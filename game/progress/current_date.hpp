#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

namespace game {

// The desk date, "dd.MM.yyyy": the date every expiry is compared with.
class CurrentDate : public engine::Cloneable<CurrentDate> {
public:
    engine::Ref<engine::View> currentDate;

protected:
    // Also written on creation, so that folders set up on the scene's first
    // frame already compare with the date the player sees.
    void onCreated() override { showToday(); }
    void onFirstFrame() override { showToday(); }

private:
    void showToday();
};

}
