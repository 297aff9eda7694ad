#pragma once

#include "engine/backend/sdl/draw_list.hpp"
#include "engine/core/backend.hpp"
#include "engine/core/letterbox.hpp"
#include "engine/ui/fit_group.hpp"
#include "engine/ui/text_layout.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlAudioDevice;
class SpriteCache;
class TextRenderer;
class View;

// A frame read back from the output: RGBA bytes, rows top to bottom.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Each channel in [0, 1]; transparent black outside the frame.
    Color at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return {0.0f, 0.0f, 0.0f, 0.0f};
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

// The desktop platform: a resizable window, or with `offscreen` a surface
// drawn by SDL's software renderer with no display at all. The canvas is
// fitted to the output with letterboxing; sprites and texts are rasterised
// at the size they are shown and cached. A frame whose drawing is the same,
// call by call, as the one on the screen is not drawn again: the screen (or
// the offscreen surface) keeps showing it.
class SdlBackend final : public Backend {
public:
    struct Options {
        bool offscreen = false;
        // The window's first size in points, or the offscreen surface's in pixels.
        int width = 540;
        int height = 960;
        std::string title;
        // The app's canvas in its own units, fitted to the output.
        Vec2 canvas;
        // Sprites, sounds and the font table are read here.
        std::filesystem::path assets;
        // Opens an audio device; without one, sounds are tracked and silent.
        bool sound = true;
    };

    // nullptr, with one log line, when SDL, the window or the renderer cannot be set up.
    static std::unique_ptr<SdlBackend> open(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool pollEvents(std::vector<PointerEvent>& events) override;
    void render(const App& app) override;
    AudioDevice& audio() override;
    std::optional<Vec2> spriteSize(const std::string& sprite) override;
    bool prepare(const std::vector<View*>& trees, double seconds) override;

    // Queue an event as the system would, at a point in window coordinates
    // (pixels when offscreen); for tests and tools.
    void injectMouse(PointerEvent::Type type, Vec2 point);
    void injectFinger(PointerEvent::Type type, std::int64_t finger, Vec2 point);
    void injectWheel(float notches, Vec2 point);
    void injectWindowLeft();
    void injectQuit();

    // The output in pixels and where the canvas lies in it.
    Vec2 outputSize() const;
    const Letterbox& letterbox() const { return m_letterbox; }
    // The last frame, for pixel checks.
    FramePixels readFrame() const;
    // Writes the last frame to a PNG; false, with one log line, when it cannot.
    bool savePng(const std::filesystem::path& path) const;

    // How the view's text is laid out as it is shown now; empty without a text or a usable font.
    std::optional<TextFit> textFit(const View& view);
    // Whether a font of the table has a glyph for every character of a UTF-8 text.
    bool fontCovers(const std::string& font, std::string_view text);
    // How many times a sprite or a text was rasterised, for tests and benchmarks.
    std::size_t rasterisations() const;
    // The bytes held by the sprites' and the texts' textures.
    std::size_t textureBytes() const;
    // The same added up texture by texture, for tests of the running counts.
    std::size_t recountTextureBytes() const;
    // For tools and benchmarks that draw beside the display tree.
    SDL_Renderer* renderer() const { return m_renderer; }
    // What the last frame drawn drew, call by call.
    const DrawList& lastFrame() const { return m_shown; }
    // Draws the next frame even when it shows nothing new (benchmarks).
    void redrawNextFrame() { m_redraw = true; }
    std::size_t framesDrawn() const { return m_framesDrawn; }

private:
    SdlBackend() = default;
    bool setUp(const Options& options);
    // The pointer event that an SDL event stands for; empty for other events.
    std::optional<PointerEvent> pointerEvent(const SDL_Event& event) const;
    Vec2 windowSize() const;
    Vec2 windowToPixels(Vec2 point) const;
    // Lets the caches free what was not drawn, within their budgets.
    void endCacheFrames();
    void pace(bool presented);
    void addBars(const PixelBox& canvas);
    void addView(const View& view);
    void addChildren(const View& view);
    // How a text of a fit group lays out alone where it is shown now.
    std::optional<int> shrunkAlone(const View& view, const Text& text, const Affine& toWorld);

    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SpriteCache> m_sprites;
    std::unique_ptr<TextRenderer> m_texts;
    std::unique_ptr<SdlAudioDevice> m_audio;
    Vec2 m_canvas;
    Letterbox m_letterbox;
    DrawList m_frame;
    DrawList m_shown;
    FitGroupCeilings m_fitGroups;
    const ShrunkAlone m_shrunkAlone = [this](const View& view, const Text& text, const Affine& toWorld) {
        return shrunkAlone(view, text, toWorld);
    };
    bool m_redraw = true;
    // While preparing: when to stop, and whether the walk stopped short.
    std::optional<std::chrono::steady_clock::time_point> m_prepareUntil;
    bool m_prepareCut = false;
    std::size_t m_framesDrawn = 0;
    std::size_t m_rasterisationsTrimmed = 0;
    PixelBox m_clip;
    bool m_vsync = false;
    std::uint64_t m_lastPresent = 0;
    bool m_quit = false;
    bool m_sdlStarted = false;
};

}
