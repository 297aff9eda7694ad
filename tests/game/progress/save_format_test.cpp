/*
 * Checks the save format byte by byte, in both directions. HandEncoder writes a PlayerData record
 * by record, without the encoder under test, in the canonical form or in another form that
 * Encoding describes. SaveFormat::encode must match the canonical bytes, and SaveFormat::decode
 * must give the same record from each variant. For bad input, the tests cut the bytes short or
 * change the object graph before it is written, then compare the place and message of the error.
 * Values that are merely out of range are mended and listed instead.
 */
#include "game/progress/save_format.hpp"

#include "engine/nrbf/writer.hpp"
#include "tests/engine/nrbf/stream_builder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace game;
using engine::nrbf::BinaryArrayType;
using engine::nrbf::BinaryType;
using engine::nrbf::RecordType;
using engine::nrbf::testing::StreamBuilder;
namespace nrbf = engine::nrbf;

namespace {

using Bytes = std::vector<std::uint8_t>;
using P = nrbf::PrimitiveType;

// The choices MS-NRBF leaves to an encoder. The defaults are our canonical form.
struct Encoding {
    // Shown as the trace when a variant fails; it has no effect on the bytes.
    const char* name = "canonical";
    // Ids link the records of a stream, so the ranges chosen here must not overlap. The defaults
    // use 1 for the root, 2 for the library, 3 for the levels array, 4 to 10 for the seven levels
    // and 11 onwards for the answers.
    std::int32_t rootId = 1;
    std::int32_t libraryId = 2;
    std::string library = SaveFormat::kLibraryName;
    std::int32_t levelsId = 3;
    // Level k (0-based) gets firstLevelId + k * levelIdStep.
    std::int32_t firstLevelId = 4;
    std::int32_t levelIdStep = 1;
    // The non-null caseAnswers arrays, in level order.
    std::int32_t firstAnswersId = 11;
    // Only used when playerName is set.
    std::int32_t nameId = 900;
    // LevelData records inside the levels array instead of member references.
    bool levelsInline = false;
    // Every LevelData as a class with members and types, none as a class with id.
    bool typesOnEveryLevel = false;
    // Class records without member types: every value is a record of its own.
    bool untyped = false;
    // caseAnswers as BinaryArray records instead of ArraySinglePrimitive.
    bool answersAsBinaryArrays = false;
    // caseAnswers arrays before the objects that refer to them.
    bool answersFirst = false;
    // playerName as a reference to a string record written last.
    bool nameLast = false;
};

// Spells a record out record by record, as any conforming encoder may.
class HandEncoder {
public:
    // Hands out the answer ids before anything is written, because a level may refer to an array
    // that comes later in the stream. An empty answer list still gets an id; 0 marks a level whose
    // answers are null.
    HandEncoder(const PlayerData& record, const Encoding& encoding) : m_record(record), m_e(encoding)
    {
        std::int32_t next = m_e.firstAnswersId;
        for (const auto& level : m_record.levels)
            m_answerIds.push_back(level.caseAnswers ? next++ : 0);
    }

