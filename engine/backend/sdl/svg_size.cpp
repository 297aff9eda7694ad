/*
 * Finds the pixel size an SVG declares by scanning its text, with neither an XML parser nor a
 * rasteriser. The path overload reads the head of the file and passes it to the text overload,
 * which locates the root element, cuts out its attributes and parses width and height. Each step
 * answers with an empty result when it meets something it does not expect, so a size comes back
 * only if both sides were understood.
 */
#include "engine/backend/sdl/svg_size.hpp"

#include <charconv>
#include <fstream>
#include <string>

namespace engine {

namespace {

// The root element sits after at most a prolog and a few comments.
constexpr std::size_t kHeadBytes = 64 * 1024;
// 1048576 lies below 2^24, so an accepted side converts to float without rounding.
constexpr int kMaxSide = 1 << 20;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of an attribute of the element whose attributes are `tag`.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name)
{
    // Each pass consumes one name="value" pair and compares the whole name, so stroke-width is not
    // taken for width. Anything malformed ends the search, since the positions after it could not
    // be relied on.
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
        if (at >= tag.size() || tag[at] != '=')
            return std::nullopt;
        ++at;
        while (at < tag.size() && isSpace(tag[at]))
            ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\''))
            return std::nullopt;
        // The value runs to the same kind of quote that opened it, so it may contain the other
        // kind.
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

std::optional<int> wholePixels(std::string_view value)
{
    if (value.ends_with("px"))
        value.remove_suffix(2);
    int pixels = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pixels);
    // The number must fill the whole value: "300" and "300px" give 300, while "300.5", "50%" and
    // "300 px" leave characters over and are refused. Values too large for int come back as an
    // error.
    if (error != std::errc() || end != value.data() + value.size() || pixels <= 0 || pixels > kMaxSide)
        return std::nullopt;
    return pixels;
}

// The attributes of the first element, past the prolog, comments and
// declarations; empty when that element is not an svg one.
std::optional<std::string_view> rootSvgAttributes(std::string_view text)
{
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        std::string_view rest = text.substr(at);
        std::string_view end = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>"
            : rest.starts_with("<!")                      ? ">"
                                                          : "";
        // No end marker means that an ordinary element starts here, and the scan stops at it
        // whatever its name.
        if (end.empty())
            break;
        at = text.find(end, at + 2);
        if (at == std::string_view::npos)
            return std::nullopt;
        at += end.size();
    }
    // npos is tested first because substr() throws on a position past the end.
    if (at == std::string_view::npos || !text.substr(at).starts_with("<svg"))
        return std::nullopt;
    at += 4;
    const std::size_t close = text.find('>', at);
    // The character after "<svg" must end the name, so "<svgfoo" is refused. A tag whose '>' is
    // not in the text gives no size either.
    if (close == std::string_view::npos || (!isSpace(text[at]) && at != close && text[at] != '/'))
        return std::nullopt;
    return text.substr(at, close - at);
}

}

std::optional<Vec2> declaredSvgSize(std::string_view text)
{
    auto attributes = rootSvgAttributes(text);
    if (!attributes)
        return std::nullopt;
    std::string_view tag = *attributes;
    // The slash of a self-closing root is not part of an attribute.
    if (tag.ends_with('/'))
        tag.remove_suffix(1);
    auto width = attribute(tag, "width");
    auto height = attribute(tag, "height");
    auto w = width ? wholePixels(*width) : std::nullopt;
    auto h = height ? wholePixels(*height) : std::nullopt;
    if (!w || !h)
        return std::nullopt;
    return Vec2 {static_cast<float>(*w), static_cast<float>(*h)};
}

std::optional<Vec2> declaredSvgSize(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cuts the buffer to the bytes read; a missing file becomes an empty text and so declares no
    // size.
    head.resize(static_cast<std::size_t>(file.gcount()));
    return declaredSvgSize(std::string_view(head));
}

}
