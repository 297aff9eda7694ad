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
    app.registerScene(demo::kDemoScene, demo::buildDemoScene);
    app.start(demo::kDemoScene);
    app.run();
    return 0;
}
