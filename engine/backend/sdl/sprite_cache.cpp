/*
 * Resolves sprite names to files and keeps the textures made from them. entry() loads a name once
 * and remembers the outcome, so a name that failed is not tried again and a file added later is
 * not picked up. An SVG gathers one texture for each size asked of texture(), while a PNG gets its
 * single texture at load time. texture() stamps SVG sizes with the current frame number, and
 * endFrame() reads those stamps to choose what to destroy, so it belongs after the frame's
 * drawing. m_bytes is adjusted wherever a texture is added or evicted.
 */
#include "engine/backend/sdl/sprite_cache.hpp"

#include "engine/backend/sdl/texture_budget.hpp"
#include "engine/backend/sdl/texture_upload.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/sprite_size.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {

namespace {

// Beyond this a rasterised sprite is scaled up when drawn instead.
constexpr int kMaxRasterSide = 4096;
// A size not drawn for this many frames gives its texture back: an animated
// scale would otherwise keep every size it passed through.
constexpr std::uint64_t kKeepFrames = 120;
// The root element sits after at most a prolog and a few comments.
constexpr std::size_t kSvgHeadBytes = 64 * 1024;

SDL_Surface* loadSvg(const std::filesystem::path& path, int width, int height)
{
    // SDL_image's SVG loaders leave the stream open, so it is closed below whether or not the
    // drawing could be read.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return nullptr;
    // A width of 0 asks for the drawing at the size the loader itself gives it, which is how
    // load() learns a natural size that is not declared.
    SDL_Surface* surface = width > 0 ? IMG_LoadSizedSVG_RW(file, width, height) : IMG_LoadSVG_RW(file);
    SDL_RWclose(file);
    return surface;
}

// Only a size in whole pixels is taken as declared: the loader sizes any
// other its own way, and the pictures must stay as it draws them.
std::optional<Vec2> wholePixelSize(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string head(kSvgHeadBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // gcount() is what was really read: a shorter file would otherwise trail zero bytes, and one
    // that cannot be opened gives an empty text.
    head.resize(static_cast<std::size_t>(file.gcount()));
    const SvgSize declared = declaredSvgSize(head);
    return declared.kind == SvgSizeKind::WholePixels ? std::optional<Vec2>(declared.size) : std::nullopt;
}
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::uint32_t format, std::filesystem::path assets)
    : m_renderer(renderer)
    , m_format(format)
    , m_dir(std::move(assets) / "sprites")
{
}

// The renderer has to outlive the cache, because SDL destroys a renderer's textures along with it
// and these pointers would then dangle.
SpriteCache::~SpriteCache()
{
    for (auto& [name, entry] : m_entries) {
        for (auto& sized : entry.sizes)
            SDL_DestroyTexture(sized.texture.texture);
    }
}

void SpriteCache::fail(const std::string& name, const std::string& what)
{
    // insert() reports true just the first time, which keeps the log to one line per name. A name
    // put here by rasterise() also stops texture() for good, even for sizes already made.
    if (m_failed.insert(name).second)
        Log::line("Sprite \"" + name + "\": " + what + "; drawn as a magenta box.");
}

std::optional<SpriteCache::Entry> SpriteCache::load(const std::string& name)
{
    std::vector<std::filesystem::path> candidates;
    std::filesystem::path base = m_dir / name;
    // "hero" is tried as hero.svg and then hero.png. A name with any extension is taken literally,
    // so "icon.v2" gets nothing appended.
    if (base.has_extension())
        candidates.push_back(base);
    else
        candidates = {base.string() + ".svg", base.string() + ".png"};
    auto found = std::find_if(candidates.begin(), candidates.end(),
        [](auto& path) { std::error_code error; return std::filesystem::is_regular_file(path, error); });
    if (found == candidates.end()) {
        fail(name, "no file " + candidates.front().string() + (candidates.size() > 1 ? " or .png" : ""));
        return std::nullopt;
    }
    Entry entry;
    entry.path = *found;
    entry.svg = found->extension() == ".svg";
    // Decoding a drawing only to learn its size costs a whole rasterisation.
    if (auto declared = entry.svg ? wholePixelSize(entry.path) : std::nullopt) {
        // No texture is made yet: sizes stays empty until texture() is asked for one.
        entry.natural = *declared;
        return entry;
    }
    SDL_Surface* surface = entry.svg ? loadSvg(entry.path, 0, 0) : IMG_Load(entry.path.c_str());
    ++m_rasterisations;
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        fail(name, "cannot read " + entry.path.string() + ": " + (surface ? "empty image" : IMG_GetError()));
        // SDL_FreeSurface ignores null, so an unreadable file and an empty image can share this
        // path.
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    entry.natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (!entry.svg) {
        // A PNG has one size: its texture serves every size it is drawn at.
        auto texture = uploadTexture(m_renderer, surface, m_format);
        if (!texture) {
            fail(name, std::string("cannot make a texture: ") + SDL_GetError());
            SDL_FreeSurface(surface);
            return std::nullopt;
        }
        // The 0 x 0 size is never compared: texture() hands out a PNG's front element whatever
        // size is asked, and endFrame() passes over PNGs, so its lastFrame can stay 0.
        entry.sizes.push_back({0, 0, *texture});
        m_bytes += texture->bytes();
    }
    // For an SVG the surface has served just to learn the size; the textures come from rasterise()
    // at the sizes shown.
    SDL_FreeSurface(surface);
    return entry;
}

SpriteCache::Entry* SpriteCache::entry(const std::string& name)
{
    if (auto it = m_entries.find(name); it != m_entries.end())
        return &it->second;
    // Checked after m_entries, so a sprite that loaded but later failed to rasterise still reports
    // its natural size.
    if (m_failed.contains(name))
        return nullptr;
    auto loaded = load(name);
    if (!loaded)
        return nullptr;
    // Map nodes do not move, so the returned pointer stays good while other sprites are added.
    return &m_entries.emplace(name, std::move(*loaded)).first->second;
}

std::optional<Vec2> SpriteCache::naturalSize(const std::string& name)
{
    Entry* found = entry(name);
    return found ? std::optional<Vec2>(found->natural) : std::nullopt;
}

std::optional<SpriteCache::Texture> SpriteCache::rasterise(const std::string& name, const Entry& entry, int width, int height)
{
    // The SVG loader keeps the drawing's proportions, so a stretched sprite is
    // rasterised big enough on both axes and squeezed on one when drawn.
    float scale = std::max(width / entry.natural.x, height / entry.natural.y);
    // A 100 x 50 drawing asked for at 200 x 80 has scale max(2, 1.6) = 2 and is rasterised at 200
    // x 100, then squeezed in height.
    int w = std::clamp(static_cast<int>(std::lround(entry.natural.x * scale)), 1, kMaxRasterSide);
    int h = std::clamp(static_cast<int>(std::lround(entry.natural.y * scale)), 1, kMaxRasterSide);
    // A miss of one pixel is taken as rounding and the asked size is used. A 100 x 75 drawing
    // wanted at 66 x 50 scales to 67 x 50, and 66 x 50 is requested instead.
    if (std::abs(w - width) <= 1 && std::abs(h - height) <= 1) {
        w = std::clamp(width, 1, kMaxRasterSide);
        h = std::clamp(height, 1, kMaxRasterSide);
    }
    SDL_Surface* surface = loadSvg(entry.path, w, h);
    ++m_rasterisations;
    if (!surface) {
        fail(name, "cannot rasterise " + entry.path.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    auto texture = uploadTexture(m_renderer, surface, m_format);
    SDL_FreeSurface(surface);
    if (!texture)
        fail(name, std::string("cannot make a texture: ") + SDL_GetError());
    return texture;
}

const SpriteCache::Texture* SpriteCache::texture(const std::string& name, int width, int height)
{
    Entry* found = entry(name);
    if (!found || m_failed.contains(name))
        return nullptr;
    if (!found->svg)
        return &found->sizes.front().texture;
    for (auto& sized : found->sizes) {
        if (sized.width == width && sized.height == height) {
            // Without this stamp a size in constant use would look idle to endFrame() and be
            // rasterised again and again.
            sized.lastFrame = m_frame;
            return &sized.texture;
        }
    }
    auto made = rasterise(name, *found, width, height);
    if (!made)
        return nullptr;
    found->sizes.push_back({width, height, *made, m_frame});
    m_bytes += made->bytes();
    // This points into the vector, so it holds until another size of the same sprite is added or
    // endFrame() erases some.
    return &found->sizes.back().texture;
}

std::size_t SpriteCache::recountBytes() const
{
    std::size_t total = 0;
    for (const auto& [name, entry] : m_entries) {
        for (const Sized& sized : entry.sizes)
            total += sized.texture.bytes();
    }
    return total;
}

void SpriteCache::endFrame(std::size_t budget)
{
    std::vector<UnusedTexture> unused;
    for (const auto& [name, entry] : m_entries) {
        for (const Sized& sized : entry.sizes) {
            // What was drawn in this frame carries m_frame and is not offered for eviction. PNG
            // textures are not offered either, though their bytes count in m_bytes.
            if (entry.svg && sized.lastFrame < m_frame)
                unused.push_back({sized.lastFrame, sized.texture.bytes()});
        }
    }
    const std::uint64_t before = evictBefore(std::move(unused), m_bytes, budget, m_frame, kKeepFrames);
    // The number moves on after the cut-off is worked out, so the stamps above are compared with
    // the frame that has just ended.
    ++m_frame;
    for (auto& [name, entry] : m_entries) {
        // A PNG must keep its texture: texture() takes sizes.front() unchecked, and load() does
        // not run again for a known name.
        if (!entry.svg)
            continue;
        std::erase_if(entry.sizes, [this, before](const Sized& sized) {
            if (sized.lastFrame >= before)
                return false;
            SDL_DestroyTexture(sized.texture.texture);
            m_bytes -= sized.texture.bytes();
            return true;
        });
    }
}
}
