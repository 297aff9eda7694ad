#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "game/model/notification_asset.hpp"
#include "game/popups/master_popup.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class NotificationsMenu;

// A finished level's notification, shown on the world map: opened by itself
// after the level, or again from the notifications menu.
class NotificationPopup : public engine::Cloneable<NotificationPopup, MasterPopup> {
public:
    static inline engine::Ref<NotificationPopup> instance;

    // Entry n - 1 for level n; empty for a level without a notification.
    std::vector<std::shared_ptr<const NotificationAsset>> notificationAssets;
    engine::Ref<NotificationsMenu> _notificationMenu;
    std::int32_t _currentlevel = 0;

    void GenerateNotification(int currentlevel);
    using MasterPopup::GenerateStrings;
    // Also records the notification as received, the first time.
    void GenerateStrings() override;
    void AddToMasterNotificationsList(const std::vector<std::string>&) { }

protected:
    void onCreated() override;
    void onFirstFrame() override;

private:
    std::string_view kindName() const override { return "NotificationPopup"; }
};

// Opens the notification of a level just finished, unless a retry was asked for.
class NotificationSystem : public engine::Cloneable<NotificationSystem> {
public:
    engine::Ref<engine::View> notificationPopup;
    std::vector<std::int32_t> relatedLevels;

    void CheckIfNotificationAvailable();
    void CloseNotificationGo();
    // NOTE: deletes the progress without asking; no control is bound to it.
    void DeleteData();

protected:
    void onFirstFrame() override { CheckIfNotificationAvailable(); }
};

// The received notifications, listed in level order.
class NotificationsMenu : public engine::Cloneable<NotificationsMenu> {
public:
    static inline std::vector<std::int32_t> levelsWithNotification;

    engine::Ref<engine::View> noNotifications;

protected:
    void onFirstFrame() override;
};

// One entry of the notifications menu.
class NotificationMenuButton : public engine::Cloneable<NotificationMenuButton> {
public:
    // Position in the menu, from 1.
    std::int32_t _number = 0;

    bool receivesTaps() const override { return true; }

protected:
    void onTapped() override;
};

// The map's notifications button.
class NotificationsButton : public engine::Cloneable<NotificationsButton> {
public:
    engine::Ref<engine::View> notificationsMenu;

    void OpenNotificationsMenu();
    void CloseNotificationsMenu();
};

// The number of notifications received, beside the notifications button.
class NotificationsNumber : public engine::Cloneable<NotificationsNumber> {
public:
    static inline engine::Ref<NotificationsNumber> instance;

    static void UpdateNotificationsNumber();

protected:
    void onCreated() override;
};

// Turns the notification's pages; shown by the popup while a further page exists.
class NextNotificationPageButton : public engine::Cloneable<NextNotificationPageButton> {
public:
    engine::Ref<NotificationPopup> notificationPopup;

    void NextInstructionsPageFunction();

    bool receivesTaps() const override { return true; }

protected:
    void onCreated() override { view()->setActive(false); }
    void onTapped() override { NextInstructionsPageFunction(); }
};

}
