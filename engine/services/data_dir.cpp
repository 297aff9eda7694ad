/*
 * Keeps an app's files in one directory and turns failed system calls into DataDirError. Public
 * operations take a bare name, which pathOf checks and joins to the directory; the writing ones
 * first make sure the directory exists, then work through File, which owns the descriptor. The
 * change listener and the test write limit are shared by all DataDir objects, and the listener
 * runs only once a change has succeeded.
 */
#include "engine/services/data_dir.hpp"

#include "engine/services/files.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::function<void()>& changeListener()
{
    static std::function<void()> s_listener;
    return s_listener;
}

void changed()
{
    if (changeListener())
        changeListener()();
}

std::optional<std::size_t>& failAfter()
{
    static std::optional<std::size_t> s_bytes;
    return s_bytes;
}

// writeAtomically's temporary files for `name` start with this.
std::string temporaryPrefix(std::string_view name)
{
    return "." + std::string(name) + ".tmp-";
}

// An unset variable reads as empty, so callers treat unset and empty alike.
std::string_view env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The default argument reads errno at the call, so nothing that may change errno should come
// between the failed system call and this one.
[[noreturn]] void fail(const std::string& what, const fs::path& path, int errorNumber = errno)
{
    throw DataDirError(what, path, errorNumber);
}

// Closes the descriptor on every path out of a scope.
class File {
public:
    // The mode counts only when the file is created: the owner alone may read and write it.
    File(const fs::path& path, int flags, const char* what) : File(path, ::open(path.c_str(), flags | O_CLOEXEC, 0600))
    {
        if (m_fd < 0)
            fail(what, path);
    }
    // Takes over a descriptor that is already open and closes it in the end.
    File(fs::path path, int fd) : m_path(std::move(path)), m_fd(fd) { }
    ~File() { if (m_fd >= 0) ::close(m_fd); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int fd() const { return m_fd; }

    void writeAll(std::span<const std::uint8_t> bytes)
    {
        std::size_t done = 0;
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        while (done < bytes.size()) {
            std::size_t chunk = bytes.size() - done;
            if (failAfter()) {
                // With a limit of 10 and 25 bytes to write, the first chunk is cut to 10 and the
                // next turn fails. A write of exactly 10 bytes succeeds, as the loop ends first.
                if (done >= *failAfter())
                    fail("cannot write", m_path, EIO);
                chunk = std::min(chunk, *failAfter() - done);
            }
            const ssize_t n = ::write(m_fd, bytes.data() + done, chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                fail("cannot write", m_path);
            done += static_cast<std::size_t>(n);
        }
    }

    void sync()
    {
        if (::fsync(m_fd) != 0)
            fail("cannot flush", m_path);
    }

    void close()
    {
        // The member is cleared before closing, so the destructor does not close the same number
        // again when this throws.
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0)
            fail("cannot close", m_path);
    }

private:
    fs::path m_path;
    int m_fd;
};

}

DataDirError::DataDirError(std::string what, fs::path path, int errorNumber)
    : DataDirError(std::move(what), std::move(path), errorNumber, std::strerror(errorNumber))
{
}

// The base class is initialised before the members, so the message is built while path still holds
// its value.
DataDirError::DataDirError(std::string what, fs::path path, int errorNumber, const std::string& reason)
    : std::runtime_error(what + (path.empty() ? "" : " " + path.string()) + ": " + reason)
    , m_path(std::move(path))
    , m_errorNumber(errorNumber)
{
}

DataDir::DataDir(const AppNames& names) : DataDir(resolveFromEnvironment(names)) { }

DataDir::DataDir(fs::path directory) : m_directory(std::move(directory))
{
    // "/a/b/" names the directory "/a/b".
    if (!m_directory.has_filename() && m_directory.has_relative_path())
        m_directory = m_directory.parent_path();
    ensureDirectory();
}

fs::path DataDir::resolveFromEnvironment(const AppNames& names)
{
    const std::string overrideVariable = names.variable("DATA_DIR");
    if (!env(overrideVariable.c_str()).empty())
        return fs::path(env(overrideVariable.c_str()));
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const fs::path xdg(env("XDG_DATA_HOME")); xdg.is_absolute())
        return xdg / names.dataFolder;
    if (!env("HOME").empty())
        return fs::path(env("HOME")) / ".local" / "share" / names.dataFolder;
    fail("no data directory (" + overrideVariable + ", XDG_DATA_HOME and HOME are unset)", "", ENOENT);
}

