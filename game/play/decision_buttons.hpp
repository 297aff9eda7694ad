#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "game/play/buttons.hpp"

namespace game {

class DecisionCue;
class InconsistenciesPopup;

// What the accept and reject buttons share: the folder views a decision
// hides and shows.
class DecisionButton : public engine::Component {
public:
    engine::Ref<engine::View> _folder;
    engine::Ref<InconsistenciesPopup> _inconsistenciesPopups;
    engine::Ref<engine::View> _docs;
    engine::Ref<engine::View> _buttons;
    engine::Ref<engine::View> _afterDecisionItems;
    engine::Ref<engine::View> _acceptedFolder;
    engine::Ref<engine::View> _rejectedFolder;
    engine::Ref<engine::View> _nextButton;
    engine::Ref<engine::View> _neutralExpression;
    engine::Ref<engine::View> _inconsistenciesPopup;
    // Says whether the decision was right.
    engine::Ref<DecisionCue> _decisionCue;

    bool receivesTaps() const override { return true; }

protected:
    // Hides the documents and the decision buttons, shows the marking of
    // this decision, the next button and the given expression.
    void showDecision(bool accepted, engine::View* expression);
    // The folder's verdict, given once per decision; a folder without a
    // document set has nothing against it.
    Verdict folderVerdict() const;
    // A right decision is recorded and answered with "In"; a wrong one opens the report.
    void conclude(const Verdict& verdict, Buttons::BUTTON button, const char* rightLine, const char* wrongLine);
    void clearEarlierReport();
};

class AcceptButton : public engine::Cloneable<AcceptButton, DecisionButton> {
public:
    engine::Ref<engine::View> _happyExpression;

    void Accept();

protected:
    void onTapped() override;
};

class RejectButton : public engine::Cloneable<RejectButton, DecisionButton> {
public:
    engine::Ref<engine::View> _sadExpression;

    void Reject();

protected:
    void onTapped() override;
};

}
