#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

#include <string>

namespace game {

// The label of the closed folder: the procedure, and for an entry into the
// country the intended stay, which decides whether a residence permit is
// required and which no document shows for a traveller without a visa. The
// desk keeps the same words in sight while the folder is open.
class FolderCover : public engine::Cloneable<FolderCover> {
public:
    engine::Ref<engine::View> _folder;
    engine::Ref<engine::View> label;
    engine::Ref<engine::View> deskLabel;
    std::string shortStay;
    std::string longStay;

    std::string labelText() const;

protected:
    void onFirstFrame() override;
};

}
