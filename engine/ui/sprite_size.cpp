/*
 * Finds the size of an SVG or PNG image from its text or bytes without drawing it. For an SVG it
 * isolates the root element's attributes, then tries width and height as whole pixels, then as
 * fractional ones, and last the viewBox. For a PNG it reads two fixed header fields. Text that
 * does not fit the expected form yields no size, and the views passed between the helpers point
 * into the caller's text, so nothing here outlives it.
 */
#include "engine/ui/sprite_size.hpp"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// Far beyond any drawing; larger numbers are a broken or hostile file.
constexpr float kMaxSide = 1 << 20;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The attributes of the first element, past the prolog, comments and
// declarations; empty when that element is not an svg one.
std::optional<std::string_view> rootSvgAttributes(std::string_view text)
{
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        std::string_view rest = text.substr(at);
        // The comment opener must be tested before "<!", which it also starts with; otherwise a
        // '>' inside the comment would end it early.
        std::string_view end = rest.starts_with("<!--") ? "-->"
            : rest.starts_with("<?")                    ? "?>"
            : rest.starts_with("<!")                    ? ">"
                                                        : "";
        // Neither prolog, comment nor declaration: this is the first element.
        if (end.empty())
            break;
        at = text.find(end, at + 2);
        if (at == std::string_view::npos)
            return std::nullopt;
        at += end.size();
    }
    if (at == std::string_view::npos || !text.substr(at).starts_with("<svg"))
        return std::nullopt;
    at += 4;
    const std::size_t close = text.find('>', at);
    // The name must end here, so "<svgfoo>" is refused. Having found a '>' at or after this
    // position also proves that text[at] exists.
    if (close == std::string_view::npos || (!isSpace(text[at]) && at != close && text[at] != '/'))
        return std::nullopt;
    std::string_view tag = text.substr(at, close - at);
    // A self-closing tag leaves its slash at the end, which is no attribute.
    if (tag.ends_with('/'))
        tag.remove_suffix(1);
    return tag;
}

// The value of an attribute of the element whose attributes are `tag`.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name)
{
    // Steps over whole name and value pairs instead of searching for the name, so "width" is not
    // found within "stroke-width" or inside another attribute's value.
    std::size_t at = 0;
    while (at < tag.size()) {
        while (at < tag.size() && isSpace(tag[at]))
            ++at;
        const std::size_t nameStart = at;
        while (at < tag.size() && tag[at] != '=' && !isSpace(tag[at]))
            ++at;
        const std::string_view found = tag.substr(nameStart, at - nameStart);
        while (at < tag.size() && isSpace(tag[at]))
            ++at;
        // A name without a value ends the search, even if the wanted attribute comes later.
        if (at >= tag.size() || tag[at] != '=')
            return std::nullopt;
        ++at;
        while (at < tag.size() && isSpace(tag[at]))
            ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\''))
            return std::nullopt;
        // The value runs to the same kind of quote, so the other kind may appear inside it.
        const char quote = tag[at++];
        const std::size_t end = tag.find(quote, at);
        if (end == std::string_view::npos)
            return std::nullopt;
        if (found == name)
            return tag.substr(at, end - at);
        at = end + 1;
    }
    return std::nullopt;
}

bool isSide(float value)
{
    // NaN fails both comparisons and infinity the second, so neither passes as a side.
    return value > 0.0f && value <= kMaxSide;
}

// A number from the start of `text`, and how many characters it took.
std::pair<float, std::size_t> leadingNumber(std::string_view text)
{
    // strtof needs a terminated string, which a string_view does not promise. A length of 0 tells
    // callers that no number was found.
    const std::string copy(text);
    char* rest = nullptr;
    const float value = std::strtof(copy.c_str(), &rest);
    return {value, static_cast<std::size_t>(rest - copy.c_str())};
}

std::string_view withoutPx(std::string_view value)
{
    if (value.ends_with("px"))
        value.remove_suffix(2);
    return value;
}

std::optional<float> wholePixels(std::string_view value)
{
    value = withoutPx(value);
    int pixels = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pixels);
    // The number must use up the whole value: "24" and "24px" pass, "24.5" and "100%" do not.
    if (error != std::errc() || end != value.data() + value.size() || !isSide(static_cast<float>(pixels)))
        return std::nullopt;
    return static_cast<float>(pixels);
}

// Also accepts fractions, so "24.5px" gives 24.5; a unit other than px is left over and refuses
// the value.
std::optional<float> pixels(std::string_view value)
{
    value = withoutPx(value);
    auto [number, length] = leadingNumber(value);
    if (length == 0 || length != value.size() || !isSide(number))
        return std::nullopt;
    return number;
}

// The size of "min-x min-y width height", the numbers apart by spaces or commas.
std::optional<Vec2> viewBoxSize(std::string_view box)
{
    float numbers[4];
    std::size_t at = 0;
    // The first two numbers must be present but do not affect the size: "0 0 24 32" gives 24 by
    // 32.
    for (float& number : numbers) {
        while (at < box.size() && (isSpace(box[at]) || box[at] == ','))
            ++at;
        auto [value, length] = leadingNumber(box.substr(at));
        if (length == 0)
            return std::nullopt;
        number = value;
        at += length;
    }
    if (!isSide(numbers[2]) || !isSide(numbers[3]))
        return std::nullopt;
    return Vec2 {numbers[2], numbers[3]};
}

// One reader must accept both sides: a width of "24" with a height of "12.5" fails as whole pixels
// and succeeds as fractional ones.
std::optional<Vec2> sizeOf(std::optional<std::string_view> width, std::optional<std::string_view> height,
    std::optional<float> (*side)(std::string_view))
{
    if (!width || !height)
        return std::nullopt;
    auto w = side(*width);
    auto h = side(*height);
    if (!w || !h)
        return std::nullopt;
    return Vec2 {*w, *h};
}

}

SvgSize declaredSvgSize(std::string_view svg)
{
    auto tag = rootSvgAttributes(svg);
    if (!tag)
        return {};
    auto width = attribute(*tag, "width");
    auto height = attribute(*tag, "height");
    // Whole pixels come first because the fractional reader would accept them too and report the
    // wrong kind.
    if (auto size = sizeOf(width, height, wholePixels))
        return {SvgSizeKind::WholePixels, *size};
    if (auto size = sizeOf(width, height, pixels))
        return {SvgSizeKind::FractionalPixels, *size};
    auto box = attribute(*tag, "viewBox");
    // Reached, for example, when width and height are missing or given as percentages.
    if (auto size = box ? viewBoxSize(*box) : std::nullopt)
        return {SvgSizeKind::ViewBox, *size};
    return {};
}

std::optional<Vec2> svgSize(std::string_view svg)
{
    const SvgSize declared = declaredSvgSize(svg);
    return declared.kind == SvgSizeKind::None ? std::nullopt : std::optional<Vec2>(declared.size);
}

std::optional<Vec2> pngSize(std::string_view png)
{
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), the chunk's length (4) and type (4), then width and height
    // (4 each), so the reads below stay in bounds.
    if (png.size() < 24 || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR")
        return std::nullopt;
    // PNG stores numbers with the highest byte first: 0, 0, 1, 0 is 256. The cast keeps bytes
    // above 127 from being extended as negative.
    auto big = [&png](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    const std::uint32_t width = big(16), height = big(20);
    if (width == 0 || height == 0)
        return std::nullopt;
    return Vec2 {static_cast<float>(width), static_cast<float>(height)};
}

}
