/*
 * Runs the world map, from showing which levels are open to starting one on the desk. A tap and a
 * retry both end in the same start helper, then remove the map; the tap takes its record from the
 * holder, while the retry loads the saved one. The lock check decides whether a button accepts
 * taps, and the same check limits how far the map scrolls when it opens.
 */
#include "game/progress/world_map.hpp"

#include "engine/core/tree.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/level_desk.hpp"
#include "game/progress/player.hpp"
#include "game/progress/progression.hpp"
#include "game/progress/save_system.hpp"
#include "game/sound/audio_manager.hpp"

namespace game {

namespace {

// The level start shared by a map tap and the retry start.
void startLevelOnDesk(int level)
{
    if (LevelDesk* desk = LevelDesk::find())
        desk->startLevel(level);
    else
        engine::Log::line("No game manager in this scene; level " + std::to_string(level) + " not started.");
    if (ProgressionController* progression = ProgressionController::instance.get())
        progression->ActivateProgressionBar();
}

void clearFolders()
{
    if (LevelDesk* desk = LevelDesk::find())
        desk->clearFolders();
}

}

void Map::onTapped()
{
    // Done before the lock test, so a tap on a locked level clears the folders too.
    clearFolders();
    if (!interractable)
        return;
    PlayerData* record = holderRecord();
    if (!record) {
        engine::Log::line("No progress record; level " + std::to_string(_level) + " not started.");
        return;
    }
    record->currentLevel = static_cast<std::int32_t>(_level);
    AudioManager::PlaySoundNamed("In");
    startLevelOnDesk(record->currentLevel);
    // Comes last because the button sits beneath the view being destroyed.
    engine::destroy(view()->parent());
}

void CheckLevel::CheckLevelAvailability(int index)
{
    // Levels below 2 are never checked for a lock and keep the look and state they were given.
    if (index < 2)
        return;
    Map* button = view()->get<Map>();
    engine::View* label = currentLevelText.get();
    if (Player::checkLevelLocked(index)) {
        if (button)
            button->interractable = false;
        if (auto* image = view()->get<engine::Image>())
            image->sprite = levelIconsNotAvailable;
        if (label)
            label->setActive(false);
        view()->setLocalScale({0.13f, 0.13f});
        return;
    }
    if (button)
        button->interractable = true;
    if (label)
        label->setActive(true);
}

void RetryCallback::onFirstFrame()
{
    playerData = SaveSystem::LoadPlayer();
    if (!playerData || !playerData->retry)
        return;
    startLevelOnDesk(playerData->currentLevel);
    engine::destroy(engine::findViewWithTag("Map"));
}

void SliderDyn::onFirstFrame()
{
    engine::View* worldMap = engine::findView("WorldMap");
    scrollRect = worldMap ? worldMap->get<engine::ScrollView>() : nullptr;
    if (engine::ScrollView* scroll = scrollRect.get())
        scroll->content = view();
}

void MapFocus::onFirstFrame()
{
    engine::View* worldMap = engine::findView("WorldMap");
    auto* scroll = worldMap ? worldMap->get<engine::ScrollView>() : nullptr;
    const engine::View* furthest = nullptr;
    std::uint32_t furthestLevel = 0;
    for (const auto& child : view()->children()) {
        const Map* button = child->get<Map>();
        // Starting from 0, this passes over a button for level 0, and of two buttons with the same
        // level the first is kept.
        if (!button || button->_level <= furthestLevel)
            continue;
        // Level 1 counts as open without asking, matching the availability check above.
        if (button->_level > 1 && Player::checkLevelLocked(static_cast<int>(button->_level)))
            continue;
        furthest = child.get();
        furthestLevel = button->_level;
    }
    // Scrolls by the opposite of the button's height within the scroll view: with the map at 300
    // and the button at -800, the sum is -500 and the scroll is +500.
    if (scroll && furthest)
        scroll->scrollBy({0, -(view()->localPosition().y + furthest->localPosition().y)});
}

void MapFrame::onUpdate()
{
    engine::View* target = map.get();
    // A map already marked for destruction counts as gone, so the frame need not wait for its
    // reference to empty.
    if (!target || target->isPendingDestroy())
        engine::destroy(view());
}

}
