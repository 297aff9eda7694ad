/*
 * Earned badges are worked out from the stars in the progress record when a view has its first
 * frame. The menu gives unearned badges the faded template's sprites, while the perfect-finish
 * announcement and its menu button both depend on every level having three stars. Dismissing the
 * announcement is saved, so it does not come up by itself again.
 */
#include "game/progress/badges.hpp"

#include "engine/ui/image.hpp"
#include "game/progress/holder.hpp"
#include "game/sound/audio_manager.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr std::size_t kLevelBadges = PlayerData::kLevelCount;
// After the levels' badges.
constexpr std::size_t kPerfectBadge = kLevelBadges;
constexpr int kFullStars = 3;

bool threeStars(const PlayerData& record, std::size_t position)
{
    // A level the record does not hold counts as unfinished, so a short record never earns the
    // perfect finish.
    return position < record.levels.size() && record.levels[position].StarsCollected == kFullStars;
}

bool everyLevelHasThreeStars()
{
    PlayerData* record = holderRecord();
    if (!record)
        return false;
    for (std::size_t i = 0; i < kLevelBadges; ++i) {
        if (!threeStars(*record, i))
            return false;
    }
    return true;
}

// The image of child `position` takes the sprite of the same child of `source`.
void copySprite(engine::View& target, const engine::View& source, std::size_t position)
{
    // The two views are matched by child position alone, so their children must be in the same
    // order.
    if (position >= target.childCount() || position >= source.childCount())
        return;
    auto* image = target.child(position)->get<engine::Image>();
    const auto* faded = source.child(position)->get<engine::Image>();
    if (image && faded)
        image->sprite = faded->sprite;
}

}

void BadgesButton::OpenBadgesMenu()
{
    AudioManager::PlaySoundNamed("In");
    if (engine::View* menu = _badgesMenu.get())
        menu->setActive(true);
}

void BadgesMenu::onFirstFrame()
{
    const engine::View* faded = _badgesFadedTemplate.get();
    PlayerData* record = holderRecord();
    if (!faded || !record)
        return;
    bool all = true;
    for (std::size_t i = 0; i < kLevelBadges; ++i) {
        if (threeStars(*record, i))
            continue;
        copySprite(*view(), *faded, i);
        all = false;
    }
    // A single level short of three stars is enough to fade the perfect-finish badge, the child
    // right after the levels' badges.
    if (!all)
        copySprite(*view(), *faded, kPerfectBadge);
}

void CloseBadgesMenuButton::CloseBadgesMenu()
{
    AudioManager::PlaySoundNamed("Out");
    if (engine::View* menu = view()->parent())
        menu->setActive(false);
}

void PerfectFinishBadge::onFirstFrame()
{
    PlayerData* record = holderRecord();
    // Stays hidden without a record; the pointer is tested first because the next condition reads
    // through it.
    view()->setActive(record && !record->perfectFinishBadgeShown && everyLevelHasThreeStars());
}

void PerfectFinishBadge::onTapped()
{
    view()->setActive(false);
    if (PlayerData* record = holderRecord()) {
        record->perfectFinishBadgeShown = true;
        Player::SaveplayerData();
    }
}

void PerfectFinishBadgeButton::onFirstFrame()
{
    // The flag starts true and is lowered here, so later taps follow the stars as they stood on
    // the first frame.
    if (!everyLevelHasThreeStars())
        allStarsAreCompleted = false;
}

void PerfectFinishBadgeButton::onTapped()
{
    if (!allStarsAreCompleted)
        return;
    if (engine::View* announcement = _perfectFinish.get())
        announcement->setActive(true);
}

}
