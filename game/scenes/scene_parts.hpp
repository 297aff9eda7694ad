#pragma once

#include "engine/core/scene.hpp"
#include "engine/core/view.hpp"
#include "game/scenes/game_content.hpp"
#include "game/ui/view_building.hpp"

#include <memory>
#include <string>

// What the builders of the three scenes share.
namespace game::build {

// Templates that views kept across scenes refer to, so they must outlive
// every scene: the one-shot sound player.
struct LastingTemplates {
    std::unique_ptr<engine::View> soundPlayer;

    LastingTemplates();
};

inline constexpr engine::Color kInk {0.15f, 0.2f, 0.29f, 1.0f};
inline constexpr engine::Color kPaper {1.0f, 0.99f, 0.96f, 1.0f};

// The holders that last the whole run. Every scene brings them, so any scene
// can be the first; later copies remove themselves.
void addLastingHolders(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting);
engine::View* addCanvas(engine::Scene& scene);
engine::View* addMuteButton(engine::View* parent, engine::Vec2 position);
// A button image that calls `operation` of `target` when tapped.
template<typename T>
engine::View* button(engine::View* parent, const std::string& name, const std::string& sprite, engine::Vec2 size,
    engine::Vec2 position, T* target, void (T::*operation)());
// A caption in the game's bold face across a button or a panel.
engine::View* caption(engine::View* parent, const std::string& name, const std::string& content, int fontSize,
    engine::Vec2 size, engine::Vec2 position = {}, engine::Color color = kPaper);

void buildTitleScene(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting);
// The world map over the desk of scene 1, with its menus and popups.
void addWorldMap(engine::Scene& scene, const GameContent& content);
void buildRecapScene(engine::Scene& scene, const GameContent& content, const LastingTemplates& lasting);

}

#include "engine/ui/button.hpp"

template<typename T>
engine::View* game::build::button(engine::View* parent, const std::string& name, const std::string& sprite,
    engine::Vec2 size, engine::Vec2 position, T* target, void (T::*operation)())
{
    engine::View* view = image(parent, name, sprite, size, position);
    view->add<engine::Button>()->bind(target, operation);
    return view;
}
