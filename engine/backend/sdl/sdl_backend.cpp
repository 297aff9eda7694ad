/*
 * Runs the app's window or offscreen surface: SDL input becomes pointer events in canvas
 * coordinates, and the view trees become a list of draw commands in output pixels. Both directions
 * go through one letterbox, refitted to the output size at each poll, render and prepare.
 * Rendering walks the views, asks the sprite and text caches for textures at their shown size, and
 * presents only when the list differs from the one on screen. Prepare takes the same walk ahead of
 * time to fill the caches. Setup must succeed before anything else is called, as the caches, audio
 * and renderer are made there.
 */
#include "engine/backend/sdl/sdl_backend.hpp"

#include "engine/backend/sdl/draw_list.hpp"
#include "engine/backend/sdl/quad.hpp"
#include "engine/backend/sdl/sdl_audio_device.hpp"
#include "engine/backend/sdl/sprite_cache.hpp"
#include "engine/backend/sdl/text_renderer.hpp"
#include "engine/backend/sdl/texture_upload.hpp"
#include "engine/core/app.hpp"
#include "engine/core/component.hpp"
#include "engine/core/view.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

// The mouse has this id to itself; finger ids start at 1.
constexpr int kMousePointer = 0;
// About 60 frames a second, used when no vsync sets the pace.
constexpr Uint64 kFrameMilliseconds = 16;
constexpr Rgba kBarColor {0, 0, 0, 255};
constexpr Rgba kCanvasColor {48, 48, 52, 255};
constexpr Color kMissingSpriteColor {1.0f, 0.0f, 1.0f, 1.0f};
// What the caches may hold of what the frame did not draw, in screens: the
// pictures of the screens just left, not every one seen; fewer texts, which
// are quick to rasterise again.
constexpr double kSpriteScreens = 2.0;
constexpr double kTextScreens = 0.25;
// Freed pixels past this go back to the system at once, not kept by the allocator.
constexpr std::size_t kTrimBytes = 1 << 20;

// SDL falls back to an invisible video driver when there is no display,
// unless one was asked for by name.
bool hasDisplay()
{
    // SDL has no current driver until video has started, so this may be called only after SDL_Init
    // succeeded.
    std::string driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// Rounds the edges rather than the size, so boxes that share an edge leave no gap or overlap. A
// rect from 0.4 to 10.8 becomes 0 to 11, 11 pixels wide, and a neighbour starting at 10.8 starts
// at 11.
PixelBox snapped(Rect rect)
{
    int left = static_cast<int>(std::lround(rect.x));
    int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.width)) - left,
        static_cast<int>(std::lround(rect.y + rect.height)) - top};
}

// The common part of two boxes; empty when they do not meet.
std::optional<PixelBox> intersection(const PixelBox& a, const PixelBox& b)
{
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    // Boxes that only touch have nothing in common: 0 to 10 and 10 to 20 give left and right both
    // 10.
    if (right <= left || bottom <= top)
        return std::nullopt;
    return PixelBox {left, top, right - left, bottom - top};
}

// The output pixels a view's rect covers, as an upright box.
PixelBox pixelBounds(const Affine& toPixels, Rect local)
{
    std::array<Vec2, 4> corners {toPixels.apply({local.x, local.y}),
        toPixels.apply({local.x + local.width, local.y}), toPixels.apply({local.x, local.y + local.height}),
        toPixels.apply({local.x + local.width, local.y + local.height})};
    // All four corners are compared because a rotation can make any of them the outermost; a
    // turned rect gets a box larger than itself.
    auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return snapped({minX, minY, maxX - minX, maxY - minY});
}

void addImage(DrawList& list, SpriteCache& sprites, const Image& image, const Affine& toPixels, Rect rect)
{
    // A partly filled image keeps its left part. With a rect 200 pixels wide and a fill of 0.25,
    // the quad is 50 pixels wide and takes the first quarter of the sprite's columns.
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    Rect shown {rect.x, rect.y, rect.width * fill, rect.height};
    if (image.sprite.empty()) {
        addQuad(list, nullptr, {}, toPixels, shown, image.color);
        return;
    }
    Vec2 scales = axisScales(toPixels);
    // The size asked of the cache is that of the whole rect, not the filled part, so a moving
    // progress bar keeps using one texture.
    int width = static_cast<int>(std::lround(scales.x * rect.width));
    int height = static_cast<int>(std::lround(scales.y * rect.height));
    if (width <= 0 || height <= 0 || fill <= 0.0f)
        return;
    const SpriteCache::Texture* sprite = sprites.texture(image.sprite, width, height);
    if (!sprite) {
        addQuad(list, nullptr, {}, toPixels, shown, kMissingSpriteColor);
        return;
    }
    // At least one column is taken, so a very small fill still has a source to copy from.
    int shownWidth = std::max(1, static_cast<int>(std::lround(sprite->width * fill)));
    addQuad(list, sprite, {0, 0, shownWidth, sprite->height}, toPixels, shown, image.color);
}

