#pragma once

#include "engine/backend/sdl/draw_list.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/text.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Lays text out and rasterises it at the pixel size it is shown. Fonts come
// from the font table (data/fonts.json: resource name -> file in fonts/); a
// font that cannot be found or opened is logged once and replaced by the
// built-in font. Each Text keeps its rasterised block until what it shows
// changes or it is no longer drawn, for a while or, past the budget, at once.
class TextRenderer {
public:
    // The text in its colour on transparency, tight around the lines; drawn
    // with the colour's alpha.
    using Block = DrawTexture;
    // The rect the text is laid out in, in output pixels.
    struct Frame {
        float pixelScale = 1.0f;
        int width = 0;
        int height = 0;
    };

    // Blocks are made in `format`, the output's pixel format.
    TextRenderer(SDL_Renderer* renderer, std::uint32_t format, const std::filesystem::path& assets);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // nullptr when nothing shows (no text, no usable font, every line cut).
    // Above 0, `ceiling` is the largest pixel size its fit group lets it take.
    const Block* block(const Text& text, Frame frame, int ceiling = 0);
    // How the text is laid out in the frame: its size after shrinking, its
    // lines and whether anything is cut; empty without a usable font.
    std::optional<TextFit> fit(const Text& text, Frame frame, int ceiling = 0);
    // The pixel size the text shrinks to when laid out alone; empty when it keeps its own.
    std::optional<int> shrunkAlone(const Text& text, Frame frame);
    // Whether the font (or the built-in font standing in for it) has a glyph for every character.
    bool covers(const std::string& font, std::string_view text);
    // Frees the blocks of texts not drawn for a while, and more of those not
    // drawn in this frame while the blocks take over `budget` bytes.
    void endFrame(std::size_t budget);
    std::size_t rasterisations() const { return m_rasterisations; }
    // The bytes of every block held, counted as they come and go.
    std::size_t bytes() const { return m_bytes; }
    // The same added up block by block, for tests of the running count.
    std::size_t recountBytes() const;

private:
    // The layout's key and the colour: glyphs are rasterised in the colour,
    // since tinting white ones costs far more at each draw.
    struct Key : TextKey {
        Rgba ink;
    };
    struct Cached {
        Key key;
        // The ceiling the block was made under; empty until it is made.
        std::optional<int> madeUnder;
        Block block;
        // The pixel size the text fits at alone, once its group asked.
        std::optional<int> alone;
        std::uint64_t lastFrame = 0;
    };

    void loadTable(const std::filesystem::path& assets);
    TTF_Font* font(const std::string& name, int pixelSize);
    TTF_Font* open(const std::string& name, int pixelSize);
    static int pixelSize(int fontSize, Frame frame);
    // The smallest pixel size the text may shrink to; 0 when it does not shrink.
    static int minPixelSize(const Text& text, Frame frame);
    // A reading font stands in for the text's own only where it has every glyph of it.
    const std::string& drawnFont(const Text& text);
    Key keyFor(const Text& text, Frame frame);
    bool matches(const Cached& cached, const Text& text, Frame frame);
    // The text's entry, emptied when what it shows changed; kept for this frame.
    Cached& entry(const Text& text, Frame frame);
    std::optional<TextFit> fit(const Key& key, int ceiling);
    Block rasterise(const Key& key, int ceiling);
    void fontFailed(const std::string& name, const std::string& what);

    SDL_Renderer* m_renderer;
    std::uint32_t m_format;
    std::filesystem::path m_fontDir;
    std::map<std::string, std::filesystem::path, std::less<>> m_table;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::set<std::string, std::less<>> m_failedFonts;
    std::unordered_map<std::uint64_t, Cached> m_blocks;
    std::uint64_t m_frame = 0;
    std::size_t m_rasterisations = 0;
    std::size_t m_bytes = 0;
};

}
