/*
 * Runs DataDir against a real directory on disk and checks path resolution, creation, file
 * operations, error texts and change notices. The fixture makes a fresh temporary root for each
 * test and points GUICHET_DATA_DIR at a "data" folder under it, which is absent until a DataDir is
 * constructed. Failures come from real file system states or from an injected write limit, and
 * errorOf turns the thrown DataDirError into text to search. The environment, the write limit and
 * the change listener outlive any one DataDir, so they are put back before a test ends.
 */
#include "engine/services/data_dir.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr AppNames kNames {"GUICHET", "guichet"};

// Sets (or unsets, with nullopt) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name)
    {
        // The old value is copied into a string because the buffer getenv returns may change once
        // setenv or unsetenv runs.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty m_old means the variable was unset before, which differs from being set to an
        // empty string. Nested scopes on one variable unwind correctly because locals are
        // destroyed in reverse order.
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the scope; the callers pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

// The limit is static state of DataDir, not of one instance, so the destructor clears it even when
// an assertion leaves the scope early.
class ScopedWriteFailure {
public:
    explicit ScopedWriteFailure(std::size_t bytes) { DataDir::failWritesAfterForTests(bytes); }
    ~ScopedWriteFailure() { DataDir::failWritesAfterForTests(std::nullopt); }
};

DataDir::Bytes bytesOf(std::string_view text) { return DataDir::Bytes(text.begin(), text.end()); }

// Catches DataDirError alone, so any other exception still fails the test. When nothing is thrown
// the text is "no error", which contains none of the fragments the tests look for.
std::string errorOf(auto&& operation)
{
    try {
        operation();
    } catch (const DataDirError& error) {
        return error.what();
    }
    return "no error";
}

class DataDirTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "guichet-data-dir-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_env.emplace("GUICHET_DATA_DIR", (m_root / "data").string());
    }
    void TearDown() override
    {
        m_env.reset();
        // Widens the root only, not what lies inside it. A test that narrows the data directory
        // must restore that itself, or remove_all may fail.
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_root);
    }

    // The files of the data directory, hidden temporaries included.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_root / "data"))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_root;
    std::optional<ScopedEnv> m_env;
};

}

TEST_F(DataDirTest, ResolvesTheOverrideThenXdgThenHome)
{
    EXPECT_EQ(DataDir::resolveFromEnvironment(kNames), m_root / "data");
    // With the override gone, the remaining cases depend only on the two variables set here, not
    // on the machine running the test.
    ScopedEnv noOverride("GUICHET_DATA_DIR", std::nullopt);
    ScopedEnv home("HOME", "/home/clerk");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(DataDir::resolveFromEnvironment(kNames), fs::path("/xdg/data/guichet"));
    }
    {
        // A relative XDG_DATA_HOME is passed over as if unset, so the result falls back to
        // .local/share under HOME.
        ScopedEnv relativeXdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(DataDir::resolveFromEnvironment(kNames), fs::path("/home/clerk/.local/share/guichet"));
    }
    ScopedEnv noXdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DataDir::resolveFromEnvironment(kNames), fs::path("/home/clerk/.local/share/guichet"));
    ScopedEnv noHome("HOME", std::nullopt);
    EXPECT_THROW(DataDir::resolveFromEnvironment(kNames), DataDirError);
}

