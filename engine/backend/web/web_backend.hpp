#pragma once

#include "engine/core/backend.hpp"
#include "engine/backend/web/web_audio_device.hpp"
#include "engine/core/letterbox.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"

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
// files become web fonts, pointer events are taps and drags, and Web Audio
// plays our mixer. The canvas follows the element's size in device pixels
// and the game's canvas is letterboxed inside it.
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

    static WebBackend* current();

private:
    struct Sprite {
        int id = 0;
        Vec2 natural;
        std::filesystem::path path;
        bool svg = true;
        bool requested = false;
    };
    struct TextEntry {
        int jsId = 0;
        TextKey key;
        // The colour is drawn into the block.
        Color color;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };

    void loadFonts();
    // Reads every sprite's own size from its file; the browser decodes it later.
    void indexSprites();
    Sprite* sprite(const std::string& name);
    const std::string& family(const std::string& font) const;
    void fit();
    void drawView(const View& view);
    void drawImage(const View& view, const Affine& toPixels, Rect rect);
    void drawText(const View& view, const Affine& toPixels, Rect rect);
    const TextEntry* textBlock(std::uint64_t id, const TextKey& key, Color color);
    // Lays the text out as the desktop does, measured with the browser's fonts.
    void rasterise(TextEntry& entry);
    void dropOldTexts();

    std::filesystem::path m_assets;
    Vec2 m_canvas;
    WebAudioDevice m_audio;
    Letterbox m_letterbox;
    std::map<std::string, Sprite, std::less<>> m_sprites;
    std::map<std::string, std::string, std::less<>> m_fontFamilies;
    std::unordered_map<std::uint64_t, TextEntry> m_texts;
    std::vector<PointerEvent> m_pending;
    std::uint64_t m_frame = 0;
    int m_nextTextId = 0;
};

}
