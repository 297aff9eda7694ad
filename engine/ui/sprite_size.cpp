#include "engine/ui/sprite_size.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// The value of an attribute of the root <svg> element.
std::optional<std::string_view> attribute(std::string_view svg, std::string_view name)
{
    const std::size_t root = svg.find("<svg");
    if (root == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = svg.find('>', root);
    std::string_view tag = svg.substr(root, end == std::string_view::npos ? std::string_view::npos : end - root);
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t equals = at + name.size();
        if (!wordStart || equals >= tag.size() || tag[equals] != '=' || equals + 1 >= tag.size())
            continue;
        const char quote = tag[equals + 1];
        if (quote != '"' && quote != '\'')
            continue;
        const std::size_t close = tag.find(quote, equals + 2);
        if (close == std::string_view::npos)
            return std::nullopt;
        return tag.substr(equals + 2, close - equals - 2);
    }
    return std::nullopt;
}

// A length in pixels: a plain number or one in px; percentages and other units give nothing.
std::optional<float> pixels(std::string_view text)
{
    const std::string copy(text);
    char* rest = nullptr;
    const float value = std::strtof(copy.c_str(), &rest);
    const std::string_view unit(rest);
    if (rest == copy.c_str() || (!unit.empty() && unit != "px") || !(value > 0.0f))
        return std::nullopt;
    return value;
}

std::optional<Vec2> viewBoxSize(std::string_view box)
{
    float numbers[4];
    const std::string copy(box);
    const char* at = copy.c_str();
    for (float& number : numbers) {
        while (*at == ' ' || *at == ',')
            ++at;
        char* next = nullptr;
        number = std::strtof(at, &next);
        if (next == at)
            return std::nullopt;
        at = next;
    }
    if (!(numbers[2] > 0.0f) || !(numbers[3] > 0.0f))
        return std::nullopt;
    return Vec2 {numbers[2], numbers[3]};
}

}

std::optional<Vec2> svgSize(std::string_view svg)
{
    auto width = attribute(svg, "width");
    auto height = attribute(svg, "height");
    if (width && height) {
        auto w = pixels(*width);
        auto h = pixels(*height);
        if (w && h)
            return Vec2 {*w, *h};
    }
    auto box = attribute(svg, "viewBox");
    return box ? viewBoxSize(*box) : std::nullopt;
}

std::optional<Vec2> pngSize(std::string_view png)
{
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (png.size() < 24 || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR")
        return std::nullopt;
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