// The text's rect in output pixels; empty when it is flattened to nothing.
std::optional<TextRenderer::Frame> textFrame(const Affine& toPixels, Rect rect)
{
    Vec2 scales = axisScales(toPixels);
    // A flattened axis has no usable text size, and addText divides by both scales.
    if (scales.x <= 0.0f || scales.y <= 0.0f)
        return std::nullopt;
    // Text is sized by the vertical scale, while the box it must fit uses each axis's own.
    return TextRenderer::Frame {scales.y, static_cast<int>(std::lround(scales.x * rect.width)),
        static_cast<int>(std::lround(scales.y * rect.height))};
}

void addText(DrawList& list, TextRenderer& texts, const Text& text, const Affine& toPixels, Rect rect, int ceiling)
{
    std::optional<TextRenderer::Frame> frame = textFrame(toPixels, rect);
    if (!frame)
        return;
    Vec2 scales = axisScales(toPixels);
    const TextRenderer::Block* block = texts.block(text, *frame, ceiling);
    if (!block)
        return;
    // The block is tight around the lines; the alignment places it in the rect.
    Vec2 size {block->width / scales.x, block->height / scales.y};
    // The alignment's value counts through a grid of three columns and three rows from the top
    // left: 5 gives column 2 and row 1, the right edge at middle height.
    int column = static_cast<int>(text.alignment) % 3;
    int row = static_cast<int>(text.alignment) / 3;
    // Half the free width is added per column: a block 40 wide in a rect of 100 starts at 0, 30 or
    // 60. A block wider than the rect makes this negative, so centred text sticks out equally on
    // both sides.
    float left = rect.x + column * (rect.width - size.x) / 2.0f;
    float top = rect.y + rect.height - row * (rect.height - size.y) / 2.0f;
    // The block carries the colour; only its alpha is left to apply.
    addQuad(list, block, {0, 0, block->width, block->height}, toPixels, {left, top - size.y, size.x, size.y},
        {1.0f, 1.0f, 1.0f, text.color.a});
}

DrawCommand clipTo(const PixelBox& clip)
{
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clip;
    command.target = clip;
    return command;
}

// Whether a command paints every pixel of the box over, leaving nothing of what was there.
bool coversOpaquely(const DrawCommand& command, const PixelBox& box)
{
    // Turned quads and triangles count as not covering, even if they do. That errs towards one
    // extra fill, not towards old pixels showing through.
    return (command.kind == DrawCommand::Kind::Copy || command.kind == DrawCommand::Kind::Fill) && !command.blend
        && command.target.covers(box);
}

DrawCommand fillOf(const PixelBox& box, Rgba color)
{
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.blend = false;
    command.target = box;
    command.tint = color;
    return command;
}

}

std::unique_ptr<SdlBackend> SdlBackend::open(const Options& options)
{
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    // When setup stops halfway, the backend is destroyed here, so the destructor has to cope with
    // parts that were not made.
    if (!backend->setUp(options))
        return nullptr;
    return backend;
}

