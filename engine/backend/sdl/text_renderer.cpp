/*
 * Draws each text as one block into a texture and caches it under the text's handle. entry() finds
 * the slot and resets it when anything that affects the picture has changed; block() then
 * rasterises if the slot is empty or was made under another ceiling. Layout goes through fit(),
 * which lets fitText() try fonts at the sizes it wants, and opened fonts stay open until the
 * destructor. Lookups stamp the slot with the frame number, by which endFrame() later evicts.
 */
#include "engine/backend/sdl/text_renderer.hpp"

#include "engine/backend/sdl/texture_budget.hpp"
#include "engine/backend/sdl/texture_upload.hpp"
#include "engine/services/files.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/text_layout.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A text not drawn for this many frames gives its texture back.
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kMaxPixelSize = 1000;

// The generation fills the upper half, so a handle that reuses an index under a new generation
// gets a slot of its own. Index 5 of generation 2 becomes (2 << 32) | 5.
std::uint64_t keyOf(const Text& text)
{
    Handle handle = text.handle();
    return (static_cast<std::uint64_t>(handle.generation) << 32) | handle.index;
}

int widthOf(TTF_Font* face, std::string_view run)
{
    int width = 0, height = 0;
    // SDL_ttf wants a zero-terminated string, which a string_view does not promise.
    std::string text(run);
    TTF_SizeUTF8(face, text.c_str(), &width, &height);
    return width;
}

// The text's colour, opaque: its alpha is applied when the block is drawn.
Rgba inkOf(const Text& text)
{
    Rgba ink = toRgba(text.color);
    ink.a = 255;
    return ink;
}

// How many halves of the free width go to the left of a line: 0 is flush left, 1 centred, 2 flush
// right.
int column(TextAlignment alignment)
{
    return static_cast<int>(alignment) % 3;
}

}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::uint32_t format, const std::filesystem::path& assets)
    : m_renderer(renderer)
    , m_format(format)
    , m_fontDir(assets / "fonts")
{
    loadTable(assets);
}

// Has to run while the renderer and SDL_ttf are still up, since both own what these handles point
// to.
TextRenderer::~TextRenderer()
{
    for (auto& [key, cached] : m_blocks)
        SDL_DestroyTexture(cached.block.texture);
    for (auto& [key, font] : m_fonts)
        TTF_CloseFont(font);
}

void TextRenderer::loadTable(const std::filesystem::path& assets)
{
    std::filesystem::path path = assets / "data" / "fonts.json";
    const FileContent file = Files::readRegular(path, Files::kMaxDataFileBytes);
    if (!file.ok()) {
        Log::line("Font table " + path.string() + ": " + file.failure + "; texts are not drawn.");
        return;
    }
    try {
        // An exception ends the reading at the faulty entry; fonts already put in m_table stay
        // usable.
        auto json = nlohmann::json::parse(file.bytes);
        for (auto& [name, entry] : json.at("fonts").items()) {
            const std::string fontFile = entry.at("file").get<std::string>();
            // A plain name in the font folder, never a path out of it.
            if (fontFile.find('/') == std::string::npos && fontFile != ".." && fontFile != ".")
                m_table[name] = m_fontDir / fontFile;
        }
    } catch (const nlohmann::json::exception& error) {
        Log::line("Font table " + path.string() + ": " + error.what());
    }
}

void TextRenderer::fontFailed(const std::string& name, const std::string& what)
{
    // Recorded by name alone, so a font is logged once however many sizes are asked for.
    if (!m_failedFonts.insert(name).second)
        return;
    bool builtin = name == Text::kBuiltinFont;
    Log::line("Font \"" + name + "\": " + what
        + (builtin ? "; texts are not drawn." : std::string("; using the built-in font ") + Text::kBuiltinFont + "."));
}

