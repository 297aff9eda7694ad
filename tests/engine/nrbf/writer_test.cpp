/*
 * Checks the Writer in two ways: against byte streams spelled out by hand, and by reading its
 * output back and writing it again. Tests build a Graph, pass it through written(), and compare
 * with firstDifference or expectStableRoundTrip. The hand-written streams also fix how ids are
 * given out: the root is 1, libraries and objects draw on the same counter, and nested classes and
 * arrays are referenced first and written later. The last test covers graphs that must be refused
 * with a message.
 */
#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/writer.hpp"
#include "tests/engine/nrbf/progress_graph.hpp"
#include "tests/engine/nrbf/stream_builder.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace engine::nrbf;
using engine::nrbf::testing::kGameLibrary;
using engine::nrbf::testing::makeProgressGraph;
using engine::nrbf::testing::StreamBuilder;

namespace {

using Bytes = std::vector<std::uint8_t>;
using P = PrimitiveType;

// A failed write is reported here and yields no bytes, so a comparison with a real stream then
// differs at index 0.
Bytes written(const Graph& graph)
{
    auto bytes = Writer::write(graph);
    EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.error().describe());
    return bytes.ok() ? *bytes : Bytes{};
}

// Where two streams first differ, for a readable failure.
std::optional<std::size_t> firstDifference(const Bytes& a, const Bytes& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i])
            return i;
    }
    // One stream is a prefix of the other, so they part where the shorter ends: {1, 2} and {1, 2,
    // 3} differ at 2.
    if (a.size() != b.size())
        return std::min(a.size(), b.size());
    return std::nullopt;
}

// Written, read back and written again: the same bytes.
void expectStableRoundTrip(const Graph& graph)
{
    // A stable result shows that reading kept what the writer needs, not that the bytes are right;
    // the tests with spelled-out streams cover that. A failing ASSERT leaves only this helper, and
    // the calling test continues.
    const auto first = written(graph);
    const auto read = Reader::read(first);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_EQ(firstDifference(written(*read), first), std::nullopt);
}

// Writes the first level's record up to its library id. The caller must append the five member
// values straight after it.
void levelDataRecord(StreamBuilder& s)
{
    s.record(RecordType::ClassWithMembersAndTypes).i32(4).str("LevelData").i32(5);
    s.str("levelIndex").str("StarsCollected").str("caseAnswers").str("levelLocked").str("notificationsShown");
    s.type(BinaryType::Primitive).type(BinaryType::Primitive).type(BinaryType::PrimitiveArray);
    s.type(BinaryType::Primitive).type(BinaryType::Primitive);
    // The extra type information comes after all five binary types, in member order. The third
    // code is the element type of the caseAnswers array, the others are the members' own types.
    s.type(P::Int32).type(P::Int32).type(P::Boolean).type(P::Boolean).type(P::Boolean);
    s.i32(2);
}