bool SdlBackend::setUp(const Options& options)
{
    if (options.canvas.x <= 0.0f || options.canvas.y <= 0.0f || options.assets.empty()) {
        Log::line("SDL backend: the app gave no canvas size or no asset folder.");
        return false;
    }
    m_canvas = options.canvas;
    // The hint must be set before SDL_Init, which picks the video driver.
    if (options.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The name the desktop shows beside the title (task bar, sound mixer).
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::line(std::string("SDL: cannot start video: ") + SDL_GetError());
        return false;
    }
    // Set right after the start succeeds, so that each later failure still shuts SDL down in the
    // destructor.
    m_sdlStarted = true;
    if (!options.offscreen && !hasDisplay()) {
        Log::line(std::string("SDL: no display to open a window on (video driver ") + SDL_GetCurrentVideoDriver()
            + "); build/bin/screenshot renders frames offscreen.");
        return false;
    }
    if (TTF_Init() != 0) {
        Log::line(std::string("SDL_ttf: cannot start: ") + TTF_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    if (options.offscreen) {
        // The software renderer draws straight into this surface without owning it, so the surface
        // has to outlive the renderer.
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    } else {
        m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
            options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!m_window) {
            Log::line(std::string("SDL: cannot open a window: ") + SDL_GetError());
            return false;
        }
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without a usable accelerated renderer, drawing falls back to software. That one is not
        // asked for vsync.
        if (!m_renderer)
            m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        SDL_RendererInfo info;
        // Vsync is a request that a driver may not grant, so the flag is read back; pace relies on
        // it to know whether presenting waits.
        m_vsync = m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    }
    if (!m_renderer) {
        Log::line(std::string("SDL: cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    const std::uint32_t format = textureFormat(m_renderer, m_surface, m_window);
    m_sprites = std::make_unique<SpriteCache>(m_renderer, format, options.assets);
    m_texts = std::make_unique<TextRenderer>(m_renderer, format, options.assets);
    m_audio = std::make_unique<SdlAudioDevice>(options.assets, options.sound);
    // Fitted once here so that text can be measured before the first poll or render.
    m_letterbox = Letterbox::fit(m_canvas, outputSize());
    return true;
}

SdlBackend::~SdlBackend()
{
    // The order matters: textures go before the renderer that made them, the renderer before its
    // window or surface, and fonts and the audio device before their libraries shut down.
    m_audio.reset();
    m_texts.reset();
    m_sprites.reset();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_FreeSurface(m_surface);
    // Setup may have failed before the font library was started.
    if (TTF_WasInit())
        TTF_Quit();
    IMG_Quit();
    if (m_sdlStarted)
        SDL_Quit();
}

AudioDevice& SdlBackend::audio()
{
    return *m_audio;
}

std::size_t SdlBackend::rasterisations() const
{
    return m_sprites->rasterisations() + m_texts->rasterisations();
}

std::size_t SdlBackend::textureBytes() const
{
    return m_sprites->bytes() + m_texts->bytes();
}

std::size_t SdlBackend::recountTextureBytes() const
{
    return m_sprites->recountBytes() + m_texts->recountBytes();
}

std::optional<TextFit> SdlBackend::textFit(const View& view)
{
    const Text* text = view.get<Text>();
    // The transform is put together as in addView, so the answer matches what a frame would draw
    // under the current letterbox.
    std::optional<TextRenderer::Frame> frame =
        text ? textFrame(m_letterbox.affine() * view.localToWorld(), view.localRect()) : std::nullopt;
    if (!frame)
        return std::nullopt;
    return m_texts->fit(*text, *frame, fitGroupCeiling(view, *text, m_shrunkAlone));
}

std::optional<int> SdlBackend::shrunkAlone(const View& view, const Text& text, const Affine& toWorld)
{
    // The caller gives the world transform, which may differ from the view's own; only the rect
    // comes from the view.
    std::optional<TextRenderer::Frame> frame = textFrame(m_letterbox.affine() * toWorld, view.localRect());
    return frame ? m_texts->shrunkAlone(text, *frame) : std::nullopt;
}

bool SdlBackend::fontCovers(const std::string& font, std::string_view text)
{
    return m_texts->covers(font, text);
}

std::optional<Vec2> SdlBackend::spriteSize(const std::string& sprite)
{
    return m_sprites->naturalSize(sprite);
}

Vec2 SdlBackend::outputSize() const
{
    int width = 0, height = 0;
    // A surface exists only offscreen, where it is the output itself.
    if (m_surface) {
        width = m_surface->w;
        height = m_surface->h;
    } else {
        SDL_GetRendererOutputSize(m_renderer, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlBackend::windowSize() const
{
    // Offscreen there is no window, so window points and output pixels are the same.
    if (!m_window)
        return outputSize();
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // At least 1 each way, because callers divide by this size.
    return {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

Vec2 SdlBackend::windowToPixels(Vec2 point) const
{
    // On high-DPI screens a window point covers several pixels.
    Vec2 output = outputSize();
    // With a window 800 points wide over 1600 pixels, x = 100 becomes 200.
    Vec2 window = windowSize();
    return {point.x * output.x / window.x, point.y * output.y / window.y};
}

bool SdlBackend::pollEvents(std::vector<PointerEvent>& events)
{
    // Events are turned into canvas points below, so the letterbox must match the present window
    // size first.
    m_letterbox = Letterbox::fit(m_canvas, outputSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A window shown again, resized or uncovered may have lost its picture.
        if (event.type == SDL_WINDOWEVENT)
            m_redraw = true;
        // The flag is not cleared again: after a quit, every later call returns false too, though
        // the queue is still emptied.
        if (event.type == SDL_QUIT)
            m_quit = true;
        else if (auto pointer = pointerEvent(event))
            events.push_back(*pointer);
    }
    return !m_quit;
}

std::optional<PointerEvent> SdlBackend::pointerEvent(const SDL_Event& event) const
{
    using Type = PointerEvent::Type;
    auto mouse = [this](Type type, int x, int y) {
        Vec2 pixel = windowToPixels({static_cast<float>(x), static_cast<float>(y)});
        return PointerEvent {type, kMousePointer, m_letterbox.toCanvas(pixel)};
    };
    auto finger = [this](Type type, const SDL_TouchFingerEvent& touch) {
        // Fingers come normalised over the window.
        Vec2 output = outputSize();
        // Already a fraction of the window, so it is scaled by the output size directly: 0.5 over
        // 1600 pixels is 800.
        Vec2 pixel {touch.x * output.x, touch.y * output.y};
        // Adding 1 to the low 16 bits gives ids from 1 to 65536, which cannot meet the mouse's 0.
        return PointerEvent {type, 1 + static_cast<int>(touch.fingerId & 0xFFFF), m_letterbox.toCanvas(pixel)};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; the finger events stand for them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        // Moves count only while the left button is held; plain hovering gives no event.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
            return std::nullopt;
        return mouse(Type::Move, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
        return finger(Type::Down, event.tfinger);
    case SDL_FINGERMOTION:
        return finger(Type::Move, event.tfinger);
    case SDL_FINGERUP:
        return finger(Type::Up, event.tfinger);
    case SDL_MOUSEWHEEL: {
        // Sideways scrolling has no vertical part and is dropped.
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.preciseY == 0.0f)
            return std::nullopt;
        PointerEvent wheel = mouse(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        // SDL marks systems that reverse scrolling, and the sign is turned back so that one
        // direction of the wheel has one meaning.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        wheel.wheel = event.wheel.preciseY * flip;
        return wheel;
    }
    case SDL_WINDOWEVENT:
        // A press that leaves with the window or its focus will not be released here.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return PointerEvent {Type::Cancel, PointerEvent::kAllPointers, {}};
        // Other window events, such as a resize, only ask for a redraw, which pollEvents has
        // already noted.
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Injected input goes through SDL's own queue and reaches the app at the next pollEvents, by the
// same path as real input. The point is in window coordinates, not canvas ones.
void SdlBackend::injectMouse(PointerEvent::Type type, Vec2 point)
{
    SDL_Event event {};
    int x = static_cast<int>(std::lround(point.x));
    int y = static_cast<int>(std::lround(point.y));
    if (type == PointerEvent::Type::Move) {
        event.type = SDL_MOUSEMOTION;
        // Without the held button pointerEvent would take this for hovering and drop it.
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        // Any type other than Move and Down is sent as a release.
        bool down = type == PointerEvent::Type::Down;
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void SdlBackend::injectFinger(PointerEvent::Type type, std::int64_t finger, Vec2 point)
{
    static constexpr std::array<Uint32, 3> kTypes {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    SDL_Event event {};
    // The type's value is the index, so only types with the values 0 to 2 may be passed.
    event.type = kTypes[static_cast<std::size_t>(type)];
    Vec2 window = windowSize();
    event.tfinger.fingerId = finger;
    // Finger events carry fractions of the window: x = 200 in a window 800 wide is sent as 0.25.
    event.tfinger.x = point.x / window.x;
    event.tfinger.y = point.y / window.y;
    event.tfinger.pressure = 1.0f;
    SDL_PushEvent(&event);
}

void SdlBackend::injectWheel(float notches, Vec2 point)
{
    SDL_Event event {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // The whole-number field cuts fractions off, so half a notch is 0 here; pointerEvent reads the
    // precise field instead.
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.mouseX = static_cast<int>(std::lround(point.x));
    event.wheel.mouseY = static_cast<int>(std::lround(point.y));
    SDL_PushEvent(&event);
}

void SdlBackend::injectWindowLeft()
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    // Comes out of pollEvents as a cancel for all pointers and also forces a redraw.
    event.window.event = SDL_WINDOWEVENT_LEAVE;
    SDL_PushEvent(&event);
}

void SdlBackend::injectQuit()
{
    SDL_Event event {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void SdlBackend::render(const App& app)
{
    m_letterbox = Letterbox::fit(m_canvas, outputSize());
    m_frame.clear();
    m_fitGroups.clear();
    PixelBox canvas = snapped(m_letterbox.pixelRect());
    // The outermost clip, which each scroll view narrows for its own content and then puts back.
    m_clip = canvas;
    m_frame.add(clipTo({}));
    // The bars lie outside the canvas, so they have to be added before its clip.
    addBars(canvas);
    // Remembers where the canvas clip goes, to look at the command after it once the views are
    // known and to put a background in front of it.
    const std::size_t canvasStart = m_frame.commands().size();
    m_frame.add(clipTo(canvas));
    for (View* root : app.roots())
        addView(*root);
    m_frame.add(clipTo({}));
    // The command after the canvas clip is the first one a view drew, or the closing clip when
    // none drew. If it already paints the whole canvas, a background fill would only paint the
    // same pixels twice.
    if (!coversOpaquely(m_frame.commands()[canvasStart + 1], canvas))
        m_frame.insert(canvasStart, fillOf(canvas, kCanvasColor));
    // A frame that shows what the screen already shows is not drawn again.
    const bool drawn = m_redraw || m_frame != m_shown;
    // A redraw is forced after window events even when the commands are equal, because the picture
    // on screen may be gone.
    if (drawn) {
        m_frame.play(m_renderer);
        SDL_RenderPresent(m_renderer);
        // The drawn list becomes the one to compare with, and the old one is reused and cleared at
        // the next render. Skipped frames leave it alone, so it keeps describing the screen.
        std::swap(m_frame, m_shown);
        m_redraw = false;
        ++m_framesDrawn;
    }
    // Runs for skipped frames too, since their walk used the caches as well.
    endCacheFrames();
    pace(drawn);
}

void SdlBackend::endCacheFrames()
{
    const Vec2 output = outputSize();
    // Four bytes a pixel: two screens of 1920 by 1080 allow 16,588,800 bytes.
    auto screens = [output](double count) { return static_cast<std::size_t>(count * output.x * output.y * 4); };
    // Measured before the caches let go of anything, so that the difference afterwards is what
    // this frame freed.
    const std::size_t held = textureBytes();
    m_sprites->endFrame(screens(kSpriteScreens));
    m_texts->endFrame(screens(kTextScreens));
#ifdef __GLIBC__
    // Rasterising leaves whole pictures' scratch pixels freed, which the allocator would keep.
    if (held >= textureBytes() + kTrimBytes || rasterisations() != m_rasterisationsTrimmed)
        malloc_trim(0);
    // Remembered so that a still screen, which neither rasterises nor frees much, does not pay for
    // a trim in each frame.
    m_rasterisationsTrimmed = rasterisations();
#endif
}

void SdlBackend::pace(bool presented)
{
    // Without a present waiting for vsync a window would loop as fast as the processor allows.
    if (!m_window || (m_vsync && presented))
        return;
    // If the last frame ended at 1000 ms and it is now 1006, this waits 10 ms; a late frame does
    // not wait.
    Uint64 due = m_lastPresent + kFrameMilliseconds;
    Uint64 now = SDL_GetTicks64();
    if (now < due)
        SDL_Delay(static_cast<Uint32>(due - now));
    // Taken after the wait, so time lost in a slow frame is not made up by rushing the next ones.
    m_lastPresent = SDL_GetTicks64();
}

void SdlBackend::addBars(const PixelBox& canvas)
{
    Vec2 output = outputSize();
    int width = static_cast<int>(output.x), height = static_cast<int>(output.y);
    // Only the sides the canvas leaves uncovered: clearing twice costs a whole pass.
    const PixelBox bars[] = {{0, 0, canvas.x, height},
        {canvas.x + canvas.width, 0, width - canvas.x - canvas.width, height}, {0, 0, width, canvas.y},
        {0, canvas.y + canvas.height, width, height - canvas.y - canvas.height}};
    for (const PixelBox& bar : bars) {
        // An output of 1000 by 600 with a canvas 800 wide in its middle gives two bars 100 wide;
        // those above and below have no height and are skipped.
        if (bar.width > 0 && bar.height > 0)
            m_frame.add(fillOf(bar, kBarColor));
    }
}

bool SdlBackend::prepare(const std::vector<View*>& trees, double seconds)
{
    m_letterbox = Letterbox::fit(m_canvas, outputSize());
    // The walk clips scroll views against this, so content that a frame would cut away entirely is
    // not rasterised here either.
    m_clip = snapped(m_letterbox.pixelRect());
    m_prepareUntil = std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    m_prepareCut = false;
    m_fitGroups.clear();
    // The walk of a frame, whose draw commands are thrown away: the caches keep what it rasterised.
    for (View* tree : trees)
        addView(*tree);
    // Only the working list is emptied; the one describing the screen stays, so the next render
    // still compares correctly.
    m_frame.clear();
    // A deadline left set would make the next render skip views.
    m_prepareUntil.reset();
    // False means time ran out and some views were left out. Views skipped because they may hide
    // do not count.
    return !m_prepareCut;
}

void SdlBackend::addView(const View& view)
{
    // Returning here leaves out the whole subtree, not just this view.
    if (!view.activeInHierarchy() || view.isPendingDestroy())
        return;
    if (m_prepareUntil) {
        const auto& components = view.components();
        // Such a view might not be seen at all, so its subtree is not rasterised on a guess.
        if (std::any_of(components.begin(), components.end(), [](auto& c) { return c->mayHideOnFirstFrame(); }))
            return;
        // Time is checked before each view, so one slow view can run past the deadline. Once cut,
        // the rest of the walk returns here at once.
        if (m_prepareCut || std::chrono::steady_clock::now() >= *m_prepareUntil) {
            m_prepareCut = true;
            return;
        }
    }
    // Read from right to left: the view's own space to the canvas, then the canvas to output
    // pixels.
    Affine toPixels = m_letterbox.affine() * view.localToWorld();
    Rect rect = view.localRect();
    // The order of adding is the order of painting: image, then text over it, then the children
    // over both.
    if (const Image* image = view.get<Image>())
        addImage(m_frame, *m_sprites, *image, toPixels, rect);
    if (const Text* text = view.get<Text>())
        addText(m_frame, *m_texts, *text, toPixels, rect, m_fitGroups.of(view, *text, m_shrunkAlone));
    if (!view.get<ScrollView>()) {
        addChildren(view);
        return;
    }
    // A scroll view shows its content only inside its own rect.
    PixelBox previous = m_clip;
    // Cut against the clip already in force, so a scroll view inside another cannot show anything
    // outside the outer one. If nothing is left, the content is skipped before any clip has
    // changed.
    auto clip = intersection(previous, pixelBounds(toPixels, rect));
    if (!clip)
        return;
    m_clip = *clip;
    m_frame.add(clipTo(m_clip));
    addChildren(view);
    // Siblings drawn after this view must get the outer clip back, both in the field and in the
    // command list.
    m_clip = previous;
    m_frame.add(clipTo(m_clip));
}

void SdlBackend::addChildren(const View& view)
{
    // Later children are painted over earlier ones.
    for (auto& child : view.children())
        addView(*child);
}

FramePixels SdlBackend::readFrame() const
{
    Vec2 size = outputSize();
    FramePixels frame {static_cast<int>(size.x), static_cast<int>(size.y), {}};
    // Four bytes a pixel with no padding between rows, which matches the row length passed below.
    // The bytes start as zero, and if reading fails the frame is still returned at its full size.
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4) != 0)
        Log::line(std::string("SDL: cannot read the frame back: ") + SDL_GetError());
    return frame;
}

bool SdlBackend::savePng(const std::filesystem::path& path) const
{
    FramePixels frame = readFrame();
    // The surface borrows the frame's bytes without copying them, so the frame has to live until
    // the surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
        frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Log::line("Screenshot " + path.string() + ": cannot write: " + IMG_GetError());
    // Freeing null does nothing, so this also serves when the surface could not be made.
    SDL_FreeSurface(surface);
    return saved;
}

}
