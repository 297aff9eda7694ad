#pragma once

#include "engine/backend/web/web_audio_device.hpp"
#include "engine/core/backend.hpp"
#include "engine/core/letterbox.hpp"
#include "engine/ui/fit_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class View;

// The browser platform: a page canvas drawn with its 2D context. Sprites are
// rasterised by the browser at the size they are shown, the font table's
// files become web fonts, pointer events are taps and drags, wheel turns
// zoom, and Web Audio plays our mixer. The canvas follows the element's size
// in device pixels and the game's canvas is letterboxed inside it. A frame
// whose canvas calls are the same as those on the screen is not drawn again,
// unless the page changed under it (a resize, a new pixel ratio, a tab shown
// again).
class WebBackend final : public Backend {
public:
    struct Options {
        // Sprites, sounds and the font table are read here (the emscripten file system).
        std::filesystem::path assets;
        // The page's canvas element, as a CSS selector.
        std::string element = "#canvas";
        // The app's canvas in its own units, fitted to the element.
        Vec2 canvas;
    };

    // Starts loading every font; draw only once loading() is over. Sprites
    // are decoded by the browser when first shown.
    explicit WebBackend(const Options& options);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Whether the browser is still preparing fonts or sprites.
    bool loading() const;

    bool pollEvents(std::vector<PointerEvent>& events) override;
    void render(const App& app) override;
    AudioDevice& audio() override { return m_audio; }
    std::optional<Vec2> spriteSize(const std::string& sprite) override;

    // Where the canvas lies in the page canvas's device pixels.
    const Letterbox& letterbox() const { return m_letterbox; }
    // A pointer event from the page, in the page canvas's device pixels.
    void queuePointer(PointerEvent::Type type, int pointerId, Vec2 pixel);
    // A wheel turn of `notches` (positive away from the user) at a device pixel.
    void queueWheel(float notches, Vec2 pixel);
    // How many frames reached the screen.
    std::size_t framesDrawn() const { return m_framesDrawn; }

    static WebBackend* current();

private:
    struct Sprite {
        int id = 0;
        Vec2 natural;
        std::filesystem::path path;
        bool svg = true;
        bool requested = false;
    };
    // One canvas call, kept to tell whether a frame shows anything new.
    struct DrawCall {
        enum class Kind : std::uint8_t {
            Fill,
            Sprite,
            Text,
            PushClip,
            PopClip
        };
        Kind kind = Kind::Fill;
        // The sprite's or the text block's id, and which rasterisation of the text it shows.
        int id = 0;
        std::uint32_t version = 0;
        // A sprite's rasterised size and the share of its width shown.
        int width = 0;
        int height = 0;
        float share = 1.0f;
        // The unit square mapped to pixels.
        std::array<float, 6> quad {};
        Color color;

        bool operator==(const DrawCall&) const = default;
    };
    struct Frame {
        // The letterboxed canvas in device pixels: x, y, width, height.
        std::array<int, 4> canvas {};
        std::vector<DrawCall> calls;

        bool operator==(const Frame&) const = default;
    };
    struct TextEntry {
        int jsId = 0;
        // Changes with each rasterisation, which the block's id alone does not show.
        std::uint32_t version = 0;
        TextKey key;
        // The colour is drawn into the block.
        Color color;
        // The fit group's ceiling the block was made under; empty until it is made.
        std::optional<int> madeUnder;
        int width = 0;
        int height = 0;
        // The pixel size the text fits at alone, once its group asked.
        std::optional<int> alone;
        std::uint64_t lastFrame = 0;
    };

    void loadFonts();
    // Reads every sprite's own size from its file; the browser decodes it later.
    void indexSprites();
    Sprite* sprite(const std::string& name);
    const std::string& family(const std::string& font) const;
    void fit();
    void addView(const View& view);
    void addImage(const View& view, const Affine& toPixels, Rect rect);
    // Empty when the text shows nothing there.
    std::optional<TextKey> keyFor(const Text& text, const Affine& toPixels, Rect rect) const;
    void addText(const View& view, const Affine& toPixels, Rect rect);
    // How a text of a fit group lays out alone where it is shown now.
    std::optional<int> shrunkAlone(const View& view, const Text& text, const Affine& toWorld);
    void play(const Frame& frame) const;
    // The text's entry, emptied when what it shows changed; kept for this frame.
    TextEntry& textEntry(const Text& text, const TextKey& key);
    // The entry with its block made under the ceiling; nullptr when nothing shows.
    const TextEntry* textBlock(TextEntry& entry, int ceiling);
    // Lays the text out as the desktop does, measured with the browser's fonts.
    std::optional<TextFit> layOut(const TextKey& key, int ceiling) const;
    void rasterise(TextEntry& entry, int ceiling);
    void dropOldTexts();

    std::filesystem::path m_assets;
    Vec2 m_canvas;
    WebAudioDevice m_audio;
    Letterbox m_letterbox;
    std::map<std::string, Sprite, std::less<>> m_sprites;
    std::map<std::string, std::string, std::less<>> m_fontFamilies;
    std::unordered_map<std::uint64_t, TextEntry> m_texts;
    std::vector<PointerEvent> m_pending;
    Frame m_next;
    Frame m_shown;
    FitGroupCeilings m_fitGroups;
    const ShrunkAlone m_shrunkAlone = [this](const View& view, const Text& text, const Affine& toWorld) {
        return shrunkAlone(view, text, toWorld);
    };
    std::size_t m_framesDrawn = 0;
    std::uint64_t m_frame = 0;
    int m_nextTextId = 0;
};

}
