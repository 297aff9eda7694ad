#include "engine/services/files.hpp"

#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <fstream>

using engine::Files;

TEST(Files, ReadsWholeFilesAndTellsFilesFromFoldersAndAbsentPaths)
{
    engine::testing::TempDataDir dir;
    const std::string content("line one\n\0binary tail", 21);
    std::ofstream(dir.path() / "data.json", std::ios::binary) << content;

    EXPECT_EQ(Files::read(dir.path() / "data.json"), content);
    EXPECT_EQ(Files::read(dir.path() / "absent.json"), std::nullopt);
    EXPECT_TRUE(Files::isFile(dir.path() / "data.json"));
    EXPECT_FALSE(Files::isFile(dir.path()));
    EXPECT_FALSE(Files::isFile(dir.path() / "absent.json"));
}
