/*
 * Runs the built guichet-save program through the shell and checks its exit status, its two output
 * streams and the files it leaves. Expected bytes and error texts come from SaveFormat called in
 * this process, so the program and the library are held to the same format. Tests plant a save or
 * a JSON text in the fixture's directory, run one command on it and read the result back. Statuses
 * are part of the contract: 0 for success, 1 for input that is refused or had to be mended, 2 for
 * a wrong command line.
 */
#include "game/progress/save_format.hpp"
#include "tests/support/harness.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

using namespace game;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Json = nlohmann::ordered_json;

// The status stays -1 when the program did not end by exiting, for instance when a signal killed
// it, so it never equals a status that a test expects.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

using engine::testing::fileContents;
using engine::testing::writeFile;

// Turns the characters into unsigned bytes, so that a file on disk can be compared directly with
// what SaveFormat::encode returns.
Bytes bytesOf(const fs::path& path)
{
    const std::string text = fileContents(path);
    return Bytes(text.begin(), text.end());
}

// The save file of a game well under way, with a name and answers.
PlayerData playedRecord()
{
    PlayerData record(PlayerData::kLevelCount);
    // The quotes and the accented letter make the name go through JSON escaping and UTF-8 on its
    // way out and back.
    record.playerName = "Zoé \"Z\"";
    record.currentLevel = 3;
    record.retry = true;
    record.levels[0] = {1, 3, std::vector<bool>{true, false, true}, false, true};
    // An empty list of answers is not the same as no answers, which a fresh record shows as null;
    // the round trip has to keep the two apart.
    record.levels[1] = {2, 1, std::vector<bool>{}, false, false};
    record.SceneIndex = 5;
    record.notificationsNumber = -2;
    record.perfectFinishBadgeShown = true;
    return record;
}

// The built guichet-save, which lands next to this test binary.
class SaveToolTest : public ::testing::Test {
protected:
    ToolRun run(const std::vector<std::string>& args) const
    {
        // The link /proc/self/exe names the running test binary, so the tool is found whatever the
        // working directory is.
        const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "guichet-save";
        // Single quotes keep spaces and brackets in a path from the shell. An argument must not
        // hold a single quote itself, as nothing here escapes one.
        std::string command = "'" + tool.string() + "'";
        for (const auto& arg : args)
            command += " '" + arg + "'";
        // Each run overwrites the same two capture files, so their texts are copied into the
        // result before the next run starts.
        command += " > '" + file("stdout").string() + "' 2> '" + file("stderr").string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit status: WEXITSTATUS has a meaning only
        // once WIFEXITED holds.
        return {
            WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileContents(file("stdout")), fileContents(file("stderr"))};
    }

    // Only builds the path; nothing is created, so tests can also use it to check that a file is
    // absent.
    fs::path file(const std::string& name) const { return m_dir.path() / name; }

    // `show` of `save`, written to `json` for a later from-json.
    void showInto(const fs::path& save, const fs::path& json) const
    {
        const auto shown = run({"show", save});
        // A fatal assertion needs a function that returns void, and it leaves this helper only,
        // not the test that called it.
        ASSERT_EQ(shown.status, 0) << shown.err;
        writeFile(json, shown.out);
    }

    engine::testing::TempDataDir m_dir;
};

}

TEST_F(SaveToolTest, ShowOfAFreshRecordListsEveryFieldInDeclaredOrder)
{
    ASSERT_EQ(run({"new", file("player.json")}).status, 0);
    EXPECT_EQ(bytesOf(file("player.json")), SaveFormat::encode(PlayerData(PlayerData::kLevelCount)));

    const auto shown = run({"show", file("player.json")});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    std::string levels;
    // Levels are numbered from 1 in the record, and only level 1 starts unlocked.
    for (int k = 1; k <= PlayerData::kLevelCount; ++k) {
        levels += std::string(k == 1 ? "" : ",") + R"({"levelIndex":)" + std::to_string(k)
            + R"(,"StarsCollected":0,"caseAnswers":null,"levelLocked":)" + (k == 1 ? "false" : "true")
            + R"(,"notificationsShown":false})";
    }
    // Parsing and dumping again drops the tool's line breaks and indentation, while ordered_json
    // keeps the keys in the order read. The comparison therefore checks the field order but not
    // the layout.
    EXPECT_EQ(Json::parse(shown.out).dump(),
        R"({"playerName":null,"currentLevel":1,"retry":false,"levelEnded":false,"levels":[)" + levels
            + R"(],"SceneIndex":0,"notificationsNumber":0,"perfectFinishBadgeShown":false})");
}

