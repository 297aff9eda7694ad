#include "engine/backend/null/null_backend.hpp"
#include "game/play/game_manager.hpp"
#include "game/progress/player.hpp"
#include "game/progress/save_system.hpp"

#include "bench/game_run.hpp"
#include "bench/ratio_reporter.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

using namespace game;

namespace {

using Seconds = std::chrono::duration<double>;

// The desk of level 1, its folders cleared, with a list of `count` folders
// made of level 1's own in turn.
struct EmptyDesk {
    engine::NullBackend backend;
    GameRun run {backend, kDeskScene};
    GameManager& manager;

    explicit EmptyDesk(int count)
        : manager(*GameManager::instance)
    {
        run.frame();
        const auto real = GameRun::content()->levels.foldersCountryEntry;
        manager.foldersCountryEntry.clear();
        for (int i = 0; i < count; ++i)
            manager.foldersCountryEntry.push_back(real[static_cast<std::size_t>(i) % real.size()]);
        tearDown();
    }

    // Destroys every folder, as the world map does, and runs the frame that frees them.
    void tearDown()
    {
        for (auto& folder : manager._allFolders)
            engine::destroy(folder.get());
        manager._allFolders.clear();
        run.frame();
    }
};

// Sets the holder's record aside while it lives, so a level start saves nothing.
class RecordSetAside {
public:
    RecordSetAside() : m_record(std::move(Player::instance->playerData)) { Player::instance->playerData.reset(); }
    ~RecordSetAside() { Player::instance->playerData = std::move(m_record); }

private:
    std::optional<PlayerData> m_record;
};

// A level start without its save, per folder.
void LevelStartPerFolder(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    EmptyDesk desk(count);
    RecordSetAside noSave;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        desk.manager.startLevel(1);
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
        desk.tearDown();
    }
    state.counters["batch"] = count;
}
BENCHMARK(LevelStartPerFolder)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The one save of a level start: the fresh answers of a level of ten folders.
void LevelStartSave(benchmark::State& state)
{
    EmptyDesk desk(10);
    for (auto _ : state)
        SaveSystem::SaveData(*Player::instance->playerData);
}
BENCHMARK(LevelStartSave)->Unit(benchmark::kMicrosecond);

// Destroying a level's folders and the frame that frees them, per folder.
void TeardownPerFolder(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    EmptyDesk desk(count);
    RecordSetAside noSave;
    for (auto _ : state) {
        desk.manager.startLevel(1);
        const auto start = std::chrono::steady_clock::now();
        desk.tearDown();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["batch"] = count;
}
BENCHMARK(TeardownPerFolder)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN_WITH_RATIOS({"LevelStartPerFolder/1000", "LevelStartPerFolder/10", 1.2},
    {"LevelStartPerFolder/10000", "LevelStartPerFolder/10", 1.2}, {"TeardownPerFolder/10000", "TeardownPerFolder/10", 1.2})
