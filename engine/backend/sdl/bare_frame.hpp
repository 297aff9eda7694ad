#pragma once

#include "engine/core/math.hpp"

#include <vector>

struct SDL_Texture;

namespace engine {

class SdlBackend;

// The render benchmark's baseline: ready textures copied with bare SDL
// calls, with no display tree, layout or cache behind them.
class BareFrame {
public:
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        Color tint;
    };

    // Makes one half-transparent texture per placement on the backend's renderer.
    BareFrame(SdlBackend& backend, std::vector<Placement> placements);
    ~BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    // Clears, copies every texture and presents, as a frame of the backend does.
    void draw();

private:
    SdlBackend& m_backend;
    std::vector<Placement> m_placements;
    std::vector<SDL_Texture*> m_textures;
};

}
