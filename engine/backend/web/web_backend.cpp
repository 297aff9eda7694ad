/*
 * Draws the app's views on a browser canvas: each render walks the view tree into a list of draw
 * calls in output pixels, and plays that list to the page only when it differs from the one last
 * shown or the page asks for it. Texts are laid out here with the browser's own measurements and
 * kept rasterised on the page under an id until they go undrawn for a while. Fonts and sprites are
 * indexed at construction, but a sprite is loaded when first shown. Input arrives through exported
 * functions and waits in a queue for pollEvents.
 */
#include "engine/backend/web/web_backend.hpp"

#include "engine/core/app.hpp"
#include "engine/core/view.hpp"
#include "engine/services/data_dir.hpp"
#include "engine/services/files.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/sprite_size.hpp"
#include "engine/ui/text.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// The exported C functions take no backend, so they find it here; null before one is built and
// after it is destroyed.
WebBackend* s_current = nullptr;

constexpr const char* kBarColor = "rgb(0,0,0)";
constexpr const char* kCanvasColor = "rgb(48,48,52)";
constexpr Color kMissingSpriteColor {1.0f, 0.0f, 1.0f, 1.0f};
constexpr const char* kFallbackFamily = "sans-serif";
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kMaxPixelSize = 1000;
constexpr int kSpriteReady = 1;
constexpr int kSpriteFailed = 2;

// clang-format off
EM_JS(void, js_start, (const char* selector), { Module.webBackend.start(UTF8ToString(selector)); });
EM_JS(int, js_loading, (), { return Module.webBackend.loading(); });
EM_JS(void, js_load_font, (const char* family, const char* path), {
    Module.webBackend.loadFont(UTF8ToString(family), UTF8ToString(path));
});
EM_JS(void, js_load_sprite, (int id, const char* path, int svg), {
    Module.webBackend.loadSprite(id, UTF8ToString(path), !!svg);
});
EM_JS(int, js_sprite_state, (int id), { return Module.webBackend.spriteState(id); });
EM_JS(int, js_take_redraw, (), { return Module.webBackend.takeRedraw(); });
EM_JS(void, js_fit_canvas, (int* size), {
    const fitted = Module.webBackend.fitCanvas();
    HEAP32[size >> 2] = fitted[0];
    HEAP32[(size >> 2) + 1] = fitted[1];
});
EM_JS(void, js_begin_frame, (int x, int y, int w, int h, const char* bar, const char* fill), {
    Module.webBackend.beginFrame(x, y, w, h, UTF8ToString(bar), UTF8ToString(fill));
});
EM_JS(void, js_end_frame, (), { Module.webBackend.endFrame(); });
EM_JS(void, js_push_clip, (double a, double b, double c, double d, double e, double f), {
    Module.webBackend.pushClip(a, b, c, d, e, f);
});
EM_JS(void, js_pop_clip, (), { Module.webBackend.popClip(); });
EM_JS(void, js_fill_quad, (double a, double b, double c, double d, double e, double f,
    double r, double g, double bl, double alpha), {
    Module.webBackend.fillQuad(a, b, c, d, e, f, r, g, bl, alpha);
});
EM_JS(void, js_draw_sprite, (int id, int width, int height, double share,
    double a, double b, double c, double d, double e, double f, double r, double g, double bl, double alpha), {
    Module.webBackend.drawSprite(id, width, height, share, a, b, c, d, e, f, r, g, bl, alpha);
});
// The length goes along because a run is a view into a longer text and need not end in a null.
EM_JS(int, js_measure, (const char* family, int px, const char* text, int length), {
    return Module.webBackend.measure(UTF8ToString(family), px, UTF8ToString(text, length));
});
EM_JS(void, js_line_metrics, (const char* family, int px, int* out), {
    const m = Module.webBackend.lineMetrics(UTF8ToString(family), px);
    HEAP32[out >> 2] = m[0];
    HEAP32[(out >> 2) + 1] = m[1];
});
// The lines come as one newline-joined string and `lefts` holds one pixel offset for each, so no
// line may contain a newline itself.
EM_JS(void, js_set_text, (int id, const char* family, int px, int ascent, int width, int height, double step,
    const char* lines, const int* lefts, int count, double r, double g, double b, double a), {
    const texts = UTF8ToString(lines).split('\n');
    const offsets = [];
    for (let i = 0; i < count; i++)
        offsets.push(HEAP32[(lefts >> 2) + i]);
    Module.webBackend.setText(id, UTF8ToString(family), px, ascent, width, height, step, texts, offsets, r, g, b, a);
});
EM_JS(void, js_drop_text, (int id), { Module.webBackend.dropText(id); });
EM_JS(void, js_persist, (), { Module.webStorage.persist(); });
EM_JS(void, js_draw_text, (int id, double a, double b, double c, double d, double e, double f), {
    Module.webBackend.drawText(id, a, b, c, d, e, f);
});
// clang-format on

