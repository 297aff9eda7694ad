/*
 * Steps the app through a set number of frames on a silent offscreen backend, then saves the
 * picture; exits 1 if opening or saving fails.
 */
#include "app/demo_scene.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/services/asset_dir.hpp"
#include "engine/services/log.hpp"

#include <cstdio>
#include <string>

// Renders the demo scene offscreen to a PNG: screenshot OUT.png [WIDTH HEIGHT [FRAMES]]
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [WIDTH HEIGHT [FRAMES]]\n", argv[0]);
        return 2;
    }
    engine::SdlBackend::Options options;
    options.offscreen = true;
    options.sound = false;
    options.canvas = demo::kCanvasSize;
    options.assets = engine::assetDir(demo::kAppNames);
    // A width without a height is ignored: OUT.png 800 gives argc 3, so the default size stays.
    if (argc >= 4) {
        options.width = std::stoi(argv[2]);
        options.height = std::stoi(argv[3]);
    }
    // FRAMES is read only after both sizes, as argv[4].
    int frames = argc >= 5 ? std::stoi(argv[4]) : 2;
    auto backend = engine::SdlBackend::open(options);
    if (!backend)
        return 1;
    engine::App app(*backend);
    app.registerScene(demo::kDemoScene, demo::buildDemoScene);
    app.start(demo::kDemoScene);
    for (int i = 0; i < frames; ++i)
        app.runFrame();
    return backend->savePng(argv[1]) ? 0 : 1;
}
