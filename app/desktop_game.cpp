/*
 * Prepares the SDL options and turns them into a running game, either in a window or offscreen.
 * The options carry the asset folder, from which open loads the content before it opens the
 * backend and starts the game.
 */
#include "app/desktop_game.hpp"

#include "engine/services/asset_dir.hpp"
#include "game/data/app_names.hpp"
#include "game/scenes/canvas.hpp"
#include "game/scenes/scenes.hpp"

#include <cstdio>

namespace desktop {

engine::SdlBackend::Options Game::window(const char* title)
{
    engine::SdlBackend::Options options;
    options.title = title;
    options.canvas = game::kCanvasSize;
    options.assets = engine::assetDir(game::kAppNames);
    return options;
}

engine::SdlBackend::Options Game::offscreen(int width, int height)
{
    engine::SdlBackend::Options options = window("");
    options.offscreen = true;
    options.sound = false;
    options.width = width;
    options.height = height;
    return options;
}

std::unique_ptr<Game> Game::open(const char* program, const engine::SdlBackend::Options& options)
{
    auto content = game::loadGameContent(options.assets);
    if (!content) {
        std::fprintf(stderr, "%s: %s\n", program, content.error().message().c_str());
        return nullptr;
    }
    auto backend = engine::SdlBackend::open(options);
    if (!backend)
        return nullptr;
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<Game> opened(new Game(std::move(backend)));
    game::startGame(opened->m_app, std::move(content).value());
    return opened;
}

// The app is built on the backend, so m_backend must stay declared before m_app: members are
// initialised in that order and destroyed in reverse.
Game::Game(std::unique_ptr<engine::SdlBackend> backend)
    : m_backend(std::move(backend))
    , m_app(*m_backend)
{
}

}
