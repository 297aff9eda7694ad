/*
 * Turns the art manifest into SpriteLayouts, or into an error value when a check fails.
 * loadSpriteLayouts walks the root's members, sends the picture lists to readSprites and the other
 * entries to readLayout, and finally compares the result with what the scenes need. The read
 * helpers report bad input by failing on the JSON node concerned, and the resulting LoadFailure is
 * caught in that one function. After loading, the lookups at and field answer an unknown name with
 * a log line and an empty value instead of failing.
 */
#include "game/scenes/sprite_layout.hpp"

#include "engine/services/log.hpp"
#include "game/data/level_data.hpp"
#include "game/scenes/canvas.hpp"

#include <algorithm>

namespace game {

namespace {

// The longer canvas side bounds both width and height, so a sprite may be as wide as the canvas is
// high. It also caps label font sizes.
constexpr float kLargestSide = std::max(kCanvasSize.x, kCanvasSize.y);

engine::Vec2 readSize(const JsonNode& node)
{
    auto values = node.elements();
    if (values.size() != 2)
        node.fail("expected [width, height]");
    return {static_cast<float>(values[0].positiveUpTo(kLargestSide)),
        static_cast<float>(values[1].positiveUpTo(kLargestSide))};
}

// [x, y, width, height] of a rectangle that lies on a sprite of `size`.
engine::Rect readRect(const JsonNode& node, engine::Vec2 size)
{
    auto values = node.elements();
    if (values.size() != 4)
        node.fail("expected [x, y, width, height]");
    // The corner is read first because it limits the rest: on a sprite 600 wide, x 450 leaves at
    // most 150 for the width. A corner on the right or bottom edge leaves 0, which no positive
    // size can meet.
    const auto x = static_cast<float>(values[0].numberWithin(0, size.x));
    const auto y = static_cast<float>(values[1].numberWithin(0, size.y));
    const auto width = static_cast<float>(values[2].positiveUpTo(size.x - x));
    const auto height = static_cast<float>(values[3].positiveUpTo(size.y - y));
    return {x, y, width, height};
}

// An absent node gives an empty map, so the callers can pass the result of find directly.
std::map<std::string, engine::Rect> readRects(const std::optional<JsonNode>& node, engine::Vec2 size)
{
    std::map<std::string, engine::Rect> rects;
    if (node) {
        for (const auto& [name, rect] : node->members())
            rects[name] = readRect(rect, size);
    }
    return rects;
}

// A list longer than `count` is accepted and read whole; a shorter one fails.
std::vector<std::string> readSprites(const JsonNode& node, std::size_t count, const std::filesystem::path& spritesDir)
{
    std::vector<std::string> names;
    for (const JsonNode& element : node.elementsAtLeast(count, "sprites, one per picture the levels use"))
        names.push_back(spriteName(element, spritesDir));
    return names;
}

// Each accepted spelling maps to itself: the table serves to reject other words, and readStyles
// stores the word as text.
const std::vector<std::pair<std::string_view, std::string_view>> kAlignments {
    {"lowerLeft", "lowerLeft"},
    {"middleLeft", "middleLeft"},
    {"middleRight", "middleRight"},
    {"middleCenter", "middleCenter"},
    {"upperLeft", "upperLeft"},
};

// A key that is left out keeps the default of LabelStyle, so an entry may set just a colour, for
// instance.
std::map<std::string, LabelStyle> readStyles(const std::optional<JsonNode>& node)
{
    std::map<std::string, LabelStyle> styles;
    if (!node)
        return styles;
    for (const auto& [name, entry] : node->members()) {
        entry.onlyFields({"size", "font", "align", "color"});
        LabelStyle style;
        if (auto size = entry.find("size"))
            style.size = static_cast<float>(size->positiveUpTo(kLargestSide));
        if (auto font = entry.find("font"))
            style.font = font->name();
        if (auto align = entry.find("align"))
            style.align = std::string(align->enumeration(kAlignments));
        // The manifest gives three colour channels; alpha is fixed at 1, so labels are opaque.
        if (auto color = entry.find("color")) {
            const auto [red, green, blue] = color->colour();
            style.color = engine::Color {red, green, blue, 1.0f};
        }
        styles[name] = style;
    }
    return styles;
}

// The fields in the order of the view's children: each must be a field.
std::vector<std::string> readChildren(const JsonNode& node, const SpriteLayout& layout)
{
    // The check looks in layout.fields, so the fields must have been read before this is called.
    // The order of the array is kept.
    std::vector<std::string> children;
    for (const JsonNode& child : node.elements()) {
        if (!layout.fields.contains(child.name()))
            child.fail("expected the name of one of the entry's fields, got " + child.text());
        children.push_back(child.name());
    }
    return children;
}

SpriteLayout readLayout(const JsonNode& entry, const std::filesystem::path& spritesDir)
{
    entry.onlyFields(
        {"sprite", "size", "fields", "labels", "labelStyles", "items", "children", "rotation", "textColor"});
    SpriteLayout layout;
    // A missing sprite and an explicit null mean the same: the name stays empty.
    if (auto sprite = entry.find("sprite"); sprite && !sprite->isNull())
        layout.sprite = spriteName(*sprite, spritesDir);
    // The size comes before the rectangles, which are checked against it. With the size still
    // unset, the readers would have no room to accept a rectangle in.
    layout.size = readSize(entry.at("size"));
    layout.fields = readRects(entry.find("fields"), layout.size);
    layout.labels = readRects(entry.find("labels"), layout.size);
    layout.labelStyles = readStyles(entry.find("labelStyles"));
    layout.items = readRects(entry.find("items"), layout.size);
    // Must follow the reading of the fields, or every child name would be refused as unknown.
    if (auto children = entry.find("children"))
        layout.children = readChildren(*children, layout);
    if (auto rotation = entry.find("rotation"))
        layout.rotation = static_cast<float>(rotation->numberWithin(-360, 360));
    if (auto colour = entry.find("textColor")) {
        const auto [red, green, blue] = colour->colour();
        layout.textColor = {red, green, blue, 1.0f};
    }
    return layout;
}

// Runs on the finished result, as an entry can stand anywhere in the manifest. A missing entry is
// reported on the root, a missing field on the entry that lacks it.
void checkNeeds(const JsonNode& root, const SpriteLayouts& art, const ArtNeeds& needs)
{
    for (const auto& [name, fields] : needs.layouts) {
        auto layout = art.layouts.find(name);
        if (layout == art.layouts.end())
            root.fail("expected the entry " + name + ", which the scenes draw");
        for (const std::string& field : fields) {
            if (!layout->second.fields.contains(field))
                root.at(name).fail("expected the field " + field + " among the fields, which the scenes fill");
        }
    }
}

}

// Moves the origin from the top-left corner to the centre and flips y. On a 600 by 800 sprite, the
// rectangle {30, 40, 200, 100} has its centre at (130, 90) from the corner, which becomes (-170,
// 310).
engine::Vec2 SpriteLayout::centreOf(const engine::Rect& rect) const
{
    return {rect.x + rect.width / 2.0f - size.x / 2.0f, size.y / 2.0f - (rect.y + rect.height / 2.0f)};
}

const engine::Rect& SpriteLayout::field(const std::string& name) const
{
    // Static because a reference to it is returned, which must stay valid after the call.
    static const engine::Rect kNone {};
    auto it = fields.find(name);
    if (it != fields.end())
        return it->second;
    engine::Log::line("The art of " + sprite + " has no field " + name + ".");
    return kNone;
}

const SpriteLayout& SpriteLayouts::at(const std::string& name) const
{
    static const SpriteLayout kNone {};
    auto it = layouts.find(name);
    if (it != layouts.end())
        return it->second;
    engine::Log::line("The art manifest has no entry " + name + ".");
    return kNone;
}

LoadResult<SpriteLayouts> loadSpriteLayouts(const std::filesystem::path& assetsDir, const ArtNeeds& needs)
{
    try {
        const std::filesystem::path spritesDir = assetsDir / "sprites";
        JsonDocument document(spritesDir, "layout.json");
        JsonNode root = document.root();
        SpriteLayouts result;
        for (const auto& [name, entry] : root.members()) {
            // The value is read as a string to check its type and is then dropped; without this
            // branch it would be taken for a sprite entry.
            if (name == "units")
                entry.string();
            else if (name == "backgrounds")
                result.backgrounds = readSprites(entry, needs.pictures, spritesDir);
            else if (name == "desks")
                result.desks = readSprites(entry, needs.pictures, spritesDir);
            else
                result.layouts[name] = readLayout(entry, spritesDir);
        }
        // The loop sees just the keys that are present, so the two lists are asked for here by
        // name.
        root.at("backgrounds");
        root.at("desks");
        checkNeeds(root, result, needs);
        return result;
    } catch (const LoadFailure& failure) {
        // Load failures end here as a returned error; exceptions of other types pass on to the
        // caller.
        return failure.error();
    }
}

}
