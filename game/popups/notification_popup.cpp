/*
 * After a finished level, NotificationSystem hands the level's zero-based index to the popup,
 * which fills its strings from the asset at that index and shows the first page. Filling them also
 * marks the level in the progress record, and the menu reads those marks on its first frame to
 * build the shared list that its entries look up. The popup and the counter are reached through
 * static references set on creation, so callers check them before use.
 */
#include "game/popups/notification_popup.hpp"

#include "engine/services/log.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/holder.hpp"
#include "game/progress/save_system.hpp"
#include "game/sound/audio_manager.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr std::size_t kMenuEntries = PlayerData::kLevelCount;

void setActive(const engine::Ref<engine::View>& view, bool active)
{
    if (engine::View* target = view.get())
        target->setActive(active);
}

}

void NotificationPopup::onCreated()
{
    instance = this;
    if (PlayerData* record = holderRecord())
        _currentlevel = record->currentLevel;
}

void NotificationPopup::onFirstFrame()
{
    MasterPopup::onFirstFrame();
    view()->setActive(false);
}

void NotificationPopup::GenerateNotification(int currentlevel)
{
    _currentlevel = currentlevel;
    const auto entry = static_cast<std::size_t>(currentlevel);
    // An index out of range or an empty entry leaves the popup's view and strings as they were.
    // The sign is tested first because a negative index turns into a huge unsigned one.
    if (currentlevel < 0 || entry >= notificationAssets.size() || !notificationAssets[entry])
        return;
    DestroyPopupStringsAndViews();
    // Clearing the popup leaves this flag alone; without setting it, a reused popup would carry on
    // with a later page instead of its first.
    _firstTime = true;
    GenerateStrings();
    NextPage();
    view()->setActive(true);
}

void NotificationPopup::GenerateStrings()
{
    const NotificationAsset& asset = *notificationAssets.at(static_cast<std::size_t>(_currentlevel));
    _title = asset._title;
    _startMessage = asset._startMessage;
    _endMessage = asset._endMessage;
    for (const std::string& line : asset._notificationList)
        popupStringList.emplace_back(line, STRING_TYPE::PRIMARY);
    PlayerData* record = holderRecord();
    // Assets count from 0 and the record's levels from 1, so asset 2 belongs to level 3.
    const int level = _currentlevel + 1;
    // Only the first showing raises the number and saves; opening the same notification again from
    // the menu changes neither.
    if (record && record->hasLevel(level) && !record->GetLevelByIndex(level).notificationsShown) {
        record->notificationsNumber += 1;
        record->GetLevelByIndex(level).notificationsShown = true;
        Player::SaveplayerData();
        NotificationsMenu* menu = _notificationMenu.get();
        if (menu && static_cast<std::size_t>(_currentlevel) < menu->view()->childCount())
            menu->view()->child(static_cast<std::size_t>(_currentlevel))->setActive(true);
    }
    NotificationsNumber::UpdateNotificationsNumber();
}

void NotificationSystem::CheckIfNotificationAvailable()
{
    PlayerData* record = holderRecord();
    if (!record || !record->levelEnded || record->retry) {
        setActive(notificationPopup, false);
        return;
    }
    if (NotificationPopup* popup = NotificationPopup::instance.get())
        popup->GenerateNotification(record->currentLevel - 1);
    // Cleared and saved even when nothing could be opened, so the same finished level does not
    // trigger this again on the next visit.
    record->levelEnded = false;
    Player::SaveplayerData();
}

void NotificationSystem::CloseNotificationGo()
{
    setActive(notificationPopup, false);
}

void NotificationSystem::DeleteData()
{
    SaveSystem::DeleteData();
}

void NotificationsMenu::onFirstFrame()
{
    // The list is static and outlives the menu, so levels from an earlier visit would otherwise
    // appear twice.
    levelsWithNotification.clear();
    if (PlayerData* record = holderRecord()) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(record->levels.size()); ++i) {
            if (record->levels[static_cast<std::size_t>(i)].notificationsShown)
                levelsWithNotification.push_back(i);
        }
    }
    const std::size_t entries = std::min(kMenuEntries, view()->childCount());
    setActive(noNotifications, levelsWithNotification.empty());
    // Hides the entries beyond the received ones, from the last down: with 10 entries and 3
    // received, children 9 to 3. Nothing is hidden when the list is at least as long as the
    // entries.
    for (std::size_t i = entries; i-- > levelsWithNotification.size();)
        view()->child(i)->setActive(false);
}

void NotificationMenuButton::onTapped()
{
    if (engine::View* menu = view()->parent())
        menu->setActive(false);
    const auto& received = NotificationsMenu::levelsWithNotification;
    // A number of 0 wraps to a huge position here, which is why the number itself is tested before
    // the position is used.
    const auto position = static_cast<std::size_t>(_number - 1);
    NotificationPopup* popup = NotificationPopup::instance.get();
    if (_number < 1 || position >= received.size() || !popup) {
        engine::Log::line("Notification entry " + std::to_string(_number) + " has no notification to show.");
        return;
    }
    popup->GenerateNotification(received[position]);
}

void NotificationsButton::OpenNotificationsMenu()
{
    AudioManager::PlaySoundNamed("In");
    setActive(notificationsMenu, true);
}

void NotificationsButton::CloseNotificationsMenu()
{
    AudioManager::PlaySoundNamed("Out");
    setActive(notificationsMenu, false);
}

void NotificationsNumber::onCreated()
{
    instance = this;
    UpdateNotificationsNumber();
}

// Does nothing until both the counter and a progress record exist, so it can be called at any
// time.
void NotificationsNumber::UpdateNotificationsNumber()
{
    NotificationsNumber* counter = instance.get();
    PlayerData* record = holderRecord();
    if (!counter || !record)
        return;
    if (auto* text = counter->view()->get<engine::Text>())
        text->text = std::to_string(record->notificationsNumber);
}

void NextNotificationPageButton::NextInstructionsPageFunction()
{
    if (NotificationPopup* popup = notificationPopup.get())
        popup->NextPage();
    AudioManager::PlaySoundNamed("In");
    engine::Log::line("Next notification Page!");
}

}