TTF_Font* TextRenderer::open(const std::string& name, int pixelSize)
{
    // A font is opened at a fixed size here, so each pair of name and size has its own handle.
    auto key = std::make_pair(name, pixelSize);
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;
    // A failure at one size stops further sizes from being opened, while those already in m_fonts
    // are still found above.
    if (m_failedFonts.contains(name))
        return nullptr;
    auto entry = m_table.find(name);
    if (entry == m_table.end()) {
        fontFailed(name, "not in the font table");
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(entry->second.c_str(), pixelSize);
    if (!font) {
        fontFailed(name, "cannot open " + entry->second.string() + ": " + TTF_GetError());
        return nullptr;
    }
    m_fonts[key] = font;
    return font;
}

TTF_Font* TextRenderer::font(const std::string& name, int pixelSize)
{
    // The conditional yields a temporary string, which the reference keeps alive to the end of the
    // function.
    const std::string& wanted = name.empty() ? std::string(Text::kBuiltinFont) : name;
    if (TTF_Font* found = open(wanted, pixelSize))
        return found;
    // When the built-in font was the one wanted, this second try finds it in m_failedFonts and
    // returns null at once.
    return open(Text::kBuiltinFont, pixelSize);
}

int TextRenderer::pixelSize(int fontSize, Frame frame)
{
    // A font size of 24 at a pixel scale of 1.5 gives 36. The lower bound keeps tiny scales from
    // rounding to 0.
    return std::clamp(static_cast<int>(std::lround(fontSize * frame.pixelScale)), 1, kMaxPixelSize);
}

const std::string& TextRenderer::drawnFont(const Text& text)
{
    const std::string& shown = text.shownFont();
    // Comparing addresses tells whether shownFont() gave back the text's own font, in which case
    // the glyph check is skipped. A substitute is used only if it covers the whole text.
    if (&shown == &text.font || covers(shown, text.text))
        return shown;
    return text.font;
}

int TextRenderer::minPixelSize(const Text& text, Frame frame)
{
    // 0 has to be kept apart, because pixelSize() would raise it to 1 and make it look like a real
    // minimum.
    return text.shownMinFontSize() > 0 ? pixelSize(text.shownMinFontSize(), frame) : 0;
}

TextRenderer::Key TextRenderer::keyFor(const Text& text, Frame frame)
{
    return {{text.text, drawnFont(text), pixelSize(text.shownFontSize(), frame), minPixelSize(text, frame), frame.width,
                frame.height, text.alignment, text.lineSpacing, text.wrap, text.overflowVertically},
        inkOf(text)};
}

// Must compare the same fields that keyFor() fills: one left out here would keep an outdated block
// on screen. The numbers come first, and drawnFont(), which may look up each character, comes
// last.
bool TextRenderer::matches(const Cached& cached, const Text& text, Frame frame)
{
    const Key& key = cached.key;
    return key.pixelSize == pixelSize(text.shownFontSize(), frame) && key.minPixelSize == minPixelSize(text, frame)
        && key.width == frame.width && key.height == frame.height && key.alignment == text.alignment
        && key.lineSpacing == text.lineSpacing && key.wrap == text.wrap && key.overflow == text.overflowVertically
        && key.ink == inkOf(text) && key.text == text.text && key.font == drawnFont(text);
}

TextRenderer::Cached& TextRenderer::entry(const Text& text, Frame frame)
{
    auto [it, fresh] = m_blocks.try_emplace(keyOf(text));
    Cached& cached = it->second;
    // Both block() and shrunkAlone() pass through here, so merely measuring a text also keeps its
    // slot from eviction.
    cached.lastFrame = m_frame;
    if (fresh || !matches(cached, text, frame)) {
        SDL_DestroyTexture(cached.block.texture);
        m_bytes -= cached.block.bytes();
        cached.key = keyFor(text, frame);
        // An empty madeUnder equals no ceiling, which makes the next block() rasterise.
        cached.madeUnder.reset();
        cached.block = {};
        cached.alone.reset();
    }
    return cached;
}

const TextRenderer::Block* TextRenderer::block(const Text& text, Frame frame, int ceiling)
{
    Cached& cached = entry(text, frame);
    // The ceiling is not part of the key, so an unchanged text is drawn again when its ceiling
    // moves.
    if (cached.madeUnder != ceiling) {
        SDL_DestroyTexture(cached.block.texture);
        m_bytes -= cached.block.bytes();
        cached.block = rasterise(cached.key, ceiling);
        m_bytes += cached.block.bytes();
        // Set even when no texture came out, so an empty or failed text is not attempted again
        // each frame.
        cached.madeUnder = ceiling;
    }
    return cached.block.texture ? &cached.block : nullptr;
}

std::optional<int> TextRenderer::shrunkAlone(const Text& text, Frame frame)
{
    Cached& cached = entry(text, frame);
    if (!cached.alone) {
        std::optional<TextFit> fitted = fit(cached.key, 0);
        // If no layout was possible the asked size is stored, which reads as not shrunk and saves
        // measuring again until the key changes.
        cached.alone = fitted ? fitted->pixelSize : cached.key.pixelSize;
    }
    // With 36 asked, a text that fits at 30 gives 30, and one that fits at 36 gives nothing.
    return *cached.alone < cached.key.pixelSize ? cached.alone : std::nullopt;
}

std::optional<TextFit> TextRenderer::fit(const Key& key, int ceiling)
{
    const std::string& name = key.font;
    auto faceAt = [this, &name](int size) -> std::optional<FontFace> {
        TTF_Font* face = font(name, size);
        if (!face)
            return std::nullopt;
        // The face is captured as a bare pointer, which holds because fonts are not closed before
        // the destructor.
        return FontFace {[face](std::string_view run) { return widthOf(face, run); },
            static_cast<float>(TTF_FontLineSkip(face)), TTF_FontHeight(face)};
    };
    return fitText({key.text, key.width, key.height, key.wrap, key.overflow, key.lineSpacing,
                       underCeiling(key.pixelSize, ceiling), key.minPixelSize},
        faceAt);
}

// Works outside the cache: each call lays the text out anew and does not stamp its slot.
std::optional<TextFit> TextRenderer::fit(const Text& text, Frame frame, int ceiling)
{
    return fit(keyFor(text, frame), ceiling);
}

TextRenderer::Block TextRenderer::rasterise(const Key& key, int ceiling)
{
    if (key.text.empty())
        return {};
    std::optional<TextFit> fitted = fit(key, ceiling);
    if (!fitted || fitted->lines.empty())
        return {};
    // Opened at the fitted size, which may be smaller than the key's, so that the widths below
    // match the layout.
    TTF_Font* face = font(key.font, fitted->pixelSize);
    if (!face)
        return {};
    ++m_rasterisations;
    const std::vector<std::string>& lines = fitted->lines;
    const float step = fitted->step;
    const int lineHeight = fitted->lineHeight;
    std::vector<int> widths;
    int width = 0;
    for (auto& line : lines) {
        widths.push_back(widthOf(face, line));
        width = std::max(width, widths.back());
    }
    // The last line takes its full height instead of a step: 3 lines with step 30 and line height
    // 36 need 2 * 30 + 36 = 96 pixels.
    int height = static_cast<int>(std::lround((lines.size() - 1) * step)) + lineHeight;
    if (width <= 0 || height <= 0)
        return {};

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return {};
    // Transparent ink, so that blending the glyphs in keeps the colour pure.
    const SDL_Color ink {key.ink.r, key.ink.g, key.ink.b, 255};
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, ink.r, ink.g, ink.b, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // SDL_ttf makes no surface for an empty string; the row is still left blank because
        // positions follow from i.
        if (lines[i].empty())
            continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, lines[i].c_str(), ink);
        if (!rendered)
            continue;
        // In a block 200 wide, a line of 120 starts at 0, 40 or 80 for columns 0, 1 and 2.
        int x = column(key.alignment) * (width - widths[i]) / 2;
        // Each row is rounded from i * step, so fractions do not pile up: a step of 30.4 puts rows
        // at 0, 30, 61 and 91.
        SDL_Rect at {x, static_cast<int>(std::lround(i * step)), rendered->w, rendered->h};
        SDL_BlitSurface(rendered, nullptr, surface, &at);
        SDL_FreeSurface(rendered);
    }
    auto block = uploadTexture(m_renderer, surface, m_format);
    SDL_FreeSurface(surface);
    return block.value_or(Block {});
}

