/*
 * Checks how Files reads with a size limit, tells files from folders, and confines a relative path
 * to a folder. The tests build real files, a fifo and symbolic links in a temporary directory,
 * then compare results and error numbers. Read failures come back in the result, not as
 * exceptions.
 */
#include "engine/services/files.hpp"

#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using engine::Files;

TEST(Files, ReadsWholeFilesAndTellsFilesFromFoldersAndAbsentPaths)
{
    engine::testing::TempDataDir dir;
    // The explicit length keeps the zero byte and what follows; without it the string would end
    // after the newline.
    const std::string content("line one\n\0binary tail", 21);
    std::ofstream(dir.path() / "data.json", std::ios::binary) << content;

    const auto read = Files::readRegular(dir.path() / "data.json", content.size());
    ASSERT_TRUE(read.ok()) << read.failure;
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), content);
    EXPECT_EQ(Files::readRegular(dir.path() / "absent.json", 100).errorNumber, ENOENT);
    EXPECT_TRUE(Files::isFile(dir.path() / "data.json"));
    EXPECT_FALSE(Files::isFile(dir.path()));
    EXPECT_FALSE(Files::isFile(dir.path() / "absent.json"));
}

TEST(Files, OnlyRegularFilesWithinTheLimitAreReadAndNoneIsWaitedFor)
{
    engine::testing::TempDataDir dir;
    std::ofstream(dir.path() / "ten.bin") << "0123456789";
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::size_t limit;
        int errorNumber;
        const char* failure;
    };
    // The limit is inclusive: ten bytes pass with limit 10 and fail with 9. The fifo has no
    // writer, so an ordinary blocking open for reading would hang the test.
    const Case cases[] = {
        {"ten.bin", 10, 0, ""},
        {"ten.bin", 9, EFBIG, "is larger than 9 bytes"},
        {"fifo", 100, EINVAL, "is not a regular file"},
        {".", 100, EISDIR, "is a directory, not a file"},
        {"absent", 100, ENOENT, "cannot be opened: No such file or directory"},
    };
    for (const auto& c : cases) {
        const auto read = Files::readRegular(dir.path() / c.name, c.limit);
        EXPECT_EQ(read.errorNumber, c.errorNumber) << c.name << " " << c.limit;
        EXPECT_EQ(read.failure, c.failure) << c.name << " " << c.limit;
        // A failed read must not hand back partial content.
        EXPECT_EQ(read.bytes.size(), c.errorNumber == 0 ? 10u : 0u) << c.name;
    }
}

TEST(Files, AFileWithinAFolderStaysInsideItOnceLinksAreFollowed)
{
    engine::testing::TempDataDir dir;
    const auto folder = dir.path() / "sprites";
    std::filesystem::create_directories(folder / "ui");
    std::ofstream(folder / "ui" / "button.svg") << "<svg/>";
    std::ofstream(dir.path() / "secret.svg") << "<svg/>";
    std::filesystem::create_symlink(dir.path() / "secret.svg", folder / "ui" / "out.svg");
    std::filesystem::create_symlink(folder / "ui" / "button.svg", folder / "ui" / "alias.svg");
    // Links are judged by their target, so alias.svg passes and out.svg does not. A path with ".."
    // is refused even when it would end inside the folder.
    const std::pair<const char*, bool> cases[] = {
        {"ui/button.svg", true},
        {"ui/alias.svg", true},
        {"ui/../ui/button.svg", false},
        {"../secret.svg", false},
        {"ui/out.svg", false},
        {"ui", false},
        {"", false},
        {"ui/absent.svg", false},
    };
    for (const auto& [relative, within] : cases)
        EXPECT_EQ(Files::isFileWithin(folder, relative), within) << relative;
    // Joining an absolute path with operator/ discards the folder, so this case needs refusing
    // too.
    EXPECT_FALSE(Files::isFileWithin(folder, dir.path() / "secret.svg"));
}
