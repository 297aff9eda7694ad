/*
 * Runs the game in the browser: main() loads the content, builds the one Game and registers
 * frame() as the page's loop, then returns. Until the backend has finished loading, frame() does
 * nothing; it then starts the game once and runs one timed app frame per call. The page hears the
 * outcome through optional callbacks on Module.
 */
#include "app/web/test_hook.hpp"
#include "engine/backend/web/web_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/services/asset_dir.hpp"
#include "engine/services/log.hpp"
#include "game/data/app_names.hpp"
#include "game/scenes/canvas.hpp"
#include "game/scenes/scenes.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <memory>

namespace {

EM_JS(void, js_game_failed, (const char* reason), {
    if (Module.onGameFailed)
        Module.onGameFailed(UTF8ToString(reason));
});
EM_JS(void, js_game_ready, (), {
    if (Module.onGameReady)
        Module.onGameReady();
});

// Lives as long as the page: the browser calls the frame loop after main() returns.
struct Game {
    // Declared before app, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    engine::WebBackend backend;
    engine::App app;
    std::shared_ptr<const game::GameContent> content;
    bool started = false;

    Game(const engine::WebBackend::Options& options, std::shared_ptr<const game::GameContent> loaded)
        : backend(options)
        , app(backend)
        , content(std::move(loaded))
    {
    }
};

// Set by main() before the loop is registered, so frame() can use it without a null check.
Game* s_game = nullptr;

void frame()
{
    Game& game = *s_game;
    if (!game.started) {
        // Texts are laid out with the web fonts, so nothing runs before they are in.
        if (game.backend.loading())
            return;
        game::startGame(game.app, game.content);
        game.started = true;
        js_game_ready();
    }
    web::timedFrame([&game] { game.app.runFrame(); });
}

}

int main()
{
    engine::Log::line("Guichet starting.");
    web::applyTestSettings();
    const std::filesystem::path assets = engine::assetDir(game::kAppNames);
    auto content = game::loadGameContent(assets);
    if (!content) {
        engine::Log::line("Level data: " + content.error().message());
        js_game_failed(content.error().message().c_str());
        return 1;
    }
    s_game = new Game({assets, "#canvas", game::kCanvasSize}, std::move(content).value());
    web::exposeTestHook(s_game->backend, s_game->app);
    // 0 leaves the pace to the browser's animation frames; false lets this call return, so main()
    // ends while the loop goes on.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
