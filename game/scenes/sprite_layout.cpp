#include "game/scenes/sprite_layout.hpp"

#include "game/data/level_data.hpp"

#include <cassert>
#include <cstdlib>

namespace game {

namespace {

engine::Vec2 readPair(const JsonNode& node)
{
    auto values = node.elements();
    if (values.size() != 2)
        node.fail("expected [width, height]");
    return {static_cast<float>(values[0].number()), static_cast<float>(values[1].number())};
}

engine::Rect readRect(const JsonNode& node)
{
    auto values = node.elements();
    if (values.size() != 4)
        node.fail("expected [x, y, width, height]");
    return {static_cast<float>(values[0].number()), static_cast<float>(values[1].number()),
        static_cast<float>(values[2].number()), static_cast<float>(values[3].number())};
}

std::map<std::string, engine::Rect> readRects(const std::optional<JsonNode>& node)
{
    std::map<std::string, engine::Rect> rects;
    if (node) {
        for (const auto& [name, rect] : node->members())
            rects[name] = readRect(rect);
    }
    return rects;
}

// "#26324a" as a colour; the default when absent.
engine::Color readColor(const std::optional<JsonNode>& node, engine::Color fallback)
{
    if (!node)
        return fallback;
    std::string text = node->string();
    if (text.size() != 7 || text[0] != '#')
        node->fail("expected a colour \"#rrggbb\"");
    long value = std::strtol(text.c_str() + 1, nullptr, 16);
    return {((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f, 1.0f};
}

std::vector<std::string> readNames(const JsonNode& node)
{
    std::vector<std::string> names;
    for (const JsonNode& element : node.elements())
        names.push_back(element.name());
    return names;
}

std::map<std::string, LabelStyle> readStyles(const std::optional<JsonNode>& node)
{
    std::map<std::string, LabelStyle> styles;
    if (!node)
        return styles;
    for (const auto& [name, entry] : node->members()) {
        entry.onlyFields({"size", "font", "align", "color"});
        LabelStyle style;
        if (auto size = entry.find("size"))
            style.size = static_cast<float>(size->number());
        if (auto font = entry.find("font"))
            style.font = font->name();
        if (auto align = entry.find("align"))
            style.align = align->name();
        if (auto color = entry.find("color"))
            style.color = readColor(color, {});
        styles[name] = style;
    }
    return styles;
}

SpriteLayout readLayout(const JsonNode& entry, const std::filesystem::path& spritesDir)
{
    SpriteLayout layout;
    layout.size = readPair(entry.at("size"));
    if (auto sprite = entry.find("sprite"); sprite && !sprite->isNull())
        layout.sprite = spriteName(*sprite, spritesDir);
    layout.fields = readRects(entry.find("fields"));
    layout.labels = readRects(entry.find("labels"));
    layout.labelStyles = readStyles(entry.find("labelStyles"));
    if (auto children = entry.find("children"))
        layout.children = readNames(*children);
    if (auto rotation = entry.find("rotation"))
        layout.rotation = static_cast<float>(rotation->number());
    layout.textColor = readColor(entry.find("textColor"), layout.textColor);
    return layout;
}

}

engine::Vec2 SpriteLayout::centreOf(const engine::Rect& rect) const
{
    return {rect.x + rect.width / 2.0f - size.x / 2.0f, size.y / 2.0f - (rect.y + rect.height / 2.0f)};
}

const engine::Rect& SpriteLayout::field(const std::string& name) const
{
    auto it = fields.find(name);
    assert(it != fields.end() && "a field the art manifest does not have");
    return it->second;
}

const SpriteLayout& SpriteLayouts::at(const std::string& name) const
{
    auto it = layouts.find(name);
    assert(it != layouts.end() && "a sprite the art manifest does not have");
    return it->second;
}

LoadResult<SpriteLayouts> loadSpriteLayouts(const std::filesystem::path& assetsDir)
{
    try {
        JsonDocument document(assetsDir / "sprites", "layout.json");
        JsonNode root = document.root();
        SpriteLayouts result;
        result.backgrounds = readNames(root.at("backgrounds"));
        result.desks = readNames(root.at("desks"));
        for (const auto& [name, entry] : root.members()) {
            if (name == "backgrounds" || name == "desks" || name == "units")
                continue;
            result.layouts[name] = readLayout(entry, assetsDir / "sprites");
        }
        return result;
    } catch (const LoadFailure& failure) {
        return failure.error();
    }
}

}
