#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

namespace game {

// Components that set a folder part's visibility on their first frame.
template<typename Derived, bool kShown>
class StartsShown : public engine::Cloneable<Derived> {
protected:
    void onFirstFrame() override { this->view()->setActive(kShown); }
};

class AfterDecision : public StartsShown<AfterDecision, false> { };
class ClosedDocs : public StartsShown<ClosedDocs, false> { };
class DecisionButtons : public StartsShown<DecisionButtons, false> { };
class EmptyFolderButton : public StartsShown<EmptyFolderButton, false> { };
class FolderButtons : public StartsShown<FolderButtons, true> { };
class OpenedDocs : public StartsShown<OpenedDocs, false> { };
class Popups : public StartsShown<Popups, true> { };

// The applicant's portrait: shown with the neutral face, the others hidden.
class PersonArt : public engine::Cloneable<PersonArt> {
public:
    engine::Ref<engine::View> happyExpression;
    engine::Ref<engine::View> sadExpression;

protected:
    void onFirstFrame() override;
};

}
