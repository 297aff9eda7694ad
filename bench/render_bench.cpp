/*
 * Times frames that the SDL backend draws offscreen at 1080 x 1920, for a made-up scene of 300
 * sprites and 100 texts and for the real game. SteadyFrame and DeskFrame force a full redraw in
 * each iteration and are compared with BareFrame drawing on a backend brought to the same state.
 * The first map frame is compared with a later one, and idle desk frames have a ceiling of their
 * own. The run fails when a median misses its goal.
 */
#include "engine/backend/sdl/bare_frame.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/core/view.hpp"
#include "engine/services/asset_dir.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include "bench/game_run.hpp"
#include "bench/ratio_reporter.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr Vec2 kCanvasSize {1080.0f, 1920.0f};
constexpr AppNames kAppNames {"GUICHET", "guichet"};
constexpr int kSprites = 300;
constexpr int kTexts = 100;
// In the same order as kSpriteSizes, since both are indexed by i % 4: sprite 6 is the card, at 80
// x 104.
constexpr std::array<const char*, 4> kSpriteFiles {"demo/stamp", "demo/folder", "demo/card", "demo/button"};
// Each sprite file drawn at 0.4 of its own size: stamp, folder, card, button.
constexpr std::array<Vec2, 4> kSpriteSizes {Vec2 {80, 80}, Vec2 {112, 80}, Vec2 {80, 104}, Vec2 {160, 44}};
constexpr Vec2 kTextSize {300.0f, 50.0f};

// Fills rows of 15, the integer division giving the row: sprite 299 is in column 14 of row 19, at
// (472, -260).
Vec2 spritePosition(int i)
{
    return {-480.0f + static_cast<float>(i % 15) * 68.0f, 880.0f - static_cast<float>(i / 15) * 60.0f};
}

// Three columns below the sprites. Rows are 18 apart and the boxes 50 high, so neighbouring boxes
// overlap; text 99 is in row 33, at (-360, -924).
Vec2 textPosition(int i)
{
    return {-360.0f + static_cast<float>(i % 3) * 360.0f, -330.0f - static_cast<float>(i / 3) * 18.0f};
}

void buildScene(Scene& scene)
{
    View* canvas = scene.addRoot("Canvas");
    canvas->setSize(kCanvasSize);
    for (int i = 0; i < kSprites; ++i) {
        View* view = canvas->addChild("Sprite" + std::to_string(i));
        view->setLocalPosition(spritePosition(i));
        view->setSize(kSpriteSizes[static_cast<std::size_t>(i) % 4]);
        view->add<Image>()->sprite = kSpriteFiles[static_cast<std::size_t>(i) % 4];
    }
    for (int i = 0; i < kTexts; ++i) {
        View* view = canvas->addChild("Text" + std::to_string(i));
        view->setLocalPosition(textPosition(i));
        view->setSize(kTextSize);
        view->add<Text>([i](Text& text) {
            text.text = "Dossier n° " + std::to_string(100 + i);
            text.fontSize = 32;
            text.alignment = TextAlignment::MiddleLeft;
        });
    }
}

std::unique_ptr<SdlBackend> offscreen()
{
    // Must come before the backend opens: SDL picks its video driver when it initialises, and the
    // dummy one needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlBackend::Options options;
    options.offscreen = true;
    options.width = static_cast<int>(kCanvasSize.x);
    options.height = static_cast<int>(kCanvasSize.y);
    options.sound = false;
    options.canvas = kCanvasSize;
    options.assets = assetDir(kAppNames);
    return SdlBackend::open(options);
}

void SteadyFrame(benchmark::State& state)
{
    auto backend = offscreen();
    App app(*backend);
    app.registerScene(0, buildScene);
    app.start(0);
    // The first frame does the one-time rasterising, so the count is taken after it and must not
    // grow in the loop.
    app.runFrame();
    std::size_t rasterised = backend->rasterisations();
    for (auto _ : state) {
        // Nothing changes in this scene, and an unchanged screen is not drawn unless a redraw is
        // asked for.
        backend->redrawNextFrame();
        app.runFrame();
    }
    // A run that rasterised again would mix first-time work into the steady time; marked as an
    // error, it is left out of the ratios.
    if (backend->rasterisations() != rasterised)
        state.SkipWithError("a steady frame rasterised again");
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMillisecond);

void SteadyFrameFloor(benchmark::State& state)
{
    auto backend = offscreen();
    App app(*backend);
    app.registerScene(0, buildScene);
    app.start(0);
    // The same scene and first frame as in SteadyFrame, so the floor starts from the same backend
    // state.
    app.runFrame();
    BareFrame floor(*backend);
    for (auto _ : state)
        floor.draw();
}
BENCHMARK(SteadyFrameFloor)->Unit(benchmark::kMillisecond);

// The desk at 1080 x 1920 in the states a player spends the most time in.
enum DeskState { InstructionsOpen, FolderOpen, PassportOpen };

// The real game played to a state of its first folder.
struct DeskAt {
    // Declared before run, which uses it until its own destruction.
    std::unique_ptr<SdlBackend> backend = offscreen();
    GameRun run {*backend};

    explicit DeskAt(DeskState state)
    {
        // Each advance gives the game a second of its own clock to bring up the next button. After
        // a tap that finds no view, the later ones are skipped.
        run.advance(1.0);
        bool reached = run.tap("StartButton");
        run.advance(1.0);
        reached = reached && run.tap("LevelButton1");
        run.advance(1.0);
        if (state != InstructionsOpen)
            reached = reached && run.tap("Close") && run.tap("ClosedFolder");
        // PassportOpen goes through the steps of FolderOpen first, then opens the passport.
        if (state == PassportOpen)
            reached = reached && run.tap("PassportClosed");
        // Stops the whole program, since going on would time another screen under this state's
        // name.
        if (!reached)
            std::abort();
        // One more frame after the last tap's own, so that what it left for the next frame is done
        // before a benchmark takes its count.
        run.frame();
    }
};

