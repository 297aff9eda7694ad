/*
 * Reads whole regular files up to a size limit and tests whether paths name regular files,
 * reporting failures as values. A read opens the file first and then examines the open descriptor,
 * so the type and size checks concern the very file whose bytes are read. The containment test
 * resolves both paths to their real locations before comparing them.
 */
#include "engine/services/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// The error number must not be 0, since FileContent::ok() takes 0 for success.
FileContent failed(int errorNumber, std::string failure)
{
    FileContent content;
    content.errorNumber = errorNumber;
    content.failure = std::move(failure);
    return content;
}

FileContent failedCall(const char* what)
{
    // Saved first, because building the message may itself change errno.
    const int error = errno;
    return failed(error, std::string(what) + ": " + std::strerror(error));
}

// Closes the descriptor on every path out of a scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

FileContent readOpened(int fd, std::size_t maxBytes)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failedCall("cannot be examined");
    if (S_ISDIR(info.st_mode))
        return failed(EISDIR, "is a directory, not a file");
    if (!S_ISREG(info.st_mode))
        return failed(EINVAL, "is not a regular file");
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    // Refuses before any memory is reserved for the content.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return failed(EFBIG, tooLarge);
    FileContent content;
    content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data arrived; the read is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failedCall("cannot be read");
        // Zero bytes mark the end of the file, the one successful way out of the loop.
        if (n == 0)
            return content;
        // The file may have grown since it was examined.
        if (content.bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            return failed(EFBIG, tooLarge);
        content.bytes.insert(content.bytes.end(), buffer, buffer + n);
    }
}

}

FileContent Files::readRegular(const std::filesystem::path& file, std::size_t maxBytes)
{
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting.
    const Descriptor descriptor {::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (descriptor.fd < 0)
        return failedCall("cannot be opened");
    return readOpened(descriptor.fd, maxBytes);
}

bool Files::isFile(const std::filesystem::path& file)
{
    // The error_code overload does not throw on a file system error; the answer is then false.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

bool Files::isFileWithin(const std::filesystem::path& folder, const std::filesystem::path& relative)
{
    if (relative.empty() || relative.is_absolute() || relative.has_root_name())
        return false;
    // Refuses ".." wherever it stands, so "a/../b" fails even though it would stay inside the
    // folder.
    for (const auto& part : relative) {
        if (part == "..")
            return false;
    }
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error)
        return false;
    // Resolving needs an existing path, so a missing file ends here with an error.
    const std::filesystem::path target = std::filesystem::canonical(folder / relative, error);
    if (error || !isFile(target))
        return false;
    // Compares path components, not characters: "/data/levels2" is not inside "/data/level". The
    // target lies within when all of the root's components match.
    const auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    return rootEnd == root.end();
}

}
