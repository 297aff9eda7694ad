#include "engine/services/asset_dir.hpp"
#include "game/data/app_names.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path tool()
{
    return engine::assetDir(game::kAppNames).parent_path() / "bin" / "guichet-balance";
}

// The tool's standard output and exit status.
std::pair<std::string, int> run(const std::string& arguments)
{
    std::string output;
    FILE* pipe = ::popen((tool().string() + " " + arguments + " 2>/dev/null").c_str(), "r");
    std::array<char, 4096> buffer {};
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    int status = ::pclose(pipe);
    return {output, WEXITSTATUS(status)};
}

}

TEST(GuichetBalance, ASeedGivesTheSameReportAndSharesAddUp)
{
    if (!std::filesystem::exists(tool()))
        GTEST_SKIP() << "guichet-balance is not built";
    // Level 1 has details, 2 authored records, 5 the two-document draw.
    for (int level : {1, 2, 5}) {
        const std::string arguments = "--level " + std::to_string(level) + " --folders 300 --seed 11 --desk-date 01.01.2021";
        auto [first, status] = run(arguments);
        ASSERT_EQ(status, 0) << level;
        EXPECT_EQ(run(arguments).first, first) << level;
        const auto report = nlohmann::json::parse(first);
        EXPECT_EQ(report["level"], level);
        EXPECT_EQ(report["folders"], 300);
        EXPECT_GT(report["mustAccept"].get<double>(), 0.0) << level;
        EXPECT_LT(report["mustAccept"].get<double>(), 1.0) << level;
        EXPECT_FALSE(report["documents"].empty());
        EXPECT_EQ(report["details"].empty(), level != 1);
        for (const char* table : {"documents", "details"}) {
            for (const auto& [key, shares] : report[table].items()) {
                double sum = 0.0;
                for (const auto& [value, share] : shares.items())
                    sum += share.get<double>();
                EXPECT_NEAR(sum, 1.0, 1e-9) << level << " " << key;
            }
        }
    }
}

TEST(GuichetBalance, BadArgumentsAreRefused)
{
    if (!std::filesystem::exists(tool()))
        GTEST_SKIP() << "guichet-balance is not built";
    for (const char* arguments : {"", "--level 8 --folders 3", "--level 2", "--level 2 --folders 0",
             "--level 2 --folders 5 --desk-date 2021-01-01", "--level 2 --folders 5 --colour red"})
        EXPECT_EQ(run(arguments).second, 2) << arguments;
}

// Level 1's dates are written for 2026: a desk in a later year moves them
// forward, so the share to accept stays where it is instead of falling to 0.
TEST(GuichetBalance, LevelOnePlaysAlikeInLaterYears)
{
    if (!std::filesystem::exists(tool()))
        GTEST_SKIP() << "guichet-balance is not built";
    auto mustAccept = [](const char* deskDate, int seed) {
        auto [output, status] = run("--level 1 --folders 20000 --seed " + std::to_string(seed) + " --desk-date " + deskDate);
        EXPECT_EQ(status, 0) << deskDate;
        return nlohmann::json::parse(output)["mustAccept"].get<double>();
    };
    const double today = mustAccept("30.12.2026", 5);
    EXPECT_GT(today, 0.25);
    // Three standard errors of a difference of two shares over 20000 folders.
    // The same day of the year; before the move, the last two days of 2027 rejected every folder.
    for (auto [deskDate, seed] : {std::pair {"30.12.2027", 6}, std::pair {"30.12.2028", 7}, std::pair {"30.12.2040", 8}})
        EXPECT_NEAR(mustAccept(deskDate, seed), today, 0.02) << deskDate;
}
