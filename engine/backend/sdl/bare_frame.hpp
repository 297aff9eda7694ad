#pragma once

#include "engine/backend/sdl/draw_list.hpp"

namespace engine {

class SdlBackend;

// The render benchmarks' floor: the last frame the backend drew, its very
// textures and calls, replayed with bare SDL calls and no display tree,
// layout or cache behind them.
class BareFrame {
public:
    explicit BareFrame(SdlBackend& backend);

    // Plays the frame's calls and presents, as a frame of the backend does.
    void draw();

private:
    SdlBackend& m_backend;
    DrawList m_frame;
};

}
