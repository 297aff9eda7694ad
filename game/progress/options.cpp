/*
 * Shows and hides the options panel and runs the two-step reset of progress. The first call of
 * ResetAllPlayerData shows the dialog and stores a second call in `mydelegate`; Imsure makes that
 * call, and the dialog being active is what tells it to delete. NotImNot hides the dialog without
 * calling it, so the next reset asks again.
 */
#include "game/progress/options.hpp"

#include "engine/services/log.hpp"
#include "game/progress/level_loader.hpp"
#include "game/progress/save_system.hpp"
#include "game/progress/scene_indices.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

namespace {

void setActive(const engine::Ref<engine::View>& view, bool active)
{
    if (engine::View* target = view.get())
        target->setActive(active);
}

}

void OptionController::OpenOptionMenu()
{
    AudioManager::PlaySoundNamed("In");
    setActive(optionMenu, true);
}

void OptionController::CloseOptionMenu()
{
    AudioManager::PlaySoundNamed("Out");
    setActive(optionMenu, false);
}

void AreyouSureController::ResetAllPlayerData()
{
    engine::View* dialog = AreYouSure.get();
    // The dialog's own state is the confirmation. With no dialog set this branch is not taken, so
    // nothing is deleted.
    if (dialog && dialog->activeSelf()) {
        AudioManager::PlaySoundNamed("Out");
        SaveSystem::DeleteData();
        if (LevelLoader* loader = LevelLoader::instance.get())
            loader->LoadLevel(kFirstScene);
        else
            engine::Log::line("No level loader in this scene; progress deleted, first scene not loaded.");
        return;
    }
    AudioManager::PlaySoundNamed("In");
    OpenAreYouSure();
    // Held by reference: the controller may be gone with its scene before the callback runs.
    mydelegate = [controller = engine::Ref<AreyouSureController>(this)] {
        if (AreyouSureController* live = controller.get())
            live->ResetAllPlayerData();
    };
}

void AreyouSureController::OpenAreYouSure()
{
    AudioManager::PlaySoundNamed("InBoutton");
    setActive(AreYouSure, true);
}

void AreyouSureController::Imsure()
{
    AudioManager::PlaySoundNamed("OutBoutton");
    if (mydelegate)
        mydelegate();
    // Hidden only after the callback: ResetAllPlayerData deletes only while the dialog is active,
    // so hiding it first would merely ask again.
    setActive(AreYouSure, false);
    sure = true;
}

void AreyouSureController::NotImNot()
{
    setActive(AreYouSure, false);
    AudioManager::PlaySoundNamed("OutBoutton");
    sure = false;
}

}
