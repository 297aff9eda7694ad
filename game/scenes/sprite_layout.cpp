#include "game/scenes/sprite_layout.hpp"

#include <nlohmann/json.hpp>

#include <cassert>
#include <cstdlib>
#include <fstream>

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

std::map<std::string, engine::Rect> readRects(const std::optional<JsonNode>& node, const nlohmann::json& raw)
{
    std::map<std::string, engine::Rect> rects;
    if (!node)
        return rects;
    for (auto it = raw.begin(); it != raw.end(); ++it)
        rects[it.key()] = readRect(node->at(it.key()));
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

nlohmann::json parseManifest(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw LoadFailure({"layout.json", "", "the art manifest at " + file.string()});
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw LoadFailure({"layout.json", "", "a JSON object"});
    return document;
}

std::vector<std::string> readNames(const JsonNode& node)
{
    std::vector<std::string> names;
    for (const JsonNode& element : node.elements())
        names.push_back(element.name());
    return names;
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
        const nlohmann::json raw = parseManifest(assetsDir / "sprites" / "layout.json");
        JsonNode root(raw, "layout.json", "");
        SpriteLayouts result;
        result.backgrounds = readNames(root.at("backgrounds"));
        result.desks = readNames(root.at("desks"));
        for (auto it = raw.begin(); it != raw.end(); ++it) {
            if (!it->is_object())
                continue;
            JsonNode entry = root.at(it.key());
            SpriteLayout layout;
            if (auto sprite = entry.find("sprite"); sprite && !sprite->isNull())
                layout.sprite = sprite->string();
            layout.size = readPair(entry.at("size"));
            layout.fields = readRects(entry.find("fields"), (*it)["fields"]);
            if (it->contains("labels"))
                layout.labels = readRects(entry.find("labels"), (*it)["labels"]);
            layout.textColor = readColor(entry.find("textColor"), layout.textColor);
            result.layouts[it.key()] = std::move(layout);
        }
        return result;
    } catch (const LoadFailure& failure) {
        return failure.error();
    }
}

}