TEST_F(SaveToolTest, ShowThenFromJsonGivesBackTheSameBytes)
{
    ASSERT_EQ(run({"new", file("fresh.nrbf")}).status, 0);
    const auto played = SaveFormat::encode(playedRecord());
    writeFile(file("played.nrbf"), std::string(played.begin(), played.end()));
    // The fresh record covers null names and answers, the played one covers filled fields, a
    // negative number and an empty list.
    for (const char* name : {"fresh.nrbf", "played.nrbf"}) {
        SCOPED_TRACE(name);
        showInto(file(name), file("shown.json"));
        const auto written = run({"from-json", file("shown.json"), file("again.nrbf")});
        ASSERT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(bytesOf(file("again.nrbf")), bytesOf(file(name)));
    }
}

TEST_F(SaveToolTest, ADamagedFileFailsWithTheFileTheOffsetAndTheReason)
{
    auto bytes = SaveFormat::encode(playedRecord());
    // Cutting the last 7 bytes makes the data end in the middle of the record.
    bytes.resize(bytes.size() - 7);
    writeFile(file("damaged.nrbf"), std::string(bytes.begin(), bytes.end()));
    // The expected text is taken from the decoder, so the test does not depend on the exact
    // offset. The check on "at byte " makes sure that the error does carry one.
    const auto expected = SaveFormat::decode(bytes);
    ASSERT_FALSE(expected.ok());
    ASSERT_EQ(expected.error().place.rfind("at byte ", 0), 0u);

    const auto shown = run({"show", file("damaged.nrbf")});
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.out, "");
    EXPECT_EQ(shown.err, "guichet-save: " + file("damaged.nrbf").string() + ": " + expected.error().describe() + "\n");
}