    Bytes bytes()
    {
        // Header: root id, header id -1, version 1.0; then the game's library.
        m_s.header(m_e.rootId).library(m_e.libraryId, m_e.library);
        if (m_e.answersFirst)
            answerArrays();
        // The levels array and the levels are referred to by id from the root, so they may follow
        // it.
        playerData();
        levelsArray();
        if (!m_e.levelsInline) {
            for (std::size_t k = 0; k < m_record.levels.size(); ++k)
                levelData(k);
        }
        if (!m_e.answersFirst)
            answerArrays();
        // Completes the forward reference that the root wrote in place of the name.
        if (m_e.nameLast && m_record.playerName)
            m_s.string(m_e.nameId, *m_record.playerName);
        m_s.end();
        return m_s.data();
    }

private:
    // The root: its class record, then the eight member values in declared order.
    void playerData()
    {
        // The untyped form leaves out the member types, so the values below must then carry their
        // own.
        m_s.record(m_e.untyped ? RecordType::ClassWithMembers : RecordType::ClassWithMembersAndTypes);
        m_s.i32(m_e.rootId).str("PlayerData").i32(8);
        m_s.str("playerName").str("currentLevel").str("retry").str("levelEnded").str("levels").str("SceneIndex");
        m_s.str("notificationsNumber").str("perfectFinishBadgeShown");
        // First the kind of each of the eight members, then the details that some kinds need, both
        // in the order of the names. A primitive adds its type, and the class member adds its
        // class name and library id.
        if (!m_e.untyped) {
            m_s.type(BinaryType::String).type(BinaryType::Primitive).type(BinaryType::Primitive);
            m_s.type(BinaryType::Primitive).type(BinaryType::Class).type(BinaryType::Primitive);
            m_s.type(BinaryType::Primitive).type(BinaryType::Primitive);
            // The additional type information: none for the string.
            m_s.type(P::Int32).type(P::Boolean).type(P::Boolean).str("LevelData[]").i32(m_e.libraryId);
            m_s.type(P::Int32).type(P::Int32).type(P::Boolean);
        }
        m_s.i32(m_e.libraryId);
        // The name can be null, a reference to a string record further on, or a string record in
        // place.
        if (!m_record.playerName)
            m_s.null();
        else if (m_e.nameLast)
            m_s.reference(m_e.nameId);
        else
            m_s.string(m_e.nameId, *m_record.playerName);
        int32(m_record.currentLevel);
        boolean(m_record.retry);
        boolean(m_record.levelEnded);
        m_s.reference(m_e.levelsId);
        int32(m_record.SceneIndex);
        int32(m_record.notificationsNumber);
        boolean(m_record.perfectFinishBadgeShown);
    }

    // A single-dimension BinaryArray of class LevelData, then its elements.
    void levelsArray()
    {
        m_s.record(RecordType::BinaryArray).i32(m_e.levelsId).u8(static_cast<std::uint8_t>(BinaryArrayType::Single));
        // The rank, which is 1, and then the length of that one dimension.
        m_s.i32(1).i32(static_cast<std::int32_t>(m_record.levels.size()));
        m_s.type(BinaryType::Class).str("LevelData").i32(m_e.libraryId);
        for (std::size_t k = 0; k < m_record.levels.size(); ++k) {
            if (m_e.levelsInline)
                levelData(k);
            else
                m_s.reference(levelId(k));
        }
    }

    // The first LevelData describes the class; the others point at it.
    void levelData(std::size_t k)
    {
        if (k == 0 || m_e.typesOnEveryLevel)
            levelDataClass(k);
        else
            m_s.record(RecordType::ClassWithId).i32(levelId(k)).i32(levelId(0));
        const LevelData& level = m_record.levels[k];
        int32(level.levelIndex);
        int32(level.StarsCollected);
        // A null answer list is written as a null record, while an empty one is a reference to an
        // array of length 0; the two must come back as different values.
        if (m_answerIds[k] != 0)
            m_s.reference(m_answerIds[k]);
        else
            m_s.null();
        boolean(level.levelLocked);
        boolean(level.notificationsShown);
    }

    void levelDataClass(std::size_t k)
    {
        m_s.record(m_e.untyped ? RecordType::ClassWithMembers : RecordType::ClassWithMembersAndTypes);
        m_s.i32(levelId(k)).str("LevelData").i32(5);
        m_s.str("levelIndex").str("StarsCollected").str("caseAnswers").str("levelLocked").str("notificationsShown");
        if (!m_e.untyped) {
            m_s.type(BinaryType::Primitive).type(BinaryType::Primitive).type(BinaryType::PrimitiveArray);
            m_s.type(BinaryType::Primitive).type(BinaryType::Primitive);
            // The third entry gives the element type of the caseAnswers array; the others give the
            // types of the members themselves.
            m_s.type(P::Int32).type(P::Int32).type(P::Boolean).type(P::Boolean).type(P::Boolean);
        }
        m_s.i32(m_e.libraryId);
    }