bool TextRenderer::covers(const std::string& name, std::string_view text)
{
    // The size does not matter for which glyphs exist. font() may fall back to the built-in font,
    // and the answer is then about that one.
    TTF_Font* face = font(name, 16);
    if (!face)
        return false;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and the mask keeps its payload bits: C3 A9 has length 2,
        // C3 & 1F is 3, and (3 << 6) | 29 is E9. The loop below also stops at the end of a text
        // cut within a character.
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        Uint32 code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        // Line breaks split the text before any glyph is drawn.
        if (code != '\n' && !TTF_GlyphIsProvided32(face, code))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::size_t TextRenderer::recountBytes() const
{
    std::size_t total = 0;
    for (const auto& [key, cached] : m_blocks)
        total += cached.block.bytes();
    return total;
}

void TextRenderer::endFrame(std::size_t budget)
{
    std::vector<UnusedTexture> unused;
    for (const auto& [key, cached] : m_blocks) {
        // Blocks looked up in this frame carry m_frame and are left out, so they survive even when
        // the cache is over budget.
        if (cached.lastFrame < m_frame)
            unused.push_back({cached.lastFrame, cached.block.bytes()});
    }
    const std::uint64_t before = evictBefore(std::move(unused), m_bytes, budget, m_frame, kKeepFrames);
    ++m_frame;
    // The whole slot goes, with its key and the size measured alone, so a text shown again later
    // is laid out from scratch.
    std::erase_if(m_blocks, [this, before](auto& entry) {
        if (entry.second.lastFrame >= before)
            return false;
        SDL_DestroyTexture(entry.second.block.texture);
        m_bytes -= entry.second.block.bytes();
        return true;
    });
}
}
