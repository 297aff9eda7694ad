#pragma once

#include "engine/services/app_names.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every failure of DataDir: what failed (with the path) and why (strerror).
class DataDirError : public std::runtime_error {
public:
    DataDirError(std::string what, std::filesystem::path path, int errorNumber);
    // With a reason of its own instead of strerror's.
    DataDirError(std::string what, std::filesystem::path path, int errorNumber, const std::string& reason);

    const std::filesystem::path& path() const { return m_path; }
    int errorNumber() const { return m_errorNumber; }

private:
    std::filesystem::path m_path;
    int m_errorNumber;
};

// The per-user private data directory of an app: $<envPrefix>_DATA_DIR when
// set, else $XDG_DATA_HOME/<dataFolder>, else $HOME/.local/share/<dataFolder>.
// It is created (mode 0700) when missing.
//
// Names are plain file names inside the directory ("player.json"): no '/',
// not "." or "..". Every operation either succeeds or throws DataDirError;
// none reports failure through its result.
class DataDir {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Resolves the directory from the environment and creates it.
    explicit DataDir(const AppNames& names);
    explicit DataDir(std::filesystem::path directory);

    const std::filesystem::path& path() const { return m_directory; }
    std::filesystem::path pathOf(std::string_view name) const;

    bool exists(std::string_view name) const;
    // A regular file of at most `maxBytes`, read without ever waiting (see
    // Files::readRegular); anything else throws.
    Bytes readAll(std::string_view name, std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;
    // Creates an empty file or empties an existing one.
    void createOrTruncate(std::string_view name) const;
    // Creates or truncates, then writes; not atomic (see writeAtomically).
    void write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    // Writes a temporary file in the directory, fsyncs it and renames it over
    // `name`. On failure the old file is untouched and the temporary removed.
    void writeAtomically(std::string_view name, std::span<const std::uint8_t> bytes) const;
    // Returns false when there was no such file.
    bool remove(std::string_view name) const;
    void rename(std::string_view from, std::string_view to) const;
    // Removes the temporary files that writeAtomically(name) left behind when
    // it was cut short; returns how many there were.
    int removeTemporaries(std::string_view name) const;

    // Called after every change to a file of any data directory (a backend
    // that keeps the directory elsewhere stores it then); empty to stop.
    static void setChangeListener(std::function<void()> listener);

    // Test hook: every later file write fails with EIO once this many bytes
    // have been written to that file; nullopt turns it off.
    static void failWritesAfterForTests(std::optional<std::size_t> bytes);

    static std::filesystem::path resolveFromEnvironment(const AppNames& names);

private:
    void ensureDirectory() const;

    std::filesystem::path m_directory;
};

}
