#include "engine/backend/null/null_backend.hpp"
#include "engine/core/app.hpp"
#include "engine/core/tree.hpp"
#include "engine/services/log.hpp"
#include "game/dossiers/bare_desk.hpp"
#include "game/dossiers/document_sets.hpp"

#include "bench/ratio_reporter.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

// The ratios compare a folder's set-up with copying its bare template;
// the largest kinds copy ten documents, so 20 bare copies bound them.
// A live desk and, for one level, the bare folder template: the folder's
// layers and, as every folder carries, the document sets of all seven kinds,
// before any set-up.
struct Desk {
    engine::NullBackend backend;
    engine::App app {backend};
    game::BareDesk bare;
    std::unique_ptr<engine::View> folderTemplate = engine::View::create("Folder");
    engine::View* root = nullptr;
    std::shared_ptr<game::FolderAsset> asset;
    long copies = 0;

    explicit Desk(int level)
    {
        engine::Log::setSink([](std::string_view) { });
        app.registerScene(0, [](engine::Scene& scene) { scene.addRoot("Desk"); });
        app.start(0);
        root = app.findView("Desk");
        bare.addDocuments(*folderTemplate, level);
        for (int other = 1; other <= 7; ++other) {
            if (other == level)
                continue;
            game::addDocumentSet(*folderTemplate, other,
                [this](const std::string& name) { return const_cast<engine::View*>(&bare.documentTemplate(name)); },
                &bare.deskDate());
        }
        asset = game::BareDesk::folderAsset(level, bare.testPerson());
    }
    ~Desk() { engine::Log::setSink({}); }

    engine::View* copy()
    {
        return engine::instantiate(*folderTemplate, root);
    }

    // Destroys are deferred to the end of a frame: run one now and then.
    void release(engine::View* folder)
    {
        engine::destroy(folder);
        if (++copies % 256 == 0)
            app.runFrame();
    }
};

using Seconds = std::chrono::duration<double>;

// Each iteration handles a batch of folders, so the clock is read once per
// batch and not around every folder; the ratios are per folder.
constexpr int kBatch = 64;

void CopyBareFolder(benchmark::State& state)
{
    Desk desk(static_cast<int>(state.range(0)));
    std::vector<engine::View*> folders(kBatch);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (auto& folder : folders)
            folder = desk.copy();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
        for (auto* folder : folders)
            desk.release(folder);
    }
    state.counters["batch"] = kBatch;
}
BENCHMARK(CopyBareFolder)->DenseRange(1, 7)->UseManualTime();

void SetUpFolder(benchmark::State& state)
{
    Desk desk(static_cast<int>(state.range(0)));
    std::vector<engine::View*> folders(kBatch);
    for (auto _ : state) {
        for (auto& folder : folders)
            folder = desk.copy();
        const auto start = std::chrono::steady_clock::now();
        for (auto* folder : folders) {
            // The level's own set was added first.
            auto* docs = folder->get<game::LevelDocuments>();
            docs->setValidities(*desk.asset);
            docs->setSituation(*desk.asset);
        }
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
        for (auto* folder : folders)
            desk.release(folder);
    }
    state.counters["batch"] = kBatch;
}
BENCHMARK(SetUpFolder)->DenseRange(1, 7)->UseManualTime();

}

BENCHMARK_MAIN_WITH_RATIOS({"SetUpFolder/1", "CopyBareFolder/1", 20.0}, {"SetUpFolder/2", "CopyBareFolder/2", 20.0},
    {"SetUpFolder/3", "CopyBareFolder/3", 20.0}, {"SetUpFolder/4", "CopyBareFolder/4", 20.0},
    {"SetUpFolder/5", "CopyBareFolder/5", 20.0}, {"SetUpFolder/6", "CopyBareFolder/6", 20.0},
    {"SetUpFolder/7", "CopyBareFolder/7", 20.0})