void DeskFrame(benchmark::State& state)
{
    DeskAt desk(static_cast<DeskState>(state.range(0)));
    std::size_t rasterised = desk.backend->rasterisations();
    for (auto _ : state) {
        desk.backend->redrawNextFrame();
        desk.run.frame();
    }
    if (desk.backend->rasterisations() != rasterised)
        state.SkipWithError("a steady frame rasterised again");
}
// The arguments are the enum's values, so the goals at the end name the states by number:
// DeskFrame/2 is PassportOpen. Reordering the enum would move the goals to other states.
BENCHMARK(DeskFrame)->DenseRange(InstructionsOpen, PassportOpen)->Unit(benchmark::kMillisecond);

// A frame in which nothing changes on the screen: it is not drawn.
void DeskIdleFrame(benchmark::State& state)
{
    DeskAt desk(static_cast<DeskState>(state.range(0)));
    // No redraw is asked for here, unlike in DeskFrame.
    for (auto _ : state)
        desk.run.frame();
}
BENCHMARK(DeskIdleFrame)->DenseRange(InstructionsOpen, PassportOpen)->Unit(benchmark::kMillisecond);

void DeskFloor(benchmark::State& state)
{
    DeskAt desk(static_cast<DeskState>(state.range(0)));
    BareFrame floor(*desk.backend);
    for (auto _ : state)
        floor.draw();
}
BENCHMARK(DeskFloor)->DenseRange(InstructionsOpen, PassportOpen)->Unit(benchmark::kMillisecond);

// The first frame of the desk's scene (the world map), after the title's
// start button and the loader's wait, against a steady frame of it.
void FirstMapFrame(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    // A scene has only one first frame, so each iteration plays a new game on a new backend.
    for (auto _ : state) {
        auto backend = offscreen();
        GameRun run(*backend);
        run.advance(0.5);
        run.tap("StartButton");
        Clock::duration first {};
        // Each turn overwrites the time of the one before, so what remains is the frame in which
        // the scene changed. If that is the third, the first two are dropped.
        while (run.app().activeSceneIndex() != game::kDeskScene) {
            const auto start = Clock::now();
            run.frame();
            first = Clock::now() - start;
        }
        state.SetIterationTime(std::chrono::duration<double>(first).count());
    }
}
// Manual time keeps the game's start and the wait out of the result; the count is fixed because
// each iteration repeats them in full.
BENCHMARK(FirstMapFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void MapFrame(benchmark::State& state)
{
    auto backend = offscreen();
    GameRun run(*backend);
    run.advance(0.5);
    run.tap("StartButton");
    // Takes the game past the loader's wait, so the loop times the map and not the title.
    run.advance(1.0);
    for (auto _ : state) {
        backend->redrawNextFrame();
        run.frame();
    }
}
BENCHMARK(MapFrame)->Unit(benchmark::kMillisecond);

// A first frame whose 50 sprites are all new: 50 SVG rasterisations.
void FirstFrame50Svgs(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            // A new backend holds no sprites from the last iteration. The inner block ends while
            // the clock is paused, which keeps the teardown out of the time.
            auto backend = offscreen();
            App app(*backend);
            app.registerScene(0, [](Scene& scene) {
                View* canvas = scene.addRoot("Canvas");
                for (int i = 0; i < 50; ++i) {
                    View* view = canvas->addChild("Sprite" + std::to_string(i));
                    // Every sixth place of the 300-sprite grid, so the last sprite, i = 49, takes
                    // place 294.
                    view->setLocalPosition(spritePosition(i * 6));
                    // Four files have to give 50 different images, so each sprite is a little
                    // larger than the last: the factor runs from 1.0 to 1.98, and the stamp is 80
                    // wide at i = 0 but 86.4 at i = 4.
                    view->setSize(kSpriteSizes[static_cast<std::size_t>(i) % 4] * (1.0f + static_cast<float>(i) / 50.0f));
                    view->add<Image>()->sprite = kSpriteFiles[static_cast<std::size_t>(i) % 4];
                }
            });
            app.start(0);
            state.ResumeTiming();
            app.runFrame();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(FirstFrame50Svgs)->Unit(benchmark::kMillisecond);

}

// A desk frame has to meet two goals: a median of 5 ms over a floor of 4 ms gives 1.25, within
// 1.3, and is also under the ceiling of 8 ms. FirstFrame50Svgs is timed without a goal.
BENCHMARK_MAIN_WITH_RATIOS({"SteadyFrame", "SteadyFrameFloor", 1.3}, {"DeskFrame/0", "DeskFloor/0", 1.3},
    {"DeskFrame/1", "DeskFloor/1", 1.3}, {"DeskFrame/2", "DeskFloor/2", 1.3}, RatioReporter::ceiling("DeskFrame/0", 8.0),
    RatioReporter::ceiling("DeskFrame/1", 8.0), RatioReporter::ceiling("DeskFrame/2", 8.0),
    RatioReporter::ceiling("DeskIdleFrame/0", 0.5), RatioReporter::ceiling("DeskIdleFrame/1", 0.5),
    RatioReporter::ceiling("DeskIdleFrame/2", 0.5), {"FirstMapFrame", "MapFrame", 3.0})
