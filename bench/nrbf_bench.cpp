/*
 * Times the NRBF writer and reader on one and the same progress graph, which the tests' own helper
 * builds.
 */
#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/writer.hpp"
#include "tests/engine/nrbf/progress_graph.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace engine::nrbf;

// Seven played levels with thirty answers each: the largest progress record.
Graph fullProgressGraph()
{
    std::vector<std::optional<std::vector<bool>>> answers(7, std::vector<bool>(30));
    for (std::size_t k = 0; k < answers.size(); ++k) {
        // One answer in three is false, shifted by one per level: level index 0 starts false,
        // true, true and index 1 true, true, false.
        for (std::size_t i = 0; i < 30; ++i)
            (*answers[k])[i] = (i + k) % 3 != 0;
    }
    return testing::makeProgressGraph(answers);
}

void writeProgressRecord(benchmark::State& state)
{
    const auto graph = fullProgressGraph();
    for (auto _ : state) {
        auto bytes = Writer::write(graph);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(writeProgressRecord);

void readProgressRecord(benchmark::State& state)
{
    // Encoded once, outside the loop, so that only reading is timed.
    const auto bytes = *Writer::write(fullProgressGraph());
    for (auto _ : state) {
        auto graph = Reader::read(bytes);
        benchmark::DoNotOptimize(graph);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(readProgressRecord);

}

BENCHMARK_MAIN();
