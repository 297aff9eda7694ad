#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Read-only access to the files the game ships (level data, manifests),
// so that code above the engine never touches the file system itself.
class Files {
public:
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& file);
    static bool isFile(const std::filesystem::path& file);
};

}
