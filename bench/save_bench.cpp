#include "engine/services/data_dir.hpp"
#include "game/data/app_names.hpp"
#include "game/progress/save_format.hpp"
#include "game/progress/save_system.hpp"

#include "bench/bench_data_dir.hpp"
#include "bench/ratio_reporter.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace game;

namespace {

namespace fs = std::filesystem;

// Seven played levels with thirty answers each: the largest progress record.
PlayerData fullRecord()
{
    PlayerData record(PlayerData::kLevelCount);
    for (auto& level : record.levels) {
        level.levelLocked = false;
        level.StarsCollected = level.levelIndex % 4;
        level.caseAnswers.emplace();
        for (int i = 0; i < 30; ++i)
            level.caseAnswers->push_back((i * level.levelIndex) % 3 != 0);
    }
    record.currentLevel = PlayerData::kLevelCount;
    return record;
}

void SaveRecord(benchmark::State& state)
{
    BenchDataDir::get();
    const PlayerData record = fullRecord();
    for (auto _ : state)
        SaveSystem::SaveData(record);
}
BENCHMARK(SaveRecord)->Unit(benchmark::kMicrosecond);

void LoadRecord(benchmark::State& state)
{
    BenchDataDir::get();
    SaveSystem::SaveData(fullRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveSystem::LoadPlayer());
}
BENCHMARK(LoadRecord)->Unit(benchmark::kMicrosecond);

// The floor under SaveRecord: the bytes of the same record, already encoded,
// written as writeAtomically does (temporary file, fsync, rename, fsync of
// the folder), by hand.
void WriteSameBytes(benchmark::State& state)
{
    const fs::path folder = BenchDataDir::get().path();
    const auto bytes = SaveFormat::encode(fullRecord());
    const fs::path target = folder / "same-bytes";
    for (auto _ : state) {
        std::string temp = (folder / ".same-bytes.tmp-XXXXXX").string();
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0
            || ::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
            state.SkipWithError("cannot write the same bytes");
            break;
        }
        if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
}
BENCHMARK(WriteSameBytes)->Unit(benchmark::kMicrosecond);

}

// The flushes make wall time mostly the disk's: the processor's share is
// compared on its own.
BENCHMARK_MAIN_WITH_RATIOS({"SaveRecord", "WriteSameBytes", 1.2, RatioReporter::Clock::Cpu},
    {"SaveRecord", "WriteSameBytes", 1.2, RatioReporter::Clock::Wall})
