#pragma once

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/app.hpp"

#include <memory>

namespace desktop {

// The game on the SDL backend, as the desktop programs run it. The level
// data is loaded before the backend opens, so that a mistake there stops
// the program before a window shows.
class Game {
public:
    // Options on the game's canvas and asset folder: a window with sound,
    // or drawing offscreen into `width` x `height` pixels, silent.
    static engine::SdlBackend::Options window(const char* title);
    static engine::SdlBackend::Options offscreen(int width, int height);

    // The first scene started. Nothing when the level data (one line on stderr, after `program`) or
    // the backend (one log line) cannot be had.
    static std::unique_ptr<Game> open(const char* program, const engine::SdlBackend::Options& options);

    engine::SdlBackend& backend() { return *m_backend; }
    engine::App& app() { return m_app; }

private:
    explicit Game(std::unique_ptr<engine::SdlBackend> backend);

    std::unique_ptr<engine::SdlBackend> m_backend;
    engine::App m_app;
};

}
