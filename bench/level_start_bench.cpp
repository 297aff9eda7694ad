#include "game/progress/save_system.hpp"

#include "bench/empty_desk.hpp"
#include "bench/ratio_reporter.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace game;

namespace {

using Seconds = std::chrono::duration<double>;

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
}

BENCHMARK_MAIN_WITH_RATIOS({"LevelStartPerFolder/1000", "LevelStartPerFolder/10", 1.2},
    {"LevelStartPerFolder/10000", "LevelStartPerFolder/10", 1.2})
