/*
 * Runs the save reader and decoder over a directory of sample files and checks that each ends as
 * the prefix of its name says. outcomeOf turns the prefix into an Outcome, which then fixes three
 * answers: whether the bytes read as a graph, whether that graph is a player record, and whether
 * values had to be mended. The two fuzz properties are checked on the same bytes.
 */
#include "engine/nrbf/reader.hpp"
#include "game/progress/save_format.hpp"
#include "tests/fuzz/properties.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// What a corpus file must give, by the prefix of its name.
enum class Outcome { Record, MendedRecord, OtherGraph, ReaderError };

// A name without a known prefix gives no outcome, and the test then stops with an error instead of
// skipping the file.
std::optional<Outcome> outcomeOf(const std::string& name)
{
    if (name.starts_with("valid-"))
        return Outcome::Record;
    if (name.starts_with("mended-"))
        return Outcome::MendedRecord;
    if (name.starts_with("graph-"))
        return Outcome::OtherGraph;
    if (name.starts_with("broken-"))
        return Outcome::ReaderError;
    return std::nullopt;
}

// Looks at the directory itself, not at subdirectories. The iterator gives files in no fixed
// order, so they are sorted to keep runs comparable.
std::vector<fs::path> corpusFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(GUICHET_FUZZ_CORPUS_DIR)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

Bytes contents(const fs::path& path)
{
    // Binary mode keeps bytes that look like line ends unchanged on every platform.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}

TEST(FuzzCorpus, EveryFileEndsInARecordAGraphOrACleanErrorAsItsNameSays)
{
    const auto files = corpusFiles();
    ASSERT_GE(files.size(), 10u) << "the seed corpus is missing from " << GUICHET_FUZZ_CORPUS_DIR;
    std::vector<Outcome> seen;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const auto outcome = outcomeOf(name);
        ASSERT_TRUE(outcome) << "corpus file names start with valid-, mended-, graph- or broken-";
        seen.push_back(*outcome);
        const Bytes bytes = contents(file);

        // These properties return a description of what went wrong, or nothing when they hold.
        EXPECT_EQ(guichet::fuzz::readerFault(bytes), std::nullopt);
        EXPECT_EQ(guichet::fuzz::decoderFault(bytes), std::nullopt);
        const auto graph = engine::nrbf::Reader::read(bytes);
        // A graph- file must read well here and be refused by the decoder below; a broken- file
        // fails in both.
        EXPECT_EQ(graph.ok(), *outcome != Outcome::ReaderError) << (graph.ok() ? "" : graph.error().describe());
        auto record = game::SaveFormat::decode(bytes);
        const bool isRecord = *outcome == Outcome::Record || *outcome == Outcome::MendedRecord;
        // An assertion, since the mended list below is asked for only when decoding succeeded.
        ASSERT_EQ(record.ok(), isRecord) << (record.ok() ? "" : record.error().describe());
        if (isRecord) {
            EXPECT_EQ(record.mended().empty(), *outcome == Outcome::Record);
        }
    }
    // Guards against a corpus that has lost all samples of one kind, which the loop above would
    // not notice.
    for (const auto outcome : {Outcome::Record, Outcome::MendedRecord, Outcome::OtherGraph, Outcome::ReaderError})
        EXPECT_NE(std::find(seen.begin(), seen.end(), outcome), seen.end()) << "no seed of one kind";
}
