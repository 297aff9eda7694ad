#include "game/progress/save_system.hpp"

#include "engine/services/data_dir.hpp"
#include "engine/services/date.hpp"
#include "engine/services/local_time.hpp"
#include "engine/services/log.hpp"
#include "game/progress/save_format.hpp"
#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

class SaveSystemTest : public ::testing::Test {
protected:
    engine::DataDir directory() const { return engine::DataDir(m_dir.path()); }

    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::testing::TempDataDir m_dir;
    engine::LogCapture m_log;
};

// Turns the write-cutting hook off however the test ends.
struct CutWritesAfter {
    explicit CutWritesAfter(std::size_t bytes) { engine::DataDir::failWritesAfterForTests(bytes); }
    ~CutWritesAfter() { engine::DataDir::failWritesAfterForTests(std::nullopt); }
};

PlayerData playedRecord()
{
    PlayerData record(PlayerData::kLevelCount);
    record.currentLevel = 2;
    record.levels[0] = {1, 2, std::vector<bool>(12, true), false, true};
    record.levels[1] = {2, 0, std::vector<bool>{false, true}, false, false};
    return record;
}

Bytes text(std::string_view content)
{
    return Bytes(content.begin(), content.end());
}

}

TEST_F(SaveSystemTest, SavesLoadsAndDeletesPlayerJsonInTheDataDirectory)
{
    EXPECT_EQ(SaveSystem::LoadPlayer(), std::nullopt);
    SaveSystem::SaveData(playedRecord());
    EXPECT_EQ(files(), std::vector<std::string>{"player.json"});
    EXPECT_EQ(directory().readAll("player.json"), SaveFormat::encode(playedRecord()));
    EXPECT_EQ(SaveSystem::LoadPlayer(), playedRecord());

    SaveSystem::DeleteData();
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(SaveSystem::LoadPlayer(), std::nullopt);
    SaveSystem::DeleteData();
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(SaveSystemTest, ASaveCutShortAtAnyPointLeavesTheOldRecordOrTheNew)
{
    const PlayerData old(PlayerData::kLevelCount);
    const PlayerData next = playedRecord();
    const std::size_t size = SaveFormat::encode(next).size();
    SaveSystem::SaveData(old);
    // Every save flushes to disk: every byte of the header and the first
    // records, then every seventh, then the last bytes and the whole file.
    for (std::size_t cut = 0; cut <= size; cut += cut < 64 || cut + 3 >= size ? 1 : 7) {
        bool interrupted = false;
        try {
            CutWritesAfter hook(cut);
            SaveSystem::SaveData(next);
        } catch (const engine::DataDirError&) {
            interrupted = true;
        }
        EXPECT_EQ(interrupted, cut < size) << "cut at " << cut;
        EXPECT_EQ(SaveSystem::LoadPlayer(), interrupted ? old : next) << "cut at " << cut;
        EXPECT_EQ(files(), std::vector<std::string>{"player.json"}) << "cut at " << cut;
    }
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(SaveSystemTest, AFirstSaveCutShortLeavesNoFile)
{
    {
        CutWritesAfter hook(100);
        EXPECT_THROW(SaveSystem::SaveData(playedRecord()), engine::DataDirError);
    }
    EXPECT_TRUE(files().empty());
}

TEST_F(SaveSystemTest, ADamagedFileIsMovedAsideUnderItsDateAndTimeWithOneLogLine)
{
    struct Case {
        const char* name;
        Bytes content;
        const char* reason;
    };
    const Bytes whole = SaveFormat::encode(playedRecord());
    const Case cases[] = {
        {"empty", {}, "at byte 0"},
        {"JSON after all", text("{\"currentLevel\": 1}"), "at byte 0"},
        {"cut short", Bytes(whole.begin(), whole.begin() + 200), "at byte "},
        {"not a level number", [] {
             PlayerData record = playedRecord();
             record.currentLevel = 0;
             return SaveFormat::encode(record);
         }(), "PlayerData.currentLevel: 0 is not a level number"},
    };
    const engine::ScopedToday today(engine::Date(2026, 12, 23));
    const engine::ScopedTimeOfDay now({5, 4, 3});
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        m_log.clear();
        directory().write("player.json", bad.content);

        EXPECT_EQ(SaveSystem::LoadPlayer(), std::nullopt);

        EXPECT_EQ(files(), std::vector<std::string>{"player.json.damaged-20261223-050403"});
        EXPECT_EQ(directory().readAll("player.json.damaged-20261223-050403"), bad.content);
        ASSERT_EQ(m_log.lines().size(), 1u);
        EXPECT_NE(m_log.lines()[0].find("player.json.damaged-20261223-050403"), std::string::npos) << m_log.lines()[0];
        EXPECT_NE(m_log.lines()[0].find(bad.reason), std::string::npos) << m_log.lines()[0];
        directory().remove("player.json.damaged-20261223-050403");
    }
}

TEST_F(SaveSystemTest, DamagedFilesOfTheSameSecondAreAllKept)
{
    const engine::ScopedToday today(engine::Date(2027, 1, 2));
    const engine::ScopedTimeOfDay now({23, 0, 9});
    for (const char* content : {"first", "second", "third"}) {
        directory().write("player.json", text(content));
        EXPECT_EQ(SaveSystem::LoadPlayer(), std::nullopt);
    }
    const std::string stem = "player.json.damaged-20270102-230009";
    EXPECT_EQ(files(), (std::vector<std::string>{stem, stem + "-2", stem + "-3"}));
    EXPECT_EQ(directory().readAll(stem + "-3"), text("third"));
}