void DataDir::ensureDirectory() const
{
    // Missing parents get the default permissions; only the last directory is made private, by
    // mkdir. One that exists already keeps its mode.
    std::error_code error;
    if (!m_directory.parent_path().empty())
        fs::create_directories(m_directory.parent_path(), error);
    if (error)
        fail("cannot create the directory", m_directory, error.value());
    if (::mkdir(m_directory.c_str(), 0700) != 0 && errno != EEXIST)
        fail("cannot create the directory", m_directory);
    // EEXIST is also what mkdir reports when a plain file has this name, so the kind is checked
    // here.
    if (!fs::is_directory(m_directory, error))
        fail("cannot use the directory", m_directory, error ? error.value() : ENOTDIR);
}

fs::path DataDir::pathOf(std::string_view name) const
{
    // A slash or a dot name could lead out of the directory, and a NUL would cut the path short in
    // the system calls.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos
        || name.find('\0') != std::string_view::npos)
        fail("invalid file name \"" + std::string(name) + "\" in", m_directory, EINVAL);
    return m_directory / name;
}

bool DataDir::exists(std::string_view name) const
{
    std::error_code error;
    const bool found = fs::exists(pathOf(name), error);
    if (error)
        fail("cannot look for", pathOf(name), error.value());
    return found;
}

DataDir::Bytes DataDir::readAll(std::string_view name, std::size_t maxBytes) const
{
    const fs::path path = pathOf(name);
    FileContent content = Files::readRegular(path, maxBytes);
    if (!content.ok())
        throw DataDirError("cannot read", path, content.errorNumber, content.failure);
    return std::move(content.bytes);
}

void DataDir::createOrTruncate(std::string_view name) const
{
    write(name, {});
}

void DataDir::write(std::string_view name, std::span<const std::uint8_t> bytes) const
{
    // The directory may have been removed since the constructor made it.
    ensureDirectory();
    File file(pathOf(name), O_WRONLY | O_CREAT | O_TRUNC, "cannot create");
    file.writeAll(bytes);
    // Closed by hand because the destructor ignores errors; a failure here throws before the
    // listener is told.
    file.close();
    changed();
}

void DataDir::writeAtomically(std::string_view name, std::span<const std::uint8_t> bytes) const
{
    const fs::path target = pathOf(name);
    ensureDirectory();
    // The temporary lies in the same directory so that the rename stays within one file system and
    // can replace the target in a single step. For player.json the name is .player.json.tmp- and
    // six characters that mkostemp fills in, changing temp in place.
    std::string temp = (m_directory / (temporaryPrefix(name) + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        fail("cannot create a temporary file", temp);
    try {
        File file(temp, fd);
        file.writeAll(bytes);
        // The data must reach the disk before the rename, or a crash could leave the new name on
        // incomplete content.
        file.sync();
        file.close();
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            // Saved first, as building the message may change errno.
            const int error = errno;
            fail("cannot rename " + temp + " to", target, error);
        }
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // Best effort: makes the rename durable. The new file is in place already,
    // so a failure here is not reported as a failed write.
    if (const int dir = ::open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    changed();
}

bool DataDir::remove(std::string_view name) const
{
    const fs::path path = pathOf(name);
    if (::unlink(path.c_str()) == 0) {
        changed();
        return true;
    }
    // A missing file is an ordinary answer, and since nothing changed the listener is not called.
    if (errno == ENOENT)
        return false;
    fail("cannot remove", path);
}

void DataDir::rename(std::string_view from, std::string_view to) const
{
    const fs::path source = pathOf(from);
    const fs::path target = pathOf(to);
    // An existing file at the target is replaced.
    if (::rename(source.c_str(), target.c_str()) != 0) {
        const int error = errno;
        fail("cannot rename " + source.string() + " to", target, error);
    }
    changed();
}

void DataDir::setChangeListener(std::function<void()> listener)
{
    changeListener() = std::move(listener);
}

int DataDir::removeTemporaries(std::string_view name) const
{
    // Going through pathOf rejects an invalid name before anything is deleted.
    const std::string prefix = temporaryPrefix(pathOf(name).filename().string());
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator it(m_directory, error), end; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        // A file that cannot be unlinked is passed over and not counted; only a failure to list
        // the directory throws.
        if (file.starts_with(prefix) && ::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    if (error)
        fail("cannot list", m_directory, error.value());
    return removed;
}

void DataDir::failWritesAfterForTests(std::optional<std::size_t> bytes)
{
    failAfter() = bytes;
}

}