    // One array of one byte per Boolean for each played level, in level order.
    void answerArrays()
    {
        for (std::size_t k = 0; k < m_record.levels.size(); ++k) {
            const auto& answers = m_record.levels[k].caseAnswers;
            // Null answers have no array, and their id is the 0 that nothing refers to.
            if (!answers)
                continue;
            const auto length = static_cast<std::int32_t>(answers->size());
            if (m_e.answersAsBinaryArrays) {
                m_s.record(RecordType::BinaryArray).i32(m_answerIds[k]);
                m_s.u8(static_cast<std::uint8_t>(BinaryArrayType::Single)).i32(1).i32(length);
                m_s.type(BinaryType::Primitive).type(P::Boolean);
            } else {
                m_s.record(RecordType::ArraySinglePrimitive).i32(m_answerIds[k]).i32(length).type(P::Boolean);
            }
            for (const bool answer : *answers)
                m_s.u8(answer ? 1 : 0);
        }
    }

    // Inline in a typed class record; a MemberPrimitiveTyped record in an untyped one.
    void int32(std::int32_t value)
    {
        // In the untyped form a value is preceded by a record byte and a type byte, so an Int32
        // takes six bytes instead of four.
        if (m_e.untyped)
            m_s.record(RecordType::MemberPrimitiveTyped).type(P::Int32);
        m_s.i32(value);
    }

    void boolean(bool value)
    {
        if (m_e.untyped)
            m_s.record(RecordType::MemberPrimitiveTyped).type(P::Boolean);
        m_s.u8(value ? 1 : 0);
    }

    std::int32_t levelId(std::size_t k) const
    {
        // With the second set of ids, the first is 40 and the step 2, so the levels get 40, 42 and
        // so on up to 52.
        return m_e.firstLevelId + static_cast<std::int32_t>(k) * m_e.levelIdStep;
    }

    // Both are references, so the record and the encoding must outlive the encoder; byHand uses it
    // within a single expression.
    const PlayerData& m_record;
    const Encoding& m_e;
    // One entry per level, in level order, with 0 for null answers.
    std::vector<std::int32_t> m_answerIds;
    StreamBuilder m_s;
};

Bytes byHand(const PlayerData& record, const Encoding& encoding = {})
{
    return HandEncoder(record, encoding).bytes();
}

// Levels 1 to 3 played (three, no and thirty answers), with stars, a
// notification shown and a level just ended.
PlayerData playedRecord()
{
    PlayerData record(PlayerData::kLevelCount);
    record.currentLevel = 3;
    record.levelEnded = true;
    record.notificationsNumber = 1;
    record.levels[0] = {1, 3, std::vector<bool>{true, false, true}, false, true};
    // An empty list, not a null one, so this level still gets an array of its own in the stream.
    record.levels[1] = {2, 1, std::vector<bool>{}, false, false};
    std::vector<bool> thirty(30);
    // Every third answer, starting with the first, is wrong, so a shifted or reversed array would
    // be noticed.
    for (std::size_t i = 0; i < thirty.size(); ++i)
        thirty[i] = i % 3 != 0;
    record.levels[2] = {3, 0, thirty, false, false};
    record.levels[3].levelLocked = false;
    return record;
}

// Sets the fields that playedRecord leaves alone, so that a decoder that skips one of them is
// caught. The accented letter takes two bytes in UTF-8, so the name is four bytes long for three
// letters.
PlayerData namedRecord()
{
    PlayerData record = playedRecord();
    record.playerName = "Zoé";
    record.retry = true;
    record.SceneIndex = 2;
    record.perfectFinishBadgeShown = true;
    return record;
}

void expectSameBytes(const Bytes& actual, const Bytes& expected)
{
    // The form with both ends copes with different lengths: it stops at the shorter one, and the
    // check then requires both ends to be reached. If one sequence is merely the start of the
    // other, the reported byte is the shorter length.
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    EXPECT_TRUE(a == actual.end() && e == expected.end())
        << "first difference at byte " << (a - actual.begin()) << " of " << actual.size() << " (expected "
        << expected.size() << ")";
}

}

TEST(SaveFormat, FreshRecordIsTheCanonicalEncodingByteForByte)
{
    const Bytes expected = byHand(PlayerData(PlayerData::kLevelCount));
    expectSameBytes(SaveFormat::encode(PlayerData(PlayerData::kLevelCount)), expected);
    // Header 17, library 68, PlayerData 178, levels 64, LevelData 113 + 6 * 20, end 1.
    EXPECT_EQ(expected.size(), 17u + 68u + 178u + 64u + 113u + 6u * 20u + 1u);
}

