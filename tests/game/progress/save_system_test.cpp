/*
 * Drives SaveSystem against a temporary data directory and checks what ends up on disk, in the log
 * and in the one-shot failure notice. The fixture supplies the directory and log capture and
 * resets the failure state that SaveSystem keeps between calls. Failures come from a hook that
 * cuts writes after a set number of bytes, from files and directories put in the way, or from
 * damaged content in player.json. The tests read the directory directly as well as through
 * SaveSystem, because after a failed save a load no longer mirrors the file.
 */
#include "game/progress/save_system.hpp"

#include "engine/services/data_dir.hpp"
#include "engine/services/date.hpp"
#include "engine/services/local_time.hpp"
#include "engine/services/log.hpp"
#include "game/progress/save_format.hpp"
#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <string>
#include <vector>

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The failure state outlives a single test, so it is cleared on both sides. The constructor body
// runs once m_dir and m_log exist, and the destructor body runs before they are destroyed.
class SaveSystemTest : public ::testing::Test {
protected:
    SaveSystemTest() { SaveSystem::forgetFailuresForTests(); }
    ~SaveSystemTest() override { SaveSystem::forgetFailuresForTests(); }

    engine::DataDir directory() const { return engine::DataDir(m_dir.path()); }

    // Sorted because directory iteration has no guaranteed order. Subdirectories and symlinks are
    // listed as well as regular files.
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
    // The count is how many bytes may still be written: 0 fails at once, and a count equal to the
    // encoded size lets the save through.
    explicit CutWritesAfter(std::size_t bytes) { engine::DataDir::failWritesAfterForTests(bytes); }
    ~CutWritesAfter() { engine::DataDir::failWritesAfterForTests(std::nullopt); }
};

// Every level played, with the longest answers a level has.
PlayerData fullRecord()
{
    PlayerData record(PlayerData::kLevelCount);
    record.playerName = "Nadia";
    record.currentLevel = 7;
    record.levelEnded = true;
    record.notificationsNumber = 6;
    // Keeps the index the constructor gave the level and replaces the other fields.
    for (auto& level : record.levels)
        level = {level.levelIndex, 3, std::vector<bool>(40, true), false, true};
    return record;
}

// Differs from fullRecord() in current level, stars and answers, so a test can tell which of the
// two records survived.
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

// A missing file is a normal state: loading gives nullopt and a second delete does nothing, both
// without a log line.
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

TEST_F(SaveSystemTest, ASaveCutShortAtEveryByteLeavesTheOldRecordOrTheNew)
{
    const PlayerData old = playedRecord();
    const PlayerData next = fullRecord();
    const std::size_t size = SaveFormat::encode(next).size();
    SaveSystem::SaveData(old);
    // The upper bound is inclusive. For an encoded size of N, cuts 0 to N-1 fail and cut N
    // succeeds, which gives the N log lines expected below.
    for (std::size_t cut = 0; cut <= size; ++cut) {
        bool saved = false;
        {
            // The inner scope ends the cut before the file is examined and before the old record
            // is put back.
            CutWritesAfter hook(cut);
            saved = SaveSystem::SaveData(next);
        }
        ASSERT_EQ(saved, cut == size) << "cut at " << cut;
        // Decodes the file itself. LoadPlayer() would return the record held since the failed save
        // and hide what is on disk.
        auto inFile = SaveFormat::decode(directory().readAll("player.json"));
        ASSERT_TRUE(inFile.ok()) << "cut at " << cut << ": " << inFile.error().describe();
        ASSERT_EQ(inFile.value(), saved ? next : old) << "cut at " << cut;
        // The temporary file of a failed save must be gone too, not just player.json intact.
        ASSERT_EQ(files(), std::vector<std::string>{"player.json"}) << "cut at " << cut;
        if (saved)
            SaveSystem::SaveData(old);
    }
    // One line per failed save, and the player told once only.
    EXPECT_EQ(m_log.lines().size(), size);
    // The last saves in the loop succeeded, so this also shows that a success does not withdraw a
    // notice still waiting to be taken.
    EXPECT_TRUE(SaveSystem::takeFailureNotice());
    EXPECT_FALSE(SaveSystem::takeFailureNotice());
}