// Levels 1 and 3 played (three answers, then none), the others never.
Bytes canonicalProgressStream()
{
    // Ids used throughout: 1 the root, 2 the library, 3 the array of levels, 4 to 10 the levels,
    // 11 and 12 the answer arrays. Objects of one depth are numbered before those they refer to.
    StreamBuilder s;
    s.header(1).library(2, kGameLibrary);
    s.record(RecordType::ClassWithMembersAndTypes).i32(1).str("PlayerData").i32(8);
    s.str("playerName").str("currentLevel").str("retry").str("levelEnded").str("levels").str("SceneIndex");
    s.str("notificationsNumber").str("perfectFinishBadgeShown");
    s.type(BinaryType::String).type(BinaryType::Primitive).type(BinaryType::Primitive).type(BinaryType::Primitive);
    s.type(BinaryType::Class).type(BinaryType::Primitive).type(BinaryType::Primitive).type(BinaryType::Primitive);
    // Extra information for the seven members after playerName, since a String type carries none.
    // The member's class name is "LevelData[]", while the array record below names its element
    // class "LevelData".
    s.type(P::Int32).type(P::Boolean).type(P::Boolean).str("LevelData[]").i32(2).type(P::Int32).type(P::Int32);
    // The closing 2 is the library of PlayerData; the one in the line above belongs to the type of
    // "levels".
    s.type(P::Boolean).i32(2);
    s.null().i32(2).u8(0).u8(1).reference(3).i32(0).i32(1).u8(0);

    // A one-dimensional array without offsets: type 0, rank 1, length 7. It holds classes, so the
    // element type needs a name and a library id.
    s.record(RecordType::BinaryArray).i32(3).u8(0).i32(1).i32(7).type(BinaryType::Class).str("LevelData").i32(2);
    for (std::int32_t id = 4; id <= 10; ++id)
        s.reference(id);

    // Zero stands for a null caseAnswers. Ids continue after the last level, so k = 0 gets 11 and
    // k = 2 gets 12.
    const std::int32_t answerIds[7] = {11, 0, 12, 0, 0, 0, 0};
    for (std::int32_t k = 0; k < 7; ++k) {
        // The first level spells out the layout; the others name object 4 as its source. For k = 6
        // that is object 10 with layout from 4, followed by levelIndex 7 and two stars.
        if (k == 0)
            levelDataRecord(s);
        else
            s.record(RecordType::ClassWithId).i32(4 + k).i32(4);
        s.i32(k + 1).i32(k % 4);
        if (answerIds[k] != 0)
            s.reference(answerIds[k]);
        else
            s.null();
        s.u8(k >= 2 ? 1 : 0).u8(k == 0 ? 1 : 0);
    }
    s.record(RecordType::ArraySinglePrimitive).i32(11).i32(3).type(P::Boolean).bytes({1, 0, 1});
    // An empty array is still a record with length 0, unlike the null of a level without answers.
    s.record(RecordType::ArraySinglePrimitive).i32(12).i32(0).type(P::Boolean);
    s.end();
    return s.data();
}

std::vector<std::optional<std::vector<bool>>> playedLevelsOneAndThree()
{
    // Must agree with answerIds in canonicalProgressStream: set, unset, empty, then four unset.
    return {std::vector<bool>{true, false, true}, std::nullopt, std::vector<bool>{}, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt};
}

}

TEST(NrbfWriter, ProgressRecordIsTheCanonicalEncodingByteForByte)
{
    const auto expected = canonicalProgressStream();
    const auto actual = written(makeProgressGraph(playedLevelsOneAndThree()));
    EXPECT_EQ(firstDifference(actual, expected), std::nullopt);
}

TEST(NrbfWriter, ProgressRecordReadsBackWithEveryField)
{
    // Reads the hand-written stream rather than the writer's output, so this test does not depend
    // on the writer.
    const auto graph = Reader::read(canonicalProgressStream());
    ASSERT_TRUE(graph.ok()) << graph.error().describe();
    const auto* root = graph->classAt(Value(graph->root()));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(graph->layoutOf(*root).name, "PlayerData");
    EXPECT_EQ(*graph->member(*root, "playerName"), Value(Null{}));
    EXPECT_EQ(*graph->member(*root, "levelEnded"), Value(true));
    const auto* levels = graph->arrayAt(*graph->member(*root, "levels"));
    ASSERT_NE(levels, nullptr);
    const auto& elements = std::get<std::vector<Value>>(levels->elements);
    ASSERT_EQ(elements.size(), 7u);
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const auto* level = graph->classAt(elements[k]);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(*graph->member(*level, "levelIndex"), Value(static_cast<std::int32_t>(k + 1)));
        // Each level must share the layout of the first, including those read from ClassWithId
        // records.
        EXPECT_EQ(level->layout, std::get<ClassObject>(graph->node(std::get<ObjectRef>(elements[0]))).layout);
    }
    const auto* answers = graph->arrayAt(*graph->member(*graph->classAt(elements[0]), "caseAnswers"));
    ASSERT_NE(answers, nullptr);
    EXPECT_EQ(std::get<std::vector<bool>>(answers->elements), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(*graph->member(*graph->classAt(elements[1]), "caseAnswers"), Value(Null{}));
}

TEST(NrbfWriter, FullProgressRecordRoundTripsToTheSameBytes)
{
    // Here each of the seven levels has an answer array of 30 entries, so no caseAnswers is null.
    std::vector<std::optional<std::vector<bool>>> answers(7, std::vector<bool>(30, true));
    expectStableRoundTrip(makeProgressGraph(answers));
}

