#include "app/demo_scene.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/services/log.hpp"

int main()
{
    engine::Log::line("Guichet starting.");
    auto backend = engine::SdlBackend::open({});
    if (!backend)
        return 1;
    engine::App app(*backend);
    // The demo stands in for scene 0 until the game registers its own scenes here.
    app.registerScene(demo::kDemoScene, demo::buildDemoScene);
    app.start(demo::kDemoScene);
    app.run();
    return 0;
}