TEST_F(SaveSystemTest, AFirstSaveCutShortLeavesNoFile)
{
    {
        // 100 bytes falls inside the encoded record, so the write starts but cannot finish.
        CutWritesAfter hook(100);
        EXPECT_FALSE(SaveSystem::SaveData(playedRecord()));
    }
    EXPECT_TRUE(files().empty());
    ASSERT_EQ(m_log.lines().size(), 1u);
    // rfind with position 0 tests for a prefix, leaving the rest of the message free to vary.
    EXPECT_EQ(m_log.lines()[0].rfind("Progress not saved: cannot write", 0), 0u) << m_log.lines()[0];
}

TEST_F(SaveSystemTest, ThePlayerIsToldAgainOnlyAfterASaveHasWorked)
{
    // The hook is destroyed when the lambda returns, so the plain SaveData call further down is
    // not cut.
    const auto failedSave = [] {
        CutWritesAfter hook(0);
        return SaveSystem::SaveData(playedRecord());
    };
    EXPECT_FALSE(SaveSystem::takeFailureNotice());
    EXPECT_FALSE(failedSave());
    EXPECT_FALSE(failedSave());
    EXPECT_TRUE(SaveSystem::takeFailureNotice());
    // The notice was already taken and no save has worked since, so this failure raises no new
    // one. The successful save below is what arms it again.
    EXPECT_FALSE(failedSave());
    EXPECT_FALSE(SaveSystem::takeFailureNotice());
    EXPECT_TRUE(SaveSystem::SaveData(playedRecord()));
    EXPECT_FALSE(failedSave());
    EXPECT_TRUE(SaveSystem::takeFailureNotice());
}

TEST_F(SaveSystemTest, AfterAFailedSaveLoadsGiveTheRecordItWasGivenUntilASaveWorks)
{
    const PlayerData old = playedRecord();
    const PlayerData next = fullRecord();
    SaveSystem::SaveData(old);
    {
        CutWritesAfter hook(10);
        EXPECT_FALSE(SaveSystem::SaveData(next));
    }
    // Memory and disk now disagree: loads give the newer record while the file still holds the old
    // one.
    EXPECT_EQ(SaveSystem::LoadPlayer(), next);
    EXPECT_EQ(directory().readAll("player.json"), SaveFormat::encode(old));

    EXPECT_TRUE(SaveSystem::SaveData(old));
    // Had the successful save not dropped the held record, this would still give next.
    EXPECT_EQ(SaveSystem::LoadPlayer(), old);

    // A reset forgets it too.
    {
        CutWritesAfter hook(10);
        EXPECT_FALSE(SaveSystem::SaveData(next));
    }
    SaveSystem::DeleteData();
    EXPECT_EQ(SaveSystem::LoadPlayer(), std::nullopt);
}

