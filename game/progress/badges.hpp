#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

namespace game {

// Opens the badges menu.
class BadgesButton : public engine::Cloneable<BadgesButton> {
public:
    engine::Ref<engine::View> _badgesMenu;

    void OpenBadgesMenu();
};

// One badge per level, in colour for three stars and faded otherwise, then
// the perfect-finish badge, faded until every level has three stars.
class BadgesMenu : public engine::Cloneable<BadgesMenu> {
public:
    engine::Ref<engine::View> _badgesFadedTemplate;

protected:
    void onFirstFrame() override;
};

class CloseBadgesMenuButton : public engine::Cloneable<CloseBadgesMenuButton> {
public:
    void CloseBadgesMenu();
};

// The announcement of three stars on every level, shown by itself until it is tapped once.
class PerfectFinishBadge : public engine::Cloneable<PerfectFinishBadge> {
public:
    bool receivesTaps() const override { return true; }
    bool mayHideOnFirstFrame() const override { return true; }

protected:
    void onFirstFrame() override;
    void onTapped() override;
};

// The menu's perfect-finish badge: shows the announcement again once it is earned.
class PerfectFinishBadgeButton : public engine::Cloneable<PerfectFinishBadgeButton> {
public:
    engine::Ref<engine::View> _perfectFinish;
    bool allStarsAreCompleted = true;

    bool receivesTaps() const override { return true; }

protected:
    void onFirstFrame() override;
    void onTapped() override;
};

}
