#pragma once

#include "engine/core/view.hpp"
#include "engine/ui/text.hpp"

#include <string>

// Small view-building steps the scene builders and the folder's marks share.
namespace game::build {

struct ImageStyle {
    engine::Color color;
    bool tapBlocking = true;
};

// An image that taps go through, to what lies under it.
inline constexpr ImageStyle kLetsTapsThrough {engine::Color {}, false};

// A child of `size` carrying an image of `sprite` (empty: no picture yet).
engine::View* image(engine::View* parent, const std::string& name, const std::string& sprite, engine::Vec2 size,
    engine::Vec2 position = {}, const ImageStyle& style = {});

struct TextStyle {
    int fontSize = 40;
    const char* font = engine::Text::kBuiltinFont;
    engine::Color color {0.1f, 0.1f, 0.1f, 1.0f};
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
    // The size the text may shrink to where it does not fit; 0: it does not shrink.
    int minFontSize = 0;
};

engine::View* text(engine::View* parent, const std::string& name, const std::string& content, const TextStyle& style,
    engine::Vec2 size = {}, engine::Vec2 position = {});

// Fills the parent's rect whatever its size.
void stretch(engine::View* view);

}
