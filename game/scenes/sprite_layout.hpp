#pragma once

#include "engine/core/math.hpp"
#include "game/data/json_reader.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// How a printed label looks where the art asks for more than the default
// (a line of the label font at 0.8 of its rectangle's height, lower left).
struct LabelStyle {
    // In the sprite's units; 0 for the default.
    float size = 0;
    std::string font;
    // "lowerLeft", "middleLeft", "middleRight", "middleCenter" or "upperLeft".
    std::string align;
    // The view's text colour when absent.
    std::optional<engine::Color> color;
};

// Where the blank fields of a drawn document lie, from the art's manifest
// (sprites/layout.json): rectangles in the sprite's own units, origin at
// the top-left corner, y downwards.
struct SpriteLayout {
    std::string sprite;
    engine::Vec2 size;
    std::map<std::string, engine::Rect> fields;
    std::map<std::string, engine::Rect> labels;
    std::map<std::string, LabelStyle> labelStyles;
    // What is drawn fixed on the sprite that nothing may be laid over (a desk's props).
    std::map<std::string, engine::Rect> items;
    // The fields the game fills, in the order of the view's children.
    std::vector<std::string> children;
    // Degrees the drawing is turned by, clockwise as the art draws it (a photocopy's skew).
    float rotation = 0;
    engine::Color textColor {0.15f, 0.2f, 0.29f, 1.0f};

    // A field's rectangle as a child placement: centre relative to the
    // sprite's centre, y upwards.
    engine::Vec2 centreOf(const engine::Rect& rect) const;
    // NOTE: checked by the loader like SpriteLayouts::at; an unknown name
    // logs one line and gives an empty rectangle.
    const engine::Rect& field(const std::string& name) const;
};

struct SpriteLayouts {
    std::vector<std::string> backgrounds;
    std::vector<std::string> desks;
    std::map<std::string, SpriteLayout> layouts;

    // NOTE: the loader has checked what the scenes ask for (see ArtNeeds); a
    // name it does not know logs one line and gives an empty layout.
    const SpriteLayout& at(const std::string& name) const;
};

// What the scene builders read from the manifest: each entry by name with
// the fields they place, and how many backgrounds and desks the levels pick from.
struct ArtNeeds {
    std::size_t pictures = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> layouts;
};

// Reads sprites/layout.json and checks every entry: known keys only, sprites
// inside sprites/, sizes above 0 and at most the canvas, field rectangles on
// their sprite, colours "#rrggbb"; then that it has all that `needs` lists.
LoadResult<SpriteLayouts> loadSpriteLayouts(const std::filesystem::path& assetsDir, const ArtNeeds& needs);

}