TEST_F(SaveSystemTest, FileSystemFailuresEndTheOperationWithOneLineAndTheNotice)
{
    struct Case {
        const char* name;
        // Puts the obstacle in place before the operation runs. The line field is the expected
        // start of the log message.
        std::function<void(const std::filesystem::path& dir)> spoil;
        std::function<void()> operation;
        const char* line;
    };
    // A non-empty directory named player.json lets the temporary file be written but defeats the
    // final rename, and it also defeats a plain remove.
    const Case cases[] = {
        {"a directory where the save goes",
            [](const auto& dir) { std::filesystem::create_directories(dir / "player.json" / "inside"); },
            [] { EXPECT_FALSE(SaveSystem::SaveData(playedRecord())); }, "Progress not saved: cannot rename"},
        {"a file where the data directory goes",
            [](const auto& dir) {
                // The directory has to go first, since an ofstream cannot open a path that is a
                // directory. The temporary stream closes at the end of its statement.
                std::filesystem::remove_all(dir);
                std::ofstream(dir) << "not a directory";
            },
            [] { EXPECT_FALSE(SaveSystem::SaveData(playedRecord())); }, "Progress not saved: cannot use the directory"},
        {"loading with a file where the data directory goes",
            [](const auto& dir) {
                std::filesystem::remove_all(dir);
                std::ofstream(dir) << "not a directory";
            },
            [] { EXPECT_EQ(SaveSystem::Load().found, SaveSystem::Found::Unavailable); },
            "Progress not loaded: cannot use the directory"},
        {"deleting a save that is a non-empty directory",
            [](const auto& dir) { std::filesystem::create_directories(dir / "player.json" / "inside"); },
            [] { SaveSystem::DeleteData(); }, "Progress not deleted: cannot remove"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        m_log.clear();
        bad.spoil(m_dir.path());
        bad.operation();
        ASSERT_EQ(m_log.lines().size(), 1u);
        EXPECT_EQ(m_log.lines()[0].rfind(bad.line, 0), 0u) << m_log.lines()[0];
        EXPECT_TRUE(SaveSystem::takeFailureNotice());
        // remove_all copes with both kinds of obstacle, a plain file or a directory tree.
        std::filesystem::remove_all(m_dir.path());
        std::filesystem::create_directories(m_dir.path());
        // The working save proves recovery and arms the notice again for the next case, which
        // expects it to be raised. The delete then leaves an empty directory.
        EXPECT_TRUE(SaveSystem::SaveData(playedRecord()));
        SaveSystem::DeleteData();
    }
}

TEST_F(SaveSystemTest, LeftoversOfASaveCutShortAreRemovedAtTheNextLoad)
{
    SaveSystem::SaveData(playedRecord());
    // Two leftovers carry the player.json prefix, one of them empty, and both count towards the 2
    // in the log line. The third belongs to another file name and must stay.
    directory().write(".player.json.tmp-a1b2c3", text("half a rec"));
    directory().write(".player.json.tmp-zzzzzz", {});
    directory().write(".other.json.tmp-a1b2c3", text("not ours"));

    EXPECT_EQ(SaveSystem::LoadPlayer(), playedRecord());

    EXPECT_EQ(files(), (std::vector<std::string>{".other.json.tmp-a1b2c3", "player.json"}));
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_NE(m_log.lines()[0].find("2 temporary file(s)"), std::string::npos) << m_log.lines()[0];
}

TEST_F(SaveSystemTest, ValuesOutOfRangeAreMendedTheFileKeptAsideAndTheRestSaved)
{
    // Fixes the clock so the name of the file kept aside is predictable: 5:04:03 becomes 050403,
    // padded with zeros.
    const engine::ScopedToday today(engine::Date(2026, 12, 23));
    const engine::ScopedTimeOfDay now({5, 4, 3});
    PlayerData spoilt = fullRecord();
    spoilt.levels[3].StarsCollected = 4;
    const Bytes content = SaveFormat::encode(spoilt);
    directory().write("player.json", content);

    const SaveSystem::Loaded loaded = SaveSystem::Load();

    PlayerData mended = fullRecord();
    // An out-of-range 4 becomes 0, not the nearest valid 3.
    mended.levels[3].StarsCollected = 0;
    EXPECT_EQ(loaded.found, SaveSystem::Found::Record);
    EXPECT_EQ(loaded.record, mended);
    // This second load adds no log line, so the bad value is not met again.
    EXPECT_EQ(SaveSystem::LoadPlayer(), mended);
    EXPECT_EQ(directory().readAll("player.json.damaged-20261223-050403"), content);
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_NE(m_log.lines()[0].find("PlayerData.levels[3].StarsCollected: 4 is not a number of stars, taken as 0"),
        std::string::npos)
        << m_log.lines()[0];
    // A repaired record is logged but does not raise the player's notice.
    EXPECT_FALSE(SaveSystem::takeFailureNotice());
}

TEST_F(SaveSystemTest, AnythingButASmallRegularFileIsSetAsideUnreadAndUnwaitedFor)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file)> make;
        const char* reason;
    };
    // Reading would be the danger here: opening a FIFO can wait for a writer, and /dev/zero never
    // ends. The oversized file is first created by the temporary ofstream, then stretched to
    // 1048577 bytes, one past the limit.
    const Case cases[] = {
        {"a directory", [](const auto& file) { std::filesystem::create_directories(file / "inside"); },
            "is a directory"},
        {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
            "is not a regular file"},
        {"one byte over the limit",
            [](const auto& file) { std::filesystem::resize_file((std::ofstream(file), file), SaveSystem::kMaxFileBytes + 1); },
            "is larger than 1048576 bytes"},
    };
    const engine::ScopedToday today(engine::Date(2026, 12, 23));
    const engine::ScopedTimeOfDay now({5, 4, 3});
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        m_log.clear();
        bad.make(m_dir.path() / "player.json");

        const SaveSystem::Loaded loaded = SaveSystem::Load();

        EXPECT_EQ(loaded.found, SaveSystem::Found::Damaged);
        EXPECT_EQ(files(), std::vector<std::string>{"player.json.damaged-20261223-050403"});
        ASSERT_EQ(m_log.lines().size(), 1u);
        EXPECT_NE(m_log.lines()[0].find(bad.reason), std::string::npos) << m_log.lines()[0];
        EXPECT_NE(m_log.lines()[0].find("moved aside to player.json.damaged-20261223-050403"), std::string::npos)
            << m_log.lines()[0];
        // With the clock fixed, the next case needs this same name free. remove_all is needed for
        // the directory case, and on the symlink it removes the link, not the device.
        std::filesystem::remove_all(m_dir.path() / "player.json.damaged-20261223-050403");
    }
    EXPECT_FALSE(SaveSystem::takeFailureNotice());
}

