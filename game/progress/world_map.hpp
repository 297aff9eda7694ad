#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/progress/player_data.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A level button on the world map: a tap removes the map and starts the level.
class Map : public engine::Cloneable<Map> {
public:
    std::uint32_t _level = 1;
    bool interractable = true;

    bool receivesTaps() const override { return true; }

protected:
    void onTapped() override;
};

// Greys a level button out while its level is locked.
class CheckLevel : public engine::Cloneable<CheckLevel> {
public:
    std::string levelIconsNotAvailable;
    engine::Ref<engine::View> currentLevelText;
    std::int32_t currentLevelIndex = 0;

    void CheckLevelAvailability(int index);

protected:
    void onFirstFrame() override { CheckLevelAvailability(currentLevelIndex); }
};

// After the recap's retry, restarts the saved level at once instead of showing the map.
class RetryCallback : public engine::Cloneable<RetryCallback> {
protected:
    void onFirstFrame() override;

private:
    std::optional<PlayerData> playerData;
};

// The world map's scroll content: the view it sits on.
class SliderDyn : public engine::Cloneable<SliderDyn> {
protected:
    void onFirstFrame() override;

private:
    engine::Ref<engine::ScrollView> scrollRect;
};

// Scrolls the map, once it is the scroll content, to the furthest level open,
// so the next office to play is on screen when the map shows.
class MapFocus : public engine::Cloneable<MapFocus> {
protected:
    void onFirstFrame() override;
};

// The map's frame (its scroll view, corner buttons and menus) leaves with the
// map, so that none of it shows or takes taps over the desk.
class MapFrame : public engine::Cloneable<MapFrame> {
public:
    engine::Ref<engine::View> map;

protected:
    void onUpdate() override;
};

}