TEST(NrbfWriter, ClassRecordFormFollowsLibraryAndTypes)
{
    struct Case {
        std::optional<std::string> library;
        bool typed;
        RecordType expected;
    };
    const std::vector<Case> cases = {
        {"Lib", true, RecordType::ClassWithMembersAndTypes},
        {"Lib", false, RecordType::ClassWithMembers},
        {std::nullopt, true, RecordType::SystemClassWithMembersAndTypes},
        {std::nullopt, false, RecordType::SystemClassWithMembers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(name(c.expected)));
        Graph graph;
        std::optional<std::vector<MemberType>> types;
        if (c.typed)
            types = std::vector<MemberType>{MemberType::primitive(P::Int16), MemberType::object()};
        const auto layout = graph.addLayout({"Pair", c.library, {"a", "b"}, types});
        // Added before the root because the root refers to it, yet the stream still numbers the
        // root 1.
        const auto second = graph.addClass(layout, {std::int16_t{7}, Null{}});
        graph.setRoot(graph.addClass(layout, {std::int16_t{5}, second}));

        const auto bytes = written(graph);
        // The header takes 17 bytes. A library record adds a code, a four-byte id, a length byte
        // and the name: for "Lib" the class record starts at 17 + 5 + 3 + 1 = 26.
        const std::size_t recordStart = c.library ? 17 + 5 + c.library->size() + 1 : 17;
        ASSERT_GT(bytes.size(), recordStart);
        EXPECT_EQ(bytes[recordStart], static_cast<std::uint8_t>(c.expected));
        StreamBuilder classWithId;
        // The second object reuses the layout of object 1. Its id is 3 when the library has taken
        // 2, otherwise 2.
        classWithId.record(RecordType::ClassWithId).i32(c.library ? 3 : 2).i32(1);
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), classWithId.data().begin(), classWithId.data().end()),
            bytes.end());
        expectStableRoundTrip(graph);
    }
}

TEST(NrbfWriter, ArrayRecordFormFollowsShapeAndElementType)
{
    struct Case {
        const char* label;
        ArrayObject array;
        RecordType expected;
    };
    // Null elements are enough for arrays of records, since the form depends on shape and declared
    // element type, not on the contents.
    const auto values = [](std::size_t count) { return ArrayElements(std::vector<Value>(count, Value(Null{}))); };
    // The short records have room for neither lower bounds, several dimensions nor a class name,
    // so those arrays need BinaryArray even when they have one dimension.
    const std::vector<Case> cases = {
        {"primitive", {BinaryArrayType::Single, {2}, {}, MemberType::primitive(P::Double), std::vector<double>{1.5, -2}},
            RecordType::ArraySinglePrimitive},
        {"object", {BinaryArrayType::Single, {3}, {}, MemberType::object(), values(3)}, RecordType::ArraySingleObject},
        {"string", {BinaryArrayType::Single, {1}, {}, MemberType::string(), values(1)}, RecordType::ArraySingleString},
        {"class", {BinaryArrayType::Single, {1}, {}, MemberType::userClass("C", "L"), values(1)}, RecordType::BinaryArray},
        {"offset", {BinaryArrayType::SingleOffset, {2}, {5}, MemberType::primitive(P::Int32), std::vector<std::int32_t>{1, 2}},
            RecordType::BinaryArray},
        {"rectangular", {BinaryArrayType::Rectangular, {2, 2}, {}, MemberType::primitive(P::Byte),
                            std::vector<std::uint8_t>{1, 2, 3, 4}}, RecordType::BinaryArray},
        {"jagged", {BinaryArrayType::Jagged, {2}, {}, MemberType::primitiveArray(P::Int32), values(2)},
            RecordType::BinaryArray},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Graph graph;
        graph.setRoot(graph.add(c.array));
        const auto bytes = written(graph);
        const bool needsLibrary = c.array.elementType.binaryType == BinaryType::Class;
        // Only an element type of Class names a library, and its record comes first: code,
        // four-byte id, length byte and the one letter "L" make 7 bytes.
        const std::size_t recordStart = needsLibrary ? 17 + 7 : 17;
        ASSERT_GT(bytes.size(), recordStart);
        EXPECT_EQ(bytes[recordStart], static_cast<std::uint8_t>(c.expected));
        expectStableRoundTrip(graph);
    }
}

