#pragma once

#include "engine/core/view.hpp"
#include "engine/ui/text.hpp"

#include <string>

// Small view-building steps the scene builders and the folder's marks share.
namespace game::build {

// A child of `size` carrying an image of `sprite` (empty: no picture yet).
engine::View* image(engine::View* parent, const std::string& name, const std::string& sprite, engine::Vec2 size,
    engine::Vec2 position = {});

struct TextStyle {
    int fontSize = 40;
    const char* font = engine::Text::kBuiltinFont;
    engine::Color color {0.1f, 0.1f, 0.1f, 1.0f};
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
};

engine::View* text(engine::View* parent, const std::string& name, const std::string& content, const TextStyle& style,
    engine::Vec2 size = {}, engine::Vec2 position = {});

// Fills the parent's rect whatever its size.
void stretch(engine::View* view);

}
