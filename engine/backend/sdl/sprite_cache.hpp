#pragma once

#include "engine/backend/sdl/draw_list.hpp"
#include "engine/core/math.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Loads sprites by resource name from the asset folder's sprites/: an SVG is
// rasterised at each size it is shown and every size is kept; a PNG is
// loaded once and scaled when drawn. A size not drawn for a while is let go,
// the least recently drawn first when the cache grows past its budget. A
// file that cannot be loaded is logged
// once and then reported absent.
class SpriteCache {
public:
    using Texture = DrawTexture;

    // Textures are made in `format`, the output's pixel format.
    SpriteCache(SDL_Renderer* renderer, std::uint32_t format, std::filesystem::path assets);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite ready to be drawn into `width` x `height` pixels; nullptr when it cannot be loaded.
    const Texture* texture(const std::string& name, int width, int height);
    // The sprite's own size in pixels of its file.
    std::optional<Vec2> naturalSize(const std::string& name);
    // Frees the sizes of SVG sprites not drawn for a while, and more of
    // those not drawn in this frame while the cache holds over `budget` bytes.
    void endFrame(std::size_t budget);
    // How many times a file was decoded or rasterised.
    std::size_t rasterisations() const { return m_rasterisations; }
    // The bytes of every texture held, counted as they come and go.
    std::size_t bytes() const { return m_bytes; }
    // The same added up texture by texture, for tests of the running count.
    std::size_t recountBytes() const;

private:
    struct Sized {
        int width;
        int height;
        Texture texture;
        std::uint64_t lastFrame = 0;
    };
    struct Entry {
        std::filesystem::path path;
        bool svg = false;
        Vec2 natural;
        std::vector<Sized> sizes;
    };

    Entry* entry(const std::string& name);
    std::optional<Entry> load(const std::string& name);
    std::optional<Texture> rasterise(const std::string& name, const Entry& entry, int width, int height);
    void fail(const std::string& name, const std::string& what);

    SDL_Renderer* m_renderer;
    std::uint32_t m_format;
    std::filesystem::path m_dir;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::set<std::string, std::less<>> m_failed;
    std::size_t m_rasterisations = 0;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 0;
};

}
