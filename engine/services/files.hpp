#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A whole file as read by Files::readRegular, or why it could not be.
struct FileContent {
    std::vector<std::uint8_t> bytes;
    // 0 when read; otherwise an errno value and one English phrase such as
    // "is not a regular file" or "cannot be read: Input/output error".
    int errorNumber = 0;
    std::string failure;

    bool ok() const { return errorNumber == 0; }
};

// Read-only access to the files the game ships (level data, manifests),
// so that code above the engine never touches the file system itself.
class Files {
public:
    // Level data and manifests are a few kilobytes; anything far larger is not one.
    static constexpr std::size_t kMaxDataFileBytes = 8 * 1024 * 1024;

    // A regular file of at most `maxBytes`, read without ever waiting: a
    // directory, a FIFO or a device is refused without being read, and so
    // is a larger file.
    static FileContent readRegular(const std::filesystem::path& file, std::size_t maxBytes);
    static bool isFile(const std::filesystem::path& file);
    // Whether `relative` names a regular file inside `folder`, once every
    // symbolic link is followed: no absolute path, no "..", no link out.
    static bool isFileWithin(const std::filesystem::path& folder, const std::filesystem::path& relative);
};

}