TEST_F(DataDirTest, CreatesTheMissingDirectoryPrivately)
{
    ASSERT_FALSE(fs::exists(m_root / "data"));
    DataDir dir(kNames);
    EXPECT_EQ(dir.path(), m_root / "data");
    EXPECT_TRUE(fs::is_directory(m_root / "data"));
    // The mask drops the set-id and sticky bits; what remains must be exactly 0700, with nothing
    // for group or others.
    EXPECT_EQ(fs::status(m_root / "data").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(DataDirTest, CreatesReadsRenamesAndRemovesFiles)
{
    DataDir dir(kNames);
    EXPECT_FALSE(dir.exists("player.json"));
    dir.createOrTruncate("player.json");
    EXPECT_TRUE(dir.exists("player.json"));
    EXPECT_TRUE(dir.readAll("player.json").empty());

    dir.write("player.json", bytesOf("first save"));
    EXPECT_EQ(dir.readAll("player.json"), bytesOf("first save"));
    dir.createOrTruncate("player.json");
    EXPECT_TRUE(dir.readAll("player.json").empty());

    // The content runs through every byte value, zero included, since 7 and 256 share no factor:
    // index 37 gives 259, stored as 3. A read that stops at a zero byte or returns a short block
    // would show up.
    DataDir::Bytes large(100000);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::uint8_t>(i * 7);
    dir.write("large.bin", large);
    EXPECT_EQ(dir.readAll("large.bin"), large);

    dir.rename("large.bin", "moved.bin");
    EXPECT_FALSE(dir.exists("large.bin"));
    EXPECT_EQ(dir.readAll("moved.bin"), large);

    EXPECT_TRUE(dir.remove("player.json"));
    EXPECT_FALSE(dir.exists("player.json"));
    // Removing a file that is already gone reports false and does not throw.
    EXPECT_FALSE(dir.remove("player.json"));
}

TEST_F(DataDirTest, AtomicWriteReplacesTheFile)
{
    DataDir dir(kNames);
    dir.writeAtomically("player.json", bytesOf("old"));
    EXPECT_EQ(dir.readAll("player.json"), bytesOf("old"));
    dir.writeAtomically("player.json", bytesOf("new and longer"));
    EXPECT_EQ(dir.readAll("player.json"), bytesOf("new and longer"));
    // A temporary left behind by either write would appear here as a second entry.
    EXPECT_EQ(files(), std::vector<std::string>{"player.json"});
}

TEST_F(DataDirTest, FailedAtomicWriteKeepsTheOldFileAndNoTemporary)
{
    DataDir dir(kNames);
    dir.writeAtomically("player.json", bytesOf("old content"));
    {
        // Only 4 of the 11 new bytes may be written, so the failure comes partway through the
        // content, before the old file is replaced.
        ScopedWriteFailure failure(4);
        const std::string error = errorOf([&] { dir.writeAtomically("player.json", bytesOf("new content")); });
        EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
        EXPECT_NE(error.find((m_root / "data").string()), std::string::npos) << error;
        EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
    }
    EXPECT_EQ(dir.readAll("player.json"), bytesOf("old content"));
    EXPECT_EQ(files(), std::vector<std::string>{"player.json"});
}

TEST_F(DataDirTest, FailedRenameRemovesTheTemporary)
{
    DataDir dir(kNames);
    // A non-empty directory cannot be replaced by a file, even by root.
    fs::create_directories(m_root / "data" / "player.json" / "inside");
    const std::string error = errorOf([&] { dir.writeAtomically("player.json", bytesOf("new")); });
    EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(m_root / "data" / "player.json" / "inside"));
    // The one entry is the blocking directory itself; the temporary that could not take its place
    // must be gone.
    EXPECT_EQ(files(), std::vector<std::string>{"player.json"});
}

TEST_F(DataDirTest, UnusableDirectoryGivesAClearError)
{
    std::ofstream(m_root / "file") << "not a directory";
    // A regular file stands where a parent directory is needed, so creation fails with ENOTDIR.
    ScopedEnv underAFile("GUICHET_DATA_DIR", (m_root / "file" / "data").string());
    const std::string error = errorOf([] { DataDir dir(kNames); });
    EXPECT_NE(error.find("cannot create the directory"), std::string::npos) << error;
    EXPECT_NE(error.find((m_root / "file").string()), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOTDIR)), std::string::npos) << error;

    // Here the path itself exists but is a file, which must also be refused and not taken as an
    // already created directory.
    ScopedEnv isAFile("GUICHET_DATA_DIR", (m_root / "file").string());
    EXPECT_NE(errorOf([] { DataDir dir(kNames); }).find(std::strerror(ENOTDIR)), std::string::npos);
}

TEST_F(DataDirTest, ReadOnlyDirectoryGivesAClearError)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only directories";
    DataDir dir(kNames);
    dir.write("player.json", bytesOf("old"));
    // Read and execute still allow listing and opening files, but no new entry can be made, so the
    // atomic write fails at its temporary file.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string error = errorOf([&] { dir.writeAtomically("player.json", bytesOf("new")); });
    // Restored before the checks so that the later read and the cleanup in TearDown can work
    // whatever the checks find.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_NE(error.find("cannot create a temporary file"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
    EXPECT_EQ(dir.readAll("player.json"), bytesOf("old"));
}

TEST_F(DataDirTest, MissingFilesAndBadNamesAreErrors)
{
    DataDir dir(kNames);
    const std::string missing = errorOf([&] { dir.readAll("absent.json"); });
    EXPECT_NE(missing.find("cannot read " + (m_root / "data" / "absent.json").string()), std::string::npos) << missing;
    EXPECT_NE(missing.find(std::strerror(ENOENT)), std::string::npos) << missing;
    EXPECT_THROW(dir.rename("absent.json", "other.json"), DataDirError);
    // Names must be a single plain component. Even exists throws for the others, so a bad name is
    // not mistaken for a missing file.
    for (const char* name : {"", ".", "..", "/player.json", "sub/player.json"})
        EXPECT_THROW(dir.exists(name), DataDirError) << name;
}

TEST_F(DataDirTest, EveryChangeButAFailedOneTellsTheListener)
{
    DataDir dir(kNames);
    int changes = 0;
    DataDir::setChangeListener([&changes] { ++changes; });
    struct Step {
        const char* what;
        std::function<void()> run;
        int changes;
    };
    // The steps build on each other and the expected counts are running totals, so reordering or
    // inserting a step means updating the numbers after it. A repeated 4 means that step sent no
    // notice.
    const Step steps[] = {
        {"write", [&] { dir.write("a.bin", bytesOf("a")); }, 1},
        {"atomic write", [&] { dir.writeAtomically("player.json", bytesOf("record")); }, 2},
        {"rename", [&] { dir.rename("a.bin", "b.bin"); }, 3},
        {"remove", [&] { dir.remove("b.bin"); }, 4},
        {"remove of a missing file", [&] { dir.remove("b.bin"); }, 4},
        {"reads", [&] { dir.readAll("player.json"); dir.exists("player.json"); }, 4},
        {"failed atomic write", [&] {
             ScopedWriteFailure failure(2);
             errorOf([&] { dir.writeAtomically("player.json", bytesOf("new record")); });
         }, 4},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(changes, step.changes) << step.what;
    }
    // The listener refers to the local counter, so it has to be removed before the test returns.
    // The write that follows confirms that the count stays at 4.
    DataDir::setChangeListener({});
    dir.write("c.bin", bytesOf("c"));
    EXPECT_EQ(changes, 4);
}
