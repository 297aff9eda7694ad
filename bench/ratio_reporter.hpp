#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Console output plus, at the end, the time of one benchmark over another's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string numerator;
        std::string denominator;
        double goal;
    };

    explicit RatioReporter(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) { }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : m_ratios) {
            auto top = m_times.find(ratio.numerator);
            auto bottom = m_times.find(ratio.denominator);
            if (top == m_times.end() || bottom == m_times.end() || bottom->second <= 0.0)
                continue;
            double value = top->second / bottom->second;
            std::printf("%s / %s = %.2f (goal <= %.2f)\n", ratio.numerator.c_str(), ratio.denominator.c_str(),
                value, ratio.goal);
        }
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_times;
};

// A main that runs every benchmark and reports the given ratios.
#define BENCHMARK_MAIN_WITH_RATIOS(...)                       \
    int main(int argc, char** argv)                           \
    {                                                         \
        benchmark::Initialize(&argc, argv);                   \
        RatioReporter reporter({__VA_ARGS__});                \
        benchmark::RunSpecifiedBenchmarks(&reporter);         \
        benchmark::Shutdown();                                \
        return 0;                                             \
    }