TEST(SaveFormat, FreshRecordStartsAndEndsWithTheseBytes)
{
    const Bytes bytes = SaveFormat::encode(PlayerData(PlayerData::kLevelCount));
    // The header is a record byte and four 32-bit numbers, low byte first: root id 1, header id
    // -1, version 1 and 0. The four 0xFF bytes are the -1.
    const Bytes head = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // header
        0x0C, 0x02, 0x00, 0x00, 0x00, 62, 'G', 'u', 'i', 'c', 'h', 'e', 't', ',', // library 2, 62 bytes of name
    };
    // The last level of a fresh record takes 20 bytes: 9 for the record and its two ids, 8 for two
    // numbers and 3 for the null and two Booleans. The end byte makes 21.
    const Bytes tail = {
        0x01, 0x0A, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, // level 7: object 10, described by object 4
        0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // levelIndex 7, StarsCollected 0
        0x0A, 0x01, 0x00, // caseAnswers null, levelLocked, not notificationsShown
        0x0B, // message end
    };
    ASSERT_GT(bytes.size(), head.size() + tail.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
}

TEST(SaveFormat, PlayedLevelsGetTheirAnswerArraysFromId11InLevelOrder)
{
    // Levels 1 to 3 have answers and so get arrays 11, 12 and 13; the empty list of level 2 uses
    // up an id as well.
    expectSameBytes(SaveFormat::encode(playedRecord()), byHand(playedRecord()));
}

TEST(SaveFormat, RecordsComeBackWithEveryField)
{
    for (const PlayerData& record : {PlayerData(PlayerData::kLevelCount), playedRecord(), namedRecord()}) {
        auto decoded = SaveFormat::decode(SaveFormat::encode(record));
        ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
        EXPECT_EQ(decoded.value(), record);
    }
}

TEST(SaveFormat, EveryConformingEncodingLoadsTheSameRecord)
{
    // The ids differ from the canonical ones and do not follow the order of the records, so a
    // decoder that expects fixed numbers fails. The library name differs too and must not matter.
    const Encoding otherIds{.name = "other ids and library", .rootId = 9, .libraryId = 1,
        .library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", .levelsId = 30,
        .firstLevelId = 40, .levelIdStep = 2, .firstAnswersId = 20, .nameId = 5};
    const Encoding encodings[] = {
        {},
        otherIds,
        {.name = "levels inline", .levelsInline = true},
        {.name = "types on every level", .typesOnEveryLevel = true},
        {.name = "untyped classes", .untyped = true},
        {.name = "answers as binary arrays, first", .answersAsBinaryArrays = true, .answersFirst = true},
        {.name = "name last", .nameLast = true},
        {.name = "all at once", .rootId = 9, .libraryId = 1, .library = "Guichet", .levelsId = 30,
            .firstLevelId = 40, .levelIdStep = 2, .firstAnswersId = 20, .nameId = 5, .levelsInline = true,
            .typesOnEveryLevel = true, .answersAsBinaryArrays = true, .answersFirst = true, .nameLast = true},
    };
    // The named record is used because the choice of where the name goes has no effect when the
    // name is null.
    const PlayerData record = namedRecord();
    for (const auto& encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        auto decoded = SaveFormat::decode(byHand(record, encoding));
        ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
        EXPECT_EQ(decoded.value(), record);
    }
}

TEST(SaveFormat, EveryTruncationIsAnErrorAtAByteOffset)
{
    const Bytes whole = SaveFormat::encode(playedRecord());
    // Covers every proper prefix, from no bytes at all to a stream that lacks just its end record.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const auto decoded = SaveFormat::decode(std::span(whole).first(length));
        ASSERT_FALSE(decoded.ok()) << "cut at " << length;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the place begins with those words.
        EXPECT_EQ(decoded.error().place.rfind("at byte ", 0), 0u) << decoded.error().describe();
    }
}

