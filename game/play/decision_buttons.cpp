/*
 * Carries a tap on accept or reject through to its result. The tap clears the previous report,
 * switches the folder views to their decided state, judges the folder's records and passes the
 * verdict to a shared conclusion step. That step shows the cue, records the answer and, for a
 * wrong decision, fills and opens the report.
 */
#include "game/play/decision_buttons.hpp"

#include "engine/services/log.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/play/decision_cue.hpp"
#include "game/play/folder.hpp"
#include "game/popups/inconsistencies_popup.hpp"
#include "game/progress/player.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

namespace {

void setActive(const engine::Ref<engine::View>& view, bool active)
{
    if (engine::View* target = view.get())
        target->setActive(active);
}

void hideChildren(const engine::Ref<engine::View>& holder, std::size_t count)
{
    engine::View* view = holder.get();
    // Only the first `count` children are hidden; later ones keep their state, and a holder with
    // fewer children is accepted.
    for (std::size_t i = 0; view && i < count && i < view->childCount(); ++i)
        view->child(i)->setActive(false);
}

}

void DecisionButton::clearEarlierReport()
{
    if (auto* report = _inconsistenciesPopups.get())
        report->DestroyPopupStringsAndViews();
}

void DecisionButton::showDecision(bool accepted, engine::View* expression)
{
    hideChildren(_docs, 2);
    hideChildren(_buttons, 2);
    setActive(_afterDecisionItems, true);
    setActive(_acceptedFolder, accepted);
    setActive(_rejectedFolder, !accepted);
    setActive(_nextButton, true);
    setActive(_neutralExpression, false);
    if (expression)
        expression->setActive(true);
}

Verdict DecisionButton::folderVerdict() const
{
    engine::View* folderView = _folder.get();
    Folder* folder = folderView ? folderView->get<Folder>() : nullptr;
    const RecordList* records = folder ? folder->records() : nullptr;
    // The empty verdict returned here counts as valid, so accepting is right and rejecting is
    // wrong with no findings to list.
    if (!records) {
        engine::Log::line("Decision on a folder without a document set.");
        return {};
    }
    return judge(*records);
}

void DecisionButton::conclude(const Verdict& verdict, Buttons::BUTTON button, const char* rightLine,
    const char* wrongLine)
{
    // With one finding in afterAccept the folder is invalid: accept gives false, reject gives
    // true.
    const bool right = verdict.right(button);
    if (auto* cue = _decisionCue.get())
        cue->show(right);
    if (right) {
        // SetCaseAnswer also moves to the next case, so each path through this method must call it
        // exactly once.
        Player::SetCaseAnswer(true);
        engine::Log::line(rightLine);
        AudioManager::PlaySoundNamed("In");
        return;
    }
    std::string debugMessage;
    if (auto* report = _inconsistenciesPopups.get()) {
        // The strings are generated from the verdict before a page is requested, and the debug
        // message is read after both calls.
        report->GenerateStrings(verdict, button);
        report->NextPage();
        debugMessage = report->_debugMessage;
    }
    // Activated after the report has been filled, so the view does not open on the text of an
    // earlier decision.
    setActive(_inconsistenciesPopup, true);
    Player::SetCaseAnswer(false);
    engine::Log::line(wrongLine);
    engine::Log::line(debugMessage);
    AudioManager::PlaySoundNamed("OpenDocument");
}

void AcceptButton::onTapped()
{
    clearEarlierReport();
    Accept();
}

void AcceptButton::Accept()
{
    showDecision(true, _happyExpression.get());
    conclude(folderVerdict(), Buttons::BUTTON::ACCEPTBUTTON, "Accepted!",
        "Wrong decision: Accepted. Game: Aborted. Reasons:");
}

void RejectButton::onTapped()
{
    clearEarlierReport();
    Reject();
}

void RejectButton::Reject()
{
    showDecision(false, _sadExpression.get());
    conclude(folderVerdict(), Buttons::BUTTON::REJECTBUTTON, "Rejected!",
        "Wrong decision: Rejected. Game: Aborted. Reasons:");
}

}
