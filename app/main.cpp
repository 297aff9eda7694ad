#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/services/asset_dir.hpp"
#include "engine/services/log.hpp"
#include "game/data/app_names.hpp"
#include "game/scenes/canvas.hpp"
#include "game/scenes/scenes.hpp"

#include <cstdio>

int main()
{
    engine::Log::line("Guichet starting.");
    const auto assets = engine::assetDir(game::kAppNames);
    auto content = game::loadGameContent(assets);
    if (!content) {
        std::fprintf(stderr, "guichet: %s\n", content.error().message().c_str());
        return 1;
    }
    engine::SdlBackend::Options options;
    options.title = "Guichet";
    options.canvas = game::kCanvasSize;
    options.assets = assets;
    auto backend = engine::SdlBackend::open(options);
    if (!backend)
        return 1;
    engine::App app(*backend);
    game::registerScenes(app, std::move(content).value());
    app.start(game::kFirstScene);
    app.run();
    return 0;
}