namespace {

// References into a graph, not copies: a change made through them changes the graph, which must
// outlive them.
struct Parts {
    nrbf::ClassObject& root;
    nrbf::ArrayObject& levels;
    std::vector<nrbf::Value>& elements;
};

Parts partsOf(nrbf::Graph& graph)
{
    auto& root = std::get<nrbf::ClassObject>(graph.node(graph.root()));
    // Members are kept in declared order: 0 is playerName, 1 currentLevel, 2 retry, 3 levelEnded
    // and 4 levels. The cases below use the same numbers.
    auto& levels = std::get<nrbf::ArrayObject>(graph.node(std::get<nrbf::ObjectRef>(root.members[4])));
    return {root, levels, std::get<std::vector<nrbf::Value>>(levels.elements)};
}

// Takes a zero-based index, so 2 gives level 3. The element must still be a reference; on one
// replaced by null, std::get throws.
nrbf::ClassObject& levelOf(nrbf::Graph& graph, std::size_t k)
{
    return std::get<nrbf::ClassObject>(graph.node(std::get<nrbf::ObjectRef>(partsOf(graph).elements[k])));
}

// Gives `object` a changed copy of its class description.
void relayout(nrbf::Graph& graph, nrbf::ClassObject& object, const std::function<void(nrbf::ClassLayout&)>& change)
{
    // Objects of one class can share a description, as the levels do in the canonical stream.
    // Changing a copy and pointing one object at it leaves the others as they were.
    nrbf::ClassLayout layout = graph.layout(object.layout);
    change(layout);
    object.layout = graph.addLayout(std::move(layout));
}

// A change to the graph, the exact place the error must name and a part of its message.
struct BadCase {
    const char* name;
    std::function<void(nrbf::Graph&)> spoil;
    const char* place;
    const char* message;
};

// The played record's graph, spoilt, written and decoded again.
DecodedRecord decodeSpoilt(const std::function<void(nrbf::Graph&)>& spoil)
{
    nrbf::Graph graph = SaveFormat::toGraph(playedRecord());
    spoil(graph);
    const auto bytes = nrbf::Writer::write(graph);
    // The change has to leave a graph that the writer accepts, or the error would not come from
    // the decoder. If writing fails, this reports it, and the empty input below is refused as
    // well.
    EXPECT_TRUE(bytes.ok()) << bytes.error().describe();
    return SaveFormat::decode(bytes.ok() ? *bytes : std::vector<std::uint8_t>{});
}

}