TEST_F(SaveSystemTest, ADamagedFileIsMovedAsideUnderItsDateAndTimeWithOneLogLine)
{
    struct Case {
        const char* name;
        Bytes content;
        const char* reason;
    };
    const Bytes whole = SaveFormat::encode(playedRecord());
    // The first two fail at the very start. The cut record fails at an offset left open, and the
    // six-level record decodes as a format but has the wrong level count.
    const Case cases[] = {
        {"empty", {}, "at byte 0"},
        {"JSON after all", text("{\"currentLevel\": 1}"), "at byte 0"},
        {"cut short", Bytes(whole.begin(), whole.begin() + 200), "at byte "},
        {"six levels", SaveFormat::encode(PlayerData(6)), "PlayerData.levels: expected 7 levels, found 6"},
    };
    const engine::ScopedToday today(engine::Date(2026, 12, 23));
    const engine::ScopedTimeOfDay now({5, 4, 3});
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        m_log.clear();
        directory().write("player.json", bad.content);

        EXPECT_EQ(SaveSystem::LoadPlayer(), std::nullopt);

        EXPECT_EQ(files(), std::vector<std::string>{"player.json.damaged-20261223-050403"});
        // The bytes set aside must be exactly those found, so nothing of the damaged file is lost.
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
    // All three loads happen at the same fixed second, so the names collide: the first file takes
    // the plain name, the next two get -2 and -3.
    for (const char* content : {"first", "second", "third"}) {
        directory().write("player.json", text(content));
        EXPECT_EQ(SaveSystem::LoadPlayer(), std::nullopt);
    }
    const std::string stem = "player.json.damaged-20270102-230009";
    EXPECT_EQ(files(), (std::vector<std::string>{stem, stem + "-2", stem + "-3"}));
    // Finding the third content under -3 shows that numbers follow the order of arrival.
    EXPECT_EQ(directory().readAll(stem + "-3"), text("third"));
}
