#include "bench/empty_desk.hpp"
#include "bench/ratio_reporter.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <unordered_map>
#include <vector>

namespace {

using Seconds = std::chrono::duration<double>;

// Storage of the trace itself, straight from malloc so that it never traces itself.
template<typename T>
struct MallocAllocator {
    using value_type = T;
    MallocAllocator() = default;
    template<typename U>
    MallocAllocator(const MallocAllocator<U>&)
    {
    }
    T* allocate(std::size_t n)
    {
        if (void* memory = std::malloc(n * sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    friend bool operator==(MallocAllocator, MallocAllocator) { return true; }
};

// One call of the global allocator: `size` bytes for allocation `id`, or
// (size 0) the release of allocation `id`.
struct AllocationEvent {
    std::uint32_t id;
    std::uint32_t size;
};
using Events = std::vector<AllocationEvent, MallocAllocator<AllocationEvent>>;

// Every operator new and delete of the program while `events` is set.
struct AllocationTrace {
    Events* events = nullptr;
    std::uint32_t allocations = 0;
    std::unordered_map<void*, std::uint32_t, std::hash<void*>, std::equal_to<>,
        MallocAllocator<std::pair<void* const, std::uint32_t>>>
        ids;

    void allocated(void* memory, std::size_t size)
    {
        ids[memory] = allocations;
        events->push_back({allocations++, static_cast<std::uint32_t>(size)});
    }
    // Memory from before the trace started has no id and cannot be replayed.
    void released(void* memory)
    {
        if (auto found = ids.find(memory); found != ids.end()) {
            events->push_back({found->second, 0});
            ids.erase(found);
        }
    }
};

AllocationTrace s_trace;

// A level start then its teardown, as the allocator saw them.
struct LevelAllocations {
    Events start;
    Events teardown;
    std::uint32_t allocations = 0;
};

LevelAllocations traceLevel(EmptyDesk& desk)
{
    LevelAllocations level;
    s_trace = {};
    s_trace.events = &level.start;
    desk.manager.startLevel(1);
    s_trace.events = &level.teardown;
    desk.tearDown();
    s_trace.events = nullptr;
    level.allocations = s_trace.allocations;
    s_trace.ids = {};
    return level;
}

// Makes and frees the traced blocks with malloc and free, in the traced order.
class Replay {
public:
    explicit Replay(std::uint32_t allocations)
        : m_blocks(allocations, nullptr)
    {
    }
    ~Replay()
    {
        for (void* block : m_blocks)
            std::free(block);
    }

    void run(const Events& events)
    {
        for (const AllocationEvent& event : events) {
            void*& block = m_blocks[event.id];
            if (event.size > 0) {
                block = std::malloc(event.size);
            } else {
                std::free(block);
                block = nullptr;
            }
        }
        benchmark::DoNotOptimize(m_blocks.data());
    }

private:
    std::vector<void*> m_blocks;
};

// Writes a buffer four times the last-level cache so that nothing of the
// level stays cached.
void evictCaches()
{
    static std::vector<char> s_buffer(std::size_t {128} << 20);
    for (std::size_t i = 0; i < s_buffer.size(); i += 64)
        ++s_buffer[i];
    benchmark::DoNotOptimize(s_buffer.data());
}

enum class Caches {
    AsLeft,
    Cold
};

void timeTeardowns(benchmark::State& state, Caches caches)
{
    const auto count = static_cast<int>(state.range(0));
    EmptyDesk desk(count);
    RecordSetAside noSave;
    for (auto _ : state) {
        desk.manager.startLevel(1);
        if (caches == Caches::Cold)
            evictCaches();
        const auto start = std::chrono::steady_clock::now();
        desk.tearDown();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["batch"] = count;
}

// Destroying a level's folders and the frame that frees them, per folder.
void TeardownPerFolder(benchmark::State& state)
{
    timeTeardowns(state, Caches::AsLeft);
}
BENCHMARK(TeardownPerFolder)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same teardown from cold caches, as it finds a level of 10,000 folders:
// ten folders fit in a core's cache and 10,000 do not, so only this pair
// compares the work per folder rather than where the memory lies.
void TeardownPerFolderCold(benchmark::State& state)
{
    timeTeardowns(state, Caches::Cold);
}
BENCHMARK(TeardownPerFolderCold)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The allocator's share of a teardown, per folder: the blocks of a level
// start made and freed again by malloc and free in the same sizes and the
// same order as the game's, then the teardown's frees, timed, with no
// destructor around them.
void TeardownFloor(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    EmptyDesk desk(count);
    RecordSetAside noSave;
    desk.manager.startLevel(1);
    desk.tearDown();
    const LevelAllocations level = traceLevel(desk);
    for (auto _ : state) {
        Replay replay(level.allocations);
        replay.run(level.start);
        const auto start = std::chrono::steady_clock::now();
        replay.run(level.teardown);
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["batch"] = count;
    state.counters["blocks"] = static_cast<double>(level.allocations) / count;
}
BENCHMARK(TeardownFloor)->RangeMultiplier(10)->Range(10, 10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}

void* operator new(std::size_t size)
{
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    if (s_trace.events)
        s_trace.allocated(memory, size > 0 ? size : 1);
    return memory;
}

void operator delete(void* memory) noexcept
{
    if (s_trace.events && memory)
        s_trace.released(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

BENCHMARK_MAIN_WITH_RATIOS({"TeardownPerFolder/10000", "TeardownPerFolder/10", 1.2},
    {"TeardownFloor/10000", "TeardownFloor/10", 1.2}, {"TeardownPerFolderCold/10000", "TeardownPerFolderCold/10", 1.2},
    {"TeardownPerFolder/10000", "TeardownFloor/10000", 1.3})
