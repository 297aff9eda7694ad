#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Console output plus, at the end, the time of one benchmark over another's:
// repetition i of the one over repetition i of the other, run close together
// (the repetitions are interleaved), reported as the median of those ratios
// with their lowest and highest, against a goal. A goal with no denominator
// is a ceiling in milliseconds on the median time itself.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Clock { Wall, Cpu };
    struct Ratio {
        std::string numerator;
        std::string denominator;
        double goal;
        Clock clock = Clock::Wall;
    };

    static Ratio ceiling(std::string name, double milliseconds) { return {std::move(name), "", milliseconds}; }

    RatioReporter(std::vector<Ratio> ratios, bool aggregatesOnly)
        : m_ratios(std::move(ratios))
        , m_aggregatesOnly(aggregatesOnly)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (!aggregate && !run.error_occurred && run.iterations > 0) {
                auto batch = run.counters.find("batch");
                const double iterations = static_cast<double>(run.iterations)
                    * (batch != run.counters.end() && batch->second.value > 0 ? batch->second.value : 1.0);
                m_samples[nameOf(run)].push_back(
                    {run.real_accumulated_time / iterations, run.cpu_accumulated_time / iterations});
            }
            if (aggregate || !m_aggregatesOnly || runs.size() == 1)
                shown.push_back(run);
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : m_ratios)
            report(ratio);
    }

    // False once a ratio missed its goal.
    bool allMet() const { return m_allMet; }

private:
    // Seconds per iteration, or per item when an iteration handles a
    // batch of them and says how many in its "batch" counter.
    struct Sample {
        double wall;
        double cpu;
    };

    // The benchmark's name and arguments, without the suffixes of its options.
    static std::string nameOf(const Run& run)
    {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
    }

    // The ratio of each pair of repetitions, or each repetition's milliseconds for a ceiling.
    std::vector<double> valuesOf(const Ratio& ratio) const
    {
        auto pick = [&ratio](const Sample& sample) { return ratio.clock == Clock::Cpu ? sample.cpu : sample.wall; };
        std::vector<double> values;
        auto top = m_samples.find(ratio.numerator);
        if (top == m_samples.end())
            return values;
        if (ratio.denominator.empty()) {
            for (const Sample& sample : top->second)
                values.push_back(pick(sample) * 1e3);
            return values;
        }
        auto bottom = m_samples.find(ratio.denominator);
        if (bottom == m_samples.end())
            return values;
        const std::size_t pairs = std::min(top->second.size(), bottom->second.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            if (const double below = pick(bottom->second[i]); below > 0.0)
                values.push_back(pick(top->second[i]) / below);
        }
        return values;
    }

    void report(const Ratio& ratio)
    {
        std::vector<double> values = valuesOf(ratio);
        if (values.empty())
            return;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
        const bool met = median <= ratio.goal;
        m_allMet = m_allMet && met;
        const std::string what = ratio.denominator.empty() ? ratio.numerator + " in ms"
                                                           : ratio.numerator + " / " + ratio.denominator;
        std::printf("%s (%s) = %.2f, %.2f to %.2f over %zu repetitions (goal <= %.2f: %s)\n", what.c_str(),
            ratio.clock == Clock::Cpu ? "cpu" : "wall", median, values.front(), values.back(), n, ratio.goal,
            met ? "met" : "MISSED");
    }

    std::vector<Ratio> m_ratios;
    bool m_aggregatesOnly;
    std::map<std::string, std::vector<Sample>> m_samples;
    bool m_allMet = true;
};

namespace ratio_main {

// Whether a boolean flag of Google Benchmark is given and true.
inline bool isTrueFlag(std::string_view arg, std::string_view flag)
{
    if (!arg.starts_with(flag))
        return false;
    arg.remove_prefix(flag.size());
    return arg.empty() || arg == "=true" || arg == "=1";
}

// The arguments for Google Benchmark: repetitions interleaved by default,
// and the aggregates-only flags taken out (the ratios need every
// repetition), their choice returned in `aggregatesOnly` for the display.
inline std::vector<char*> benchmarkArgs(int argc, char** argv, bool& aggregatesOnly)
{
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args {argv[0], repetitions, interleaving};
    aggregatesOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool display = arg.starts_with("--benchmark_display_aggregates_only");
        bool report = arg.starts_with("--benchmark_report_aggregates_only");
        if (display || report)
            aggregatesOnly = aggregatesOnly || isTrueFlag(arg, display ? "--benchmark_display_aggregates_only"
                                                                         : "--benchmark_report_aggregates_only");
        else
            args.push_back(argv[i]);
    }
    return args;
}

}

// A main that runs every benchmark and reports the given ratios; it fails
// when a ratio misses its goal.
#define BENCHMARK_MAIN_WITH_RATIOS(...)                                              \
    int main(int argc, char** argv)                                                  \
    {                                                                                \
        bool aggregatesOnly = false;                                                 \
        std::vector<char*> args = ratio_main::benchmarkArgs(argc, argv, aggregatesOnly); \
        int count = static_cast<int>(args.size());                                   \
        benchmark::Initialize(&count, args.data());                                  \
        RatioReporter reporter({__VA_ARGS__}, aggregatesOnly);                       \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                \
        benchmark::Shutdown();                                                       \
        return reporter.allMet() ? 0 : 1;                                            \
    }
