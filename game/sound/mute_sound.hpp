#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"

#include <string>

namespace game {

// The mute button; its icon is the image on child 0 of its view.
class MuteSound : public engine::Cloneable<MuteSound> {
public:
    engine::Ref<engine::Image> muteImg;
    std::string NotMutedSprite;
    std::string mutedSprite;

    bool receivesTaps() const override { return true; }

protected:
    void onFirstFrame() override;
    void onTapped() override;
};

}