TEST(NrbfWriter, NullRunsTakeTheShortestRecord)
{
    struct Case {
        std::size_t nulls;
        Bytes expected;
    };
    // One null takes a bare code, 2 to 255 a code with a one-byte count, and from 256 on a code
    // with a four-byte little-endian count: 300 is 0x12C, so 2C 01 00 00.
    const std::vector<Case> cases = {
        {1, {10}},
        {2, {13, 2}},
        {255, {13, 255}},
        {256, {14, 0x00, 0x01, 0x00, 0x00}},
        {300, {14, 0x2C, 0x01, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nulls);
        Graph graph;
        std::vector<Value> elements(c.nulls, Value(Null{}));
        // A value after the nulls ends the run and shows that the writer resumes normal elements
        // behind it.
        elements.push_back(std::int32_t{9});
        graph.setRoot(graph.addArray(MemberType::object(), elements));
        const auto bytes = written(graph);
        StreamBuilder expected;
        // The array length counts elements, not records: 300 nulls and the final value give 301,
        // though only two records follow.
        expected.header(1).record(RecordType::ArraySingleObject).i32(1).i32(static_cast<std::int32_t>(c.nulls + 1));
        for (const auto b : c.expected)
            expected.u8(b);
        expected.record(RecordType::MemberPrimitiveTyped).type(P::Int32).i32(9).end();
        EXPECT_EQ(firstDifference(bytes, expected.data()), std::nullopt);
        expectStableRoundTrip(graph);
    }
}

TEST(NrbfWriter, SharedStringIsWrittenOnceThenReferenced)
{
    Graph graph;
    const auto layout = graph.addLayout({"Names", std::nullopt, {"first", "second"},
        std::vector<MemberType>{MemberType::string(), MemberType::string()}});
    const auto shared = graph.addString("Zoé");
    graph.setRoot(graph.addClass(layout, {shared, shared}));

    StreamBuilder expected;
    expected.header(1).record(RecordType::SystemClassWithMembersAndTypes).i32(1).str("Names").i32(2);
    expected.str("first").str("second").type(BinaryType::String).type(BinaryType::String);
    // Unlike classes and arrays, a string is written in place at its first use, with its id; the
    // second member then refers back to 2.
    expected.string(2, "Zoé").reference(2).end();
    EXPECT_EQ(firstDifference(written(graph), expected.data()), std::nullopt);
}

TEST(NrbfWriter, CyclesAreWrittenThroughReferences)
{
    Graph graph;
    const auto layout = graph.addLayout({"Link", "L", {"next", "self"},
        std::vector<MemberType>{MemberType::userClass("Link", "L"), MemberType::object()}});
    // The first node starts with null members because the second, which it must refer to, does not
    // exist yet.
    const auto first = graph.add(ClassObject{layout, {Null{}, Null{}}});
    const auto second = graph.addClass(layout, {first, ObjectRef{1}});
    // Closes the loop now that both references are known: first leads to second, and second's
    // "next" leads back to first. A writer that followed members without remembering visited nodes
    // would not finish.
    std::get<ClassObject>(graph.node(first)).members = {second, first};
    graph.setRoot(first);
    expectStableRoundTrip(graph);

    const auto read = Reader::read(written(graph));
    ASSERT_TRUE(read.ok());
    const auto* root = read->classAt(Value(read->root()));
    const auto* next = read->classAt(root->members[0]);
    ASSERT_NE(next, nullptr);
    // Checks the links themselves, since a stable round trip alone would not show where they lead.
    EXPECT_EQ(next->members[0], Value(read->root()));
    EXPECT_EQ(root->members[1], Value(read->root()));
}

TEST(NrbfWriter, EveryPrimitiveTypeRoundTripsTypedAndBoxed)
{
    // The values include negative numbers, unsigned ones beyond the signed range of the same
    // width, such as 4,000,000,000 for UInt32, and the lowest value a .NET Decimal can hold.
    const std::vector<Value> values = {true, std::uint8_t{200}, Char{u'€'}, Decimal{"-79228162514264337593543950335"},
        -0.125, std::int16_t{-300}, std::int32_t{-70000}, std::int64_t{-5'000'000'000}, std::int8_t{-7}, 3.25f,
        TimeSpan{-36'000'000'000}, DateTime::of(630'822'816'000'000'000, 1), std::uint16_t{65535},
        std::uint32_t{4'000'000'000}, std::uint64_t{18'000'000'000'000'000'000u}};
    Graph graph;
    std::vector<std::string> names;
    std::vector<MemberType> types;
    // Names and types are derived from the values, so the three lists keep the same order and
    // length when a value is added.
    for (const auto& value : values) {
        names.push_back(std::string(name(*primitiveTypeOf(value))));
        types.push_back(MemberType::primitive(*primitiveTypeOf(value)));
    }
    const auto typed = graph.addLayout({"Typed", "L", names, types});
    // Same members without declared types, so each value must carry its own type code in the
    // stream.
    const auto boxed = graph.addLayout({"Boxed", "L", names, std::nullopt});
    const auto typedObject = graph.addClass(typed, values);
    const auto boxedObject = graph.addClass(boxed, values);
    graph.setRoot(graph.addArray(MemberType::object(), {typedObject, boxedObject}));

    const auto read = Reader::read(written(graph));
    ASSERT_TRUE(read.ok()) << read.error().describe();
    const auto& elements = std::get<std::vector<Value>>(read->arrayAt(Value(read->root()))->elements);
    for (const auto& element : elements) {
        const auto* object = read->classAt(element);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->members, values) << read->layoutOf(*object).name;
    }
}

TEST(NrbfWriter, RefusesGraphsTheFormatCannotCarry)
{
    struct Case {
        const char* label;
        Graph graph;
        // A fragment that must occur in the error message; the rest of the text may differ.
        const char* message;
    };
    // Takes the graph by value, so each case gets its own copy and one faulty root. References and
    // layouts made in the source graph before the call stay usable in the copy.
    const auto withRoot = [](Graph graph, Node root) {
        graph.setRoot(graph.add(std::move(root)));
        return graph;
    };
    Graph typed;
    const auto layout = typed.addLayout({"T", "L", {"count", "name"},
        std::vector<MemberType>{MemberType::primitive(P::Int32), MemberType::string()}});
    // Has to be added before the graph is copied, as the string case below refers to it.
    const auto array = typed.addPrimitiveArray(std::vector<bool>{true});
    std::vector<Case> cases;
    cases.push_back({"no root", Graph{}, "no root"});
    cases.push_back({"wrong primitive", withRoot(typed, ClassObject{layout, {true, Null{}}}),
        "member 'count' of class 'T' is declared Int32 but holds a value of type Boolean"});
    cases.push_back({"array for a string", withRoot(typed, ClassObject{layout, {std::int32_t{1}, array}}),
        "member 'name' of class 'T' is declared String but holds an array"});
    const auto stringArrays = typed.addLayout({"S", "L", {"texts"},
        std::vector<MemberType>{MemberType::primitiveArray(P::String)}});
    // The member is null, so the refusal comes from its declared type and not from a value.
    cases.push_back({"primitive array of String", withRoot(typed, ClassObject{stringArrays, {Null{}}}),
        "member 'texts' of class 'S' has no value type"});
    // One value for a layout with two members.
    cases.push_back({"missing member", withRoot(typed, ClassObject{layout, {std::int32_t{1}}}), "has 2 members"});
    // Lengths of 2 * 2 call for four elements, but three are given.
    cases.push_back({"lengths", withRoot(Graph{}, ArrayObject{BinaryArrayType::Rectangular, {2, 2}, {},
                                                     MemberType::primitive(P::Int32), std::vector<std::int32_t>{1, 2, 3}}),
        "lengths do not match"});
    // 0xD800 is half of a surrogate pair and has no UTF-8 form by itself, so a Char holding it
    // cannot be written.
    cases.push_back({"surrogate", withRoot(Graph{}, ArrayObject{BinaryArrayType::Single, {1}, {},
                                                        MemberType::primitive(P::Char), std::vector<Char>{{0xD800}}}),
        "lone surrogate"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto bytes = Writer::write(c.graph);
        // Refusal arrives as an error result; the message is read only once that is certain.
        ASSERT_FALSE(bytes.ok());
        EXPECT_NE(bytes.error().message.find(c.message), std::string::npos) << bytes.error().message;
    }
}