TEST(SaveFormat, GraphsThatAreNotOurRecordAreRejectedWithThePlaceAtFault)
{
    const BadCase cases[] = {
        {"root of another class",
            [](nrbf::Graph& g) { relayout(g, partsOf(g).root, [](auto& layout) { layout.name = "Settings"; }); },
            "root", "expected a PlayerData, found an object of class 'Settings'"},
        {"root of a system class",
            [](nrbf::Graph& g) { relayout(g, partsOf(g).root, [](auto& layout) { layout.libraryName.reset(); }); },
            "root", "found a system class of that name"},
        {"root is a string", [](nrbf::Graph& g) { g.setRoot(g.addString("PlayerData")); }, "root",
            "found a string"},
        {"currentLevel of Int64",
            [](nrbf::Graph& g) {
                // The declared type and the value are changed together, so that the stream itself
                // stays well formed and only the record is wrong.
                relayout(g, partsOf(g).root,
                    [](auto& layout) { (*layout.memberTypes)[1] = nrbf::MemberType::primitive(P::Int64); });
                partsOf(g).root.members[1] = std::int64_t{1};
            },
            "PlayerData.currentLevel", "declared as Int64, expected Int32"},
        {"member renamed",
            [](nrbf::Graph& g) {
                relayout(g, partsOf(g).root, [](auto& layout) { layout.memberNames[2] = "retries"; });
            },
            "PlayerData", "has no member 'retry'"},
        {"member missing",
            [](nrbf::Graph& g) {
                relayout(g, partsOf(g).root, [](auto& layout) {
                    // The name, the type and the value of the last member go together, which
                    // leaves seven of each.
                    layout.memberNames.pop_back();
                    layout.memberTypes->pop_back();
                });
                partsOf(g).root.members.pop_back();
            },
            "PlayerData", "has 7 members, expected 8"},
        {"untyped member of the wrong type",
            [](nrbf::Graph& g) {
                // Without declared types the value brings its own, so the error speaks of the type
                // found and not of the type declared.
                relayout(g, partsOf(g).root, [](auto& layout) { layout.memberTypes.reset(); });
                partsOf(g).root.members[1] = true;
            },
            "PlayerData.currentLevel", "expected an Int32, found a value of type Boolean"},
        {"six levels",
            [](nrbf::Graph& g) {
                partsOf(g).elements.pop_back();
                // The array keeps its length apart from its elements, so both must say six.
                partsOf(g).levels.lengths = {6};
            },
            "PlayerData.levels", "expected 7 levels, found 6"},
        {"levels is a single LevelData",
            [](nrbf::Graph& g) { partsOf(g).root.members[4] = partsOf(g).elements[0]; }, "PlayerData.levels",
            "expected a single-dimension array of LevelData, found an object of class 'LevelData'"},
        {"a null level", [](nrbf::Graph& g) { partsOf(g).elements[3] = nrbf::Null{}; }, "PlayerData.levels[3]",
            "expected a LevelData, found null"},
        {"answers of Int32",
            [](nrbf::Graph& g) {
                relayout(g, levelOf(g, 2), [](auto& layout) {
                    (*layout.memberTypes)[2] = nrbf::MemberType::primitiveArray(P::Int32);
                });
                // The right side runs first, so the level is looked up after the new array has
                // joined the graph and no reference is held across the addition.
                levelOf(g, 2).members[2] = g.addPrimitiveArray(std::vector<std::int32_t>{1});
            },
            "PlayerData.levels[2].caseAnswers", "declared as an array of Int32, expected an array of Boolean"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        const auto decoded = decodeSpoilt(bad.spoil);
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error().place, bad.place);
        // Looks for a part of the message, while the place above must match exactly.
        EXPECT_NE(decoded.error().message.find(bad.message), std::string::npos) << decoded.error().message;
    }
}

TEST(SaveFormat, ValuesOutOfRangeAreMendedAndNamedWhileEveryOtherFieldIsKept)
{
    // A change to the graph, the same repair made by hand on the expected record, and the places
    // that must be listed as mended, in order.
    struct Case {
        const char* name;
        std::function<void(nrbf::Graph&)> spoil;
        std::function<void(PlayerData&)> mend;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {"four stars on one level", [](nrbf::Graph& g) { levelOf(g, 0).members[1] = std::int32_t{4}; },
            [](PlayerData& r) { r.levels[0].StarsCollected = 0; }, {"PlayerData.levels[0].StarsCollected"}},
        {"negative stars and level 8",
            [](nrbf::Graph& g) {
                // Stars run from 0 to 3 and are set to 0 when outside; the current level runs from
                // 1 to 7 and is set to 1. The places count levels from 0, so levels[6] is level 7.
                levelOf(g, 6).members[1] = std::int32_t{-1};
                partsOf(g).root.members[1] = std::int32_t{8};
            },
            [](PlayerData& r) {
                r.currentLevel = 1;
                r.levels[6].StarsCollected = 0;
            },
            {"PlayerData.currentLevel", "PlayerData.levels[6].StarsCollected"}},
        {"level 0", [](nrbf::Graph& g) { partsOf(g).root.members[1] = std::int32_t{0}; },
            [](PlayerData& r) { r.currentLevel = 1; }, {"PlayerData.currentLevel"}},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        auto decoded = decodeSpoilt(bad.spoil);
        // Mended values are not an error: the rest of the record is kept and the load succeeds.
        ASSERT_TRUE(decoded.ok()) << decoded.error().describe();
        PlayerData expected = playedRecord();
        bad.mend(expected);
        EXPECT_EQ(decoded.value(), expected);
        std::vector<std::string> places;
        for (const auto& field : decoded.mended())
            places.push_back(field.place);
        // Compares the order as well: the root's own field is listed before those of its levels.
        EXPECT_EQ(places, bad.places);
    }
    // The played record has a level with three stars, the highest number allowed, and it must pass
    // without being mended.
    EXPECT_TRUE(SaveFormat::decode(SaveFormat::encode(playedRecord())).mended().empty());
}