// The unit square (x right, y down) mapped onto a rect of a view's space.
Affine unitTo(const Affine& toPixels, Rect rect)
{
    // The view's y runs up and the square's down, so the origin goes to the rect's top left corner
    // and the height is negated.
    Affine quad = toPixels * Affine {rect.width, 0.0f, 0.0f, -rect.height, rect.x, rect.y + rect.height};
    // Upright quads land on whole pixels, so that a sprite rasterised at its shown size is copied 1:1.
    if (quad.b == 0.0f && quad.c == 0.0f) {
        const float left = std::round(quad.tx), top = std::round(quad.ty);
        // Both edges are rounded and the size is what lies between, so that rects sharing an edge
        // still meet: left 10.4 and width 20.3 become left 10, right 31, width 21.
        quad.a = std::round(quad.tx + quad.a) - left;
        quad.d = std::round(quad.ty + quad.d) - top;
        quad.tx = left;
        quad.ty = top;
    }
    return quad;
}

Vec2 axisScales(const Affine& transform)
{
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

std::array<float, 6> quadOf(const Affine& m)
{
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Measures runs of text in a family at a pixel size, as the browser draws them.
MeasureText measureAt(const char* family, int size)
{
    // The family's pointer is kept, not its characters, so the string must outlive the returned
    // function.
    return [family, size](
               std::string_view run) { return js_measure(family, size, run.data(), static_cast<int>(run.size())); };
}

std::array<int, 2> lineMetrics(const char* family, int size)
{
    std::array<int, 2> ascentAndDescent {0, 0};
    js_line_metrics(family, size, ascentAndDescent.data());
    return ascentAndDescent;
}

// Sprites are stored and looked up through this, so "ui/star" and "ui/star.png" name the same one;
// only the last extension goes.
std::string withoutExtension(std::string_view name)
{
    std::filesystem::path path(name);
    return path.has_extension() ? path.replace_extension().string() : std::string(name);
}

}

extern "C" {

// The page's `kind` indexes kTypes: 0 is Down, 1 Move, 2 Up and 3 Cancel, and the order must match
// on both sides. Other kinds are dropped, as is input without a backend.
EMSCRIPTEN_KEEPALIVE void web_backend_pointer(int kind, int pointerId, double x, double y)
{
    static constexpr PointerEvent::Type kTypes[] {PointerEvent::Type::Down, PointerEvent::Type::Move,
        PointerEvent::Type::Up, PointerEvent::Type::Cancel};
    if (WebBackend* backend = WebBackend::current(); backend && kind >= 0 && kind < 4)
        backend->queuePointer(kTypes[kind], pointerId, {static_cast<float>(x), static_cast<float>(y)});
}

EMSCRIPTEN_KEEPALIVE void web_backend_wheel(double notches, double x, double y)
{
    if (WebBackend* backend = WebBackend::current())
        backend->queueWheel(static_cast<float>(notches), {static_cast<float>(x), static_cast<float>(y)});
}

EMSCRIPTEN_KEEPALIVE const float* web_backend_mix(int frames)
{
    static float s_silence[2 * 16384] = {};
    WebBackend* backend = WebBackend::current();
    if (!backend || frames <= 0)
        return s_silence;
    // mix belongs to the web device alone, so this relies on audio() returning one.
    return static_cast<WebAudioDevice&>(backend->audio()).mix(static_cast<std::size_t>(frames));
}

}

WebBackend::WebBackend(const Options& options)
    : m_assets(options.assets)
    , m_canvas(options.canvas)
    , m_audio(options.assets)
{
    assert(!s_current && "one web backend at a time");
    s_current = this;
    js_start(options.element.c_str());
    // The data directory lives in memory: each change is stored in IndexedDB.
    DataDir::setChangeListener([] { js_persist(); });
    loadFonts();
    indexSprites();
    fit();
}

WebBackend::~WebBackend()
{
    DataDir::setChangeListener({});
    s_current = nullptr;
}

WebBackend* WebBackend::current()
{
    return s_current;
}

bool WebBackend::loading() const
{
    return js_loading() > 0;
}

void WebBackend::loadFonts()
{
    const std::filesystem::path table = m_assets / "data" / "fonts.json";
    const FileContent file = Files::readRegular(table, Files::kMaxDataFileBytes);
    if (!file.ok()) {
        Log::line("Font table " + table.string() + ": " + file.failure + "; texts use the browser's font.");
        return;
    }
    // One try surrounds the whole table: a malformed entry ends the loading there, and the fonts
    // registered before it stay usable.
    try {
        auto json = nlohmann::json::parse(file.bytes);
        for (auto& [name, entry] : json.at("fonts").items()) {
            const std::filesystem::path relative = entry.at("file").get<std::string>();
            const std::filesystem::path fontFile = m_assets / "fonts" / relative;
            // Only a file of the font folder: the table never points the page elsewhere.
            if (!Files::isFileWithin(m_assets / "fonts", relative)) {
                Log::line(
                    "Font \"" + name + "\": no file " + fontFile.string() + " in fonts/; using the built-in font.");
                continue;
            }
            m_fontFamilies[name] = name;
            js_load_font(name.c_str(), fontFile.c_str());
        }
    } catch (const nlohmann::json::exception& error) {
        Log::line("Font table " + table.string() + ": " + error.what());
    }
}

void WebBackend::indexSprites()
{
    const std::filesystem::path root = m_assets / "sprites";
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        const bool svg = path.extension() == ".svg";
        if (!it->is_regular_file() || (!svg && path.extension() != ".png"))
            continue;
        // The name is the path below sprites/ with forward slashes and no extension:
        // sprites/ui/star.svg becomes "ui/star".
        std::string name = withoutExtension(std::filesystem::relative(path, root).generic_string());
        // An SVG wins over a PNG of the same name whichever the walk meets first: a later PNG is
        // skipped here and a later SVG overwrites the entry.
        if (m_sprites.contains(name) && !svg)
            continue;
        const FileContent file = Files::readRegular(path, Files::kMaxDataFileBytes);
        const std::string_view bytes(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        std::optional<Vec2> natural = !file.ok() ? std::nullopt : svg ? svgSize(bytes) : pngSize(bytes);
        if (!natural) {
            Log::line("Sprite \"" + name + "\": cannot read the size of " + path.string() + "; drawn as a magenta box.");
            continue;
        }
        m_sprites[name] = {static_cast<int>(m_sprites.size()), *natural, path, svg};
    }
}

WebBackend::Sprite* WebBackend::sprite(const std::string& name)
{
    auto it = m_sprites.find(withoutExtension(name));
    return it == m_sprites.end() ? nullptr : &it->second;
}

std::optional<Vec2> WebBackend::spriteSize(const std::string& name)
{
    const Sprite* found = sprite(name);
    return found ? std::optional<Vec2>(found->natural) : std::nullopt;
}

// Tries the named font, then the built-in one, then the browser's sans-serif; an empty name starts
// at the built-in font. The fallback is static because a reference to it is returned.
const std::string& WebBackend::family(const std::string& font) const
{
    static const std::string kFallback = kFallbackFamily;
    if (auto it = m_fontFamilies.find(font.empty() ? Text::kBuiltinFont : font); it != m_fontFamilies.end())
        return it->second;
    auto builtin = m_fontFamilies.find(Text::kBuiltinFont);
    return builtin == m_fontFamilies.end() ? kFallback : builtin->second;
}

void WebBackend::fit()
{
    int size[2] = {1, 1};
    js_fit_canvas(size);
    m_letterbox = Letterbox::fit(m_canvas, {static_cast<float>(size[0]), static_cast<float>(size[1])});
}

// The position is converted on arrival, so it uses the letterbox in force then, even if the canvas
// is resized before the event is polled.
void WebBackend::queuePointer(PointerEvent::Type type, int pointerId, Vec2 pixel)
{
    m_pending.push_back({type, pointerId, m_letterbox.toCanvas(pixel)});
}

void WebBackend::queueWheel(float notches, Vec2 pixel)
{
    m_pending.push_back({PointerEvent::Type::Wheel, 0, m_letterbox.toCanvas(pixel), notches});
}

// Appends to `events` and empties the queue, so each event is handed out once, in the order it
// came. The refit comes last, for the events still to arrive.
bool WebBackend::pollEvents(std::vector<PointerEvent>& events)
{
    events.insert(events.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
    fit();
    return true;
}

void WebBackend::render(const App& app)
{
    fit();
    const Rect canvas = m_letterbox.pixelRect();
    const int left = static_cast<int>(std::lround(canvas.x)), top = static_cast<int>(std::lround(canvas.y));
    m_next.canvas = {left, top, static_cast<int>(std::lround(canvas.x + canvas.width)) - left,
        static_cast<int>(std::lround(canvas.y + canvas.height)) - top};
    m_next.calls.clear();
    m_fitGroups.clear();
    for (View* root : app.roots())
        addView(*root);
    // The page asks again after anything that may have lost or stretched the picture.
    const bool redraw = js_take_redraw() != 0;
    // Comparing the lists spares the page a repaint when nothing moved; a text whose content
    // changed differs through its version.
    if (redraw || m_next != m_shown) {
        play(m_next);
        std::swap(m_next, m_shown);
        ++m_framesDrawn;
    }
    dropOldTexts();
    ++m_frame;
}

void WebBackend::play(const Frame& frame) const
{
    const auto& [x, y, width, height] = frame.canvas;
    js_begin_frame(x, y, width, height, kBarColor, kCanvasColor);
    for (const DrawCall& call : frame.calls) {
        const auto& [a, b, c, d, e, f] = call.quad;
        const Color& tint = call.color;
        switch (call.kind) {
        case DrawCall::Kind::Fill: js_fill_quad(a, b, c, d, e, f, tint.r, tint.g, tint.b, tint.a); break;
        case DrawCall::Kind::Sprite:
            js_draw_sprite(
                call.id, call.width, call.height, call.share, a, b, c, d, e, f, tint.r, tint.g, tint.b, tint.a);
            break;
        case DrawCall::Kind::Text: js_draw_text(call.id, a, b, c, d, e, f); break;
        case DrawCall::Kind::PushClip: js_push_clip(a, b, c, d, e, f); break;
        case DrawCall::Kind::PopClip: js_pop_clip(); break;
        }
    }
    js_end_frame();
}

// Adds the view's image, then its text, then its children, so that later calls paint over earlier
// ones. An inactive view, or one about to be destroyed, takes its whole subtree out.
void WebBackend::addView(const View& view)
{
    if (!view.activeInHierarchy() || view.isPendingDestroy())
        return;
    const Affine toPixels = m_letterbox.affine() * view.localToWorld();
    const Rect rect = view.localRect();
    if (view.get<Image>())
        addImage(view, toPixels, rect);
    if (view.get<Text>())
        addText(view, toPixels, rect);
    // The clip starts after the view's own image and text, so it cuts the children only. The push
    // and the pop must stay paired, with no return between them.
    const bool clips = view.get<ScrollView>() != nullptr;
    if (clips)
        m_next.calls.push_back({.kind = DrawCall::Kind::PushClip, .quad = quadOf(unitTo(toPixels, rect))});
    for (auto& child : view.children())
        addView(*child);
    if (clips)
        m_next.calls.push_back({.kind = DrawCall::Kind::PopClip});
}

void WebBackend::addImage(const View& view, const Affine& toPixels, Rect rect)
{
    const Image& image = *view.get<Image>();
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // The fill cuts the width from the left edge: an amount of 0.25 on a rect 200 wide shows the
    // first 50.
    const std::array<float, 6> shown = quadOf(unitTo(toPixels, {rect.x, rect.y, rect.width * fill, rect.height}));
    if (image.sprite.empty()) {
        m_next.calls.push_back({.kind = DrawCall::Kind::Fill, .quad = shown, .color = image.color});
        return;
    }
    const Vec2 scales = axisScales(toPixels);
    const int width = static_cast<int>(std::lround(scales.x * rect.width));
    const int height = static_cast<int>(std::lround(scales.y * rect.height));
    // Returns before the load below, so a sprite without area is not even requested.
    if (width <= 0 || height <= 0 || fill <= 0.0f)
        return;
    Sprite* found = sprite(image.sprite);
    if (found && !found->requested) {
        // The browser decodes a sprite the first time it is shown; until then it is left out.
        js_load_sprite(found->id, found->path.c_str(), found->svg ? 1 : 0);
        found->requested = true;
    }
    // While a sprite loads no call is added; once it is ready the list differs from the shown one,
    // which brings the repaint by itself.
    const int state = found ? js_sprite_state(found->id) : kSpriteFailed;
    if (state == kSpriteFailed)
        m_next.calls.push_back({.kind = DrawCall::Kind::Fill, .quad = shown, .color = kMissingSpriteColor});
    else if (state == kSpriteReady)
        m_next.calls.push_back({.kind = DrawCall::Kind::Sprite,
            .id = found->id,
            .width = width,
            .height = height,
            .share = fill,
            .quad = shown,
            .color = image.color});
}

// The key holds what the layout depends on, with sizes in output pixels and the family already
// resolved, so that a resized canvas yields a new key and a fresh block. Empty when there is no
// text or the view is scaled to nothing.
std::optional<TextKey> WebBackend::keyFor(const Text& text, const Affine& toPixels, Rect rect) const
{
    const Vec2 scales = axisScales(toPixels);
    if (scales.x <= 0.0f || scales.y <= 0.0f || text.text.empty())
        return std::nullopt;
    auto pixels = [&scales](int fontSize) {
        // A font size of 20 at a vertical scale of 1.5 gives 30; a size that rounds to 0 becomes
        // 1.
        return std::clamp(static_cast<int>(std::lround(fontSize * scales.y)), 1, kMaxPixelSize);
    };
    return TextKey {text.text, family(text.shownFont()), pixels(text.shownFontSize()),
        text.shownMinFontSize() > 0 ? pixels(text.shownMinFontSize()) : 0,
        static_cast<int>(std::lround(scales.x * rect.width)), static_cast<int>(std::lround(scales.y * rect.height)),
        text.alignment, text.lineSpacing, text.wrap, text.overflowVertically};
}

void WebBackend::addText(const View& view, const Affine& toPixels, Rect rect)
{
    const Text& text = *view.get<Text>();
    const std::optional<TextKey> key = keyFor(text, toPixels, rect);
    if (!key)
        return;
    // The ceiling comes from the text's fit group, so that its texts can share one size; 0 sets no
    // limit.
    const int ceiling = m_fitGroups.of(view, text, m_shrunkAlone);
    const TextEntry* block = textBlock(textEntry(text, *key), ceiling);
    if (!block)
        return;
    // The block is tight around the lines; the alignment places it in the rect.
    const Vec2 scales = axisScales(toPixels);
    const Vec2 size {block->width / scales.x, block->height / scales.y};
    // Alignments count along rows of three: 5 is column 2, row 1, so the block sits at the right
    // edge, halfway down. In a rect 200 wide, a block 120 wide then starts 80 in.
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    const float left = rect.x + column * (rect.width - size.x) / 2.0f;
    const float top = rect.y + rect.height - row * (rect.height - size.y) / 2.0f;
    m_next.calls.push_back({.kind = DrawCall::Kind::Text,
        .id = block->jsId,
        .version = block->version,
        .quad = quadOf(unitTo(toPixels, {left, top - size.y, size.x, size.y}))});
}

// The size the text would shrink to with no ceiling, empty when it keeps its own. `toWorld` has to
// be the view's own transform as addView uses it, or the two would give different keys and keep
// resetting the entry they share.
std::optional<int> WebBackend::shrunkAlone(const View& view, const Text& text, const Affine& toWorld)
{
    const std::optional<TextKey> key = keyFor(text, m_letterbox.affine() * toWorld, view.localRect());
    if (!key)
        return std::nullopt;
    TextEntry& entry = textEntry(text, *key);
    if (!entry.alone) {
        const std::optional<TextFit> fitted = layOut(entry.key, 0);
        entry.alone = fitted ? fitted->pixelSize : entry.key.pixelSize;
    }
    return *entry.alone < entry.key.pixelSize ? entry.alone : std::nullopt;
}

WebBackend::TextEntry& WebBackend::textEntry(const Text& text, const TextKey& key)
{
    const Handle handle = text.handle();
    // The generation fills the upper 32 bits and the index the lower, so a text whose handle has
    // the same index but another generation gets an entry of its own.
    auto [it, fresh] = m_texts.try_emplace((static_cast<std::uint64_t>(handle.generation) << 32) | handle.index);
    TextEntry& entry = it->second;
    entry.lastFrame = m_frame;
    if (fresh)
        entry.jsId = m_nextTextId++;
    // A changed key or colour voids both results. The id stays, so the new block replaces the old
    // one on the page; colour counts because the block is made in it.
    if (fresh || !(entry.key == key) || !(entry.color == text.color)) {
        entry.key = key;
        entry.color = text.color;
        entry.madeUnder.reset();
        entry.alone.reset();
    }
    return entry;
}

const WebBackend::TextEntry* WebBackend::textBlock(TextEntry& entry, int ceiling)
{
    // An empty madeUnder equals no number, not even 0, so a fresh or reset entry is made on its
    // first use.
    if (entry.madeUnder != ceiling) {
        ++entry.version;
        rasterise(entry, ceiling);
        // Recorded even when nothing came out, so a text that shows nothing is not laid out again
        // in each frame.
        entry.madeUnder = ceiling;
    }
    return entry.width > 0 && entry.height > 0 ? &entry : nullptr;
}

std::optional<TextFit> WebBackend::layOut(const TextKey& key, int ceiling) const
{
    const char* familyName = key.font.c_str();
    auto faceAt = [familyName](int size) -> std::optional<FontFace> {
        const auto [ascent, descent] = lineMetrics(familyName, size);
        return FontFace {measureAt(familyName, size), static_cast<float>(ascent + descent), ascent + descent};
    };
    return fitText({key.text, key.width, key.height, key.wrap, key.overflow, key.lineSpacing,
                       underCeiling(key.pixelSize, ceiling), key.minPixelSize},
        faceAt);
}

void WebBackend::rasterise(TextEntry& entry, int ceiling)
{
    const TextKey& key = entry.key;
    const char* familyName = key.font.c_str();
    std::optional<TextFit> fitted = layOut(key, ceiling);
    // Zeroed first, so that both early returns leave an entry which textBlock reports as showing
    // nothing.
    entry.width = 0;
    entry.height = 0;
    if (!fitted || fitted->lines.empty()) {
        js_drop_text(entry.jsId);
        return;
    }
    const auto measure = measureAt(familyName, fitted->pixelSize);
    std::vector<int> widths;
    for (const std::string& line : fitted->lines)
        widths.push_back(measure(line));
    entry.width = *std::max_element(widths.begin(), widths.end());
    // The step counts between lines only: 3 lines with a step of 30 and a line height of 28 take 2
    // * 30 + 28 = 88. The check above rules out 0 lines, where the subtraction would wrap.
    entry.height = static_cast<int>(std::lround((fitted->lines.size() - 1) * fitted->step)) + fitted->lineHeight;
    if (entry.width <= 0 || entry.height <= 0) {
        js_drop_text(entry.jsId);
        return;
    }
    const int column = static_cast<int>(key.alignment) % 3;
    std::vector<int> lefts;
    std::string joined;
    for (std::size_t i = 0; i < fitted->lines.size(); ++i) {
        // The slack is shared out by column: a line of 60 in a block of 100 starts at 0, 20 or 40.
        lefts.push_back(column * (entry.width - widths[i]) / 2);
        joined += (i ? "\n" : "") + fitted->lines[i];
    }
    js_set_text(entry.jsId, familyName, fitted->pixelSize, lineMetrics(familyName, fitted->pixelSize)[0], entry.width,
        entry.height, fitted->step, joined.c_str(), lefts.data(), static_cast<int>(lefts.size()), entry.color.r,
        entry.color.g, entry.color.b, entry.color.a);
}

void WebBackend::dropOldTexts()
{
    std::erase_if(m_texts, [this](auto& entry) {
        // Frames are counted by render: a text last met in frame 10 stays through frame 130 and
        // goes in frame 131, together with its block on the page.
        if (entry.second.lastFrame + kKeepFrames >= m_frame)
            return false;
        js_drop_text(entry.second.jsId);
        return true;
    });
}

}
