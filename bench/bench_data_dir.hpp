/*
 * Makes a temporary directory named after the process id, so that parallel runs stay apart, and
 * points the game's DATA_DIR variable at it.
 */
#pragma once

#include "game/data/app_names.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// The save system's data directory for the whole run, removed at exit.
class BenchDataDir {
public:
    static const BenchDataDir& get()
    {
        // Built on the first get(), so the variable is set only from that call on.
        static const BenchDataDir s_dir;
        return s_dir;
    }

    const std::filesystem::path& path() const { return m_path; }

private:
    BenchDataDir() : m_path(std::filesystem::temp_directory_path() / ("guichet-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
        ::setenv(game::kAppNames.variable("DATA_DIR").c_str(), m_path.c_str(), 1);
    }
    ~BenchDataDir() { std::filesystem::remove_all(m_path); }

    std::filesystem::path m_path;
};
