#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace game {

// Tells the player, in a few words over whatever is on screen, that their
// progress could not be saved; once per run of failures (see
// SaveSystem::takeFailureNotice). It takes no taps, so play goes on
// beneath it. The first one survives scene changes; a later one removes itself.
class SaveNotice : public engine::Cloneable<SaveNotice> {
public:
    static inline engine::Ref<SaveNotice> instance;
    static constexpr const char* kMessage = "Votre progression n'a pas pu être enregistrée.";
    static constexpr double kShownSeconds = 6.0;

    // Shown for kShownSeconds, inactive otherwise.
    engine::Ref<engine::View> panel;

protected:
    void onCreated() override;
    void onUpdate() override;

private:
    engine::Routine show();
};

}