TEST_F(SaveToolTest, FromJsonRefusesABadRecordNamingTheKey)
{
    ASSERT_EQ(run({"new", file("fresh.nrbf")}).status, 0);
    showInto(file("fresh.nrbf"), file("fresh.json"));
    const Json fresh = Json::parse(fileContents(file("fresh.json")));
    struct Case {
        const char* label;
        std::function<void(Json&)> edit;
        const char* message;
    };
    // Each edit spoils one thing in a copy of a valid record, so the message can only come from
    // that key. Paths count from 0: "/levels/2" is level 3. The number 4294967296 is 2^32, one
    // more than 32 bits can hold, and erase(6) removes the last of the seven levels.
    const std::vector<Case> cases = {
        {"stars", [](Json& j) { j["levels"][2]["StarsCollected"] = 4; },
            "/levels/2/StarsCollected: expected an integer from 0 to 3, found 4"},
        {"level", [](Json& j) { j["currentLevel"] = 0; }, "/currentLevel: expected an integer from 1 to 7, found 0"},
        {"wide", [](Json& j) { j["SceneIndex"] = 4294967296u; }, "/SceneIndex: expected an integer from"},
        {"missing", [](Json& j) { j.erase("retry"); }, "/retry: missing"},
        {"unknown", [](Json& j) { j["score"] = 1; }, "/score: not a field of the record"},
        {"answer", [](Json& j) { j["levels"][0]["caseAnswers"] = {true, 1}; },
            "/levels/0/caseAnswers/1: expected true or false, found 1"},
        {"six levels", [](Json& j) { j["levels"].erase(6); }, "/levels: expected an array of 7"},
        {"name", [](Json& j) { j["playerName"] = 7; }, "/playerName: expected a string or null, found 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Json edited = fresh;
        c.edit(edited);
        writeFile(file("bad.json"), edited.dump());
        const auto written = run({"from-json", file("bad.json"), file("out.nrbf")});
        EXPECT_EQ(written.status, 1);
        EXPECT_EQ(written.err.rfind("guichet-save: " + file("bad.json").string() + ": ", 0), 0u) << written.err;
        EXPECT_NE(written.err.find(c.message), std::string::npos) << written.err;
        // One line break means one complaint on one line.
        EXPECT_EQ(std::count(written.err.begin(), written.err.end(), '\n'), 1);
        // The output must not appear when the input is refused. The name is shared by all cases,
        // so a file left by one would fail the later ones too.
        EXPECT_FALSE(fs::exists(file("out.nrbf")));
    }
    // Text cut off after a key fails in the parser, before any field is looked at, and so gets a
    // message of its own.
    writeFile(file("bad.json"), "{\"playerName\":");
    const auto notJson = run({"from-json", file("bad.json"), file("out.nrbf")});
    EXPECT_EQ(notJson.status, 1);
    EXPECT_NE(notJson.err.find("bad.json: not JSON: "), std::string::npos) << notJson.err;
}

TEST_F(SaveToolTest, ShowOfAFileKeptAsideForValuesOutOfRangePrintsTheRecordAndEachMendedField)
{
    PlayerData spoilt = playedRecord();
    spoilt.currentLevel = 9;
    spoilt.levels[4].StarsCollected = 4;
    // The encoder writes 9 and 4 as they are; the range check happens on reading.
    const auto bytes = SaveFormat::encode(spoilt);
    writeFile(file("player.json.damaged-20261223-050403"), std::string(bytes.begin(), bytes.end()));

    const auto shown = run({"show", file("player.json.damaged-20261223-050403")});

    // Unlike a truncated file, this one still yields a record on stdout, but the status is 1
    // because values were replaced.
    EXPECT_EQ(shown.status, 1);
    const Json record = Json::parse(shown.out);
    EXPECT_EQ(record["currentLevel"], 1);
    EXPECT_EQ(record["levels"][4]["StarsCollected"], 0);
    EXPECT_EQ(record["levels"][0]["StarsCollected"], 3);
    EXPECT_EQ(record["playerName"], "Zoé \"Z\"");
    const std::string head = "guichet-save: " + file("player.json.damaged-20261223-050403").string() + ": ";
    // One line per mended field, in the order of the record, each with the value found and the
    // value taken instead.
    EXPECT_EQ(shown.err, head + "PlayerData.currentLevel: 9 is not a level number, taken as 1\n" + head
            + "PlayerData.levels[4].StarsCollected: 4 is not a number of stars, taken as 0\n");
}

TEST_F(SaveToolTest, InputsThatAreNoSmallFileOrNestTooDeepAreRefusedWithAMessage)
{
    fs::create_directory(file("folder"));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here: the tool
    // has to refuse it without waiting, or the test would hang.
    ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0600), 0);
    // The first 64 brackets, bytes 0 to 63, are within the limit; the 65th is at byte 64, which is
    // the offset in the message.
    writeFile(file("deep.json"), std::string(10000, '[') + std::string(10000, ']'));
    // 100 brackets are more than the limit of 64, so a count that took in string contents would
    // give the nesting message instead.
    writeFile(file("deep-string.json"), "{\"playerName\": \"" + std::string(100, '[') + "\"}");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"show", file("folder")}, "is a directory"},
        {{"show", file("fifo")}, "is not a regular file"},
        {{"from-json", file("fifo"), file("out.nrbf")}, "is not a regular file"},
        {{"from-json", file("deep.json"), file("out.nrbf")}, "nested deeper than 64 arrays and objects, at byte 64"},
        // Brackets inside a string nest nothing: the record is refused for its missing fields.
        {{"from-json", file("deep-string.json"), file("out.nrbf")}, "/currentLevel: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const auto result = run(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(file("out.nrbf")));
    }
}

TEST_F(SaveToolTest, UsageErrorsPrintTheUsageAndExitTwo)
{
    // No command, too few or too many arguments, and an unknown command. The files "a" and "b" do
    // not have to exist, since the command line is refused before they matter.
    const std::vector<std::vector<std::string>> cases
        = {{}, {"show"}, {"show", "a", "b"}, {"from-json", "a"}, {"convert", "a"}};
    for (const auto& args : cases) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(result.err.rfind("usage: guichet-save", 0), 0u) << result.err;
    }
}
