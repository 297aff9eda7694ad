/*
 * Feeds byte streams spelled out with StreamBuilder to the Reader and checks the Graph that comes
 * back, so an error in the writer cannot mask one in the reader. Each test starts with a header
 * naming object 1 as root, appends records in wire order, closes with end() and passes the builder
 * to readOk. rootClass or rootArray then unwraps the root node, and the tests follow references
 * from there through the graph's accessors.
 */
#include "engine/nrbf/reader.hpp"
#include "tests/engine/nrbf/stream_builder.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace engine::nrbf;
using engine::nrbf::testing::StreamBuilder;

namespace {

using P = PrimitiveType;

// Reports a failed read with EXPECT, since ASSERT needs a function returning void, and hands back
// an empty Graph so that the caller still gets an object.
Graph readOk(const StreamBuilder& stream)
{
    auto graph = Reader::read(stream.data());
    EXPECT_TRUE(graph.ok()) << (graph.ok() ? "" : graph.error().describe());
    return graph.ok() ? std::move(graph).value() : Graph{};
}

// The reference points into the graph passed in, so a temporary from readOk serves only within the
// same full expression. A root of another kind makes std::get throw, which fails the test.
const ClassObject& rootClass(const Graph& graph)
{
    return std::get<ClassObject>(graph.node(graph.root()));
}

const ArrayObject& rootArray(const Graph& graph)
{
    return std::get<ArrayObject>(graph.node(graph.root()));
}

struct PrimitiveCase {
    PrimitiveType type;
    // The encoded value alone, without its type code, because each place a value can stand puts
    // that code somewhere else.
    std::vector<std::uint8_t> wire;
    Value expected;
};

// Multi-byte numbers are little-endian: C0 1D FE FF is 0xFFFE1DC0, that is -123456. Char is UTF-8,
// here of one to three bytes, Decimal is length-prefixed text, and DateTime keeps its kind in the
// top two bits, so a last byte of 0x40 means kind 1.
const std::vector<PrimitiveCase> kPrimitiveCases = {
    {P::Boolean, {0x01}, true},
    {P::Byte, {0xFE}, std::uint8_t{254}},
    {P::Char, {0x41}, Char{u'A'}},
    {P::Char, {0xC3, 0xA9}, Char{u'é'}},
    {P::Char, {0xE2, 0x82, 0xAC}, Char{u'€'}},
    {P::Decimal, {0x05, '-', '1', '.', '2', '5'}, Decimal{"-1.25"}},
    {P::Double, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, 1.5},
    {P::Int16, {0xFE, 0xFF}, std::int16_t{-2}},
    {P::Int32, {0xC0, 0x1D, 0xFE, 0xFF}, std::int32_t{-123456}},
    {P::Int64, {8, 7, 6, 5, 4, 3, 2, 1}, std::int64_t{0x0102030405060708}},
    {P::SByte, {0xFB}, std::int8_t{-5}},
    {P::Single, {0, 0, 0x20, 0x40}, 2.5f},
    {P::TimeSpan, {0x80, 0x96, 0x98, 0, 0, 0, 0, 0}, TimeSpan{10'000'000}},
    {P::DateTime, {1, 0, 0, 0, 0, 0, 0, 0x40}, DateTime::of(1, 1)},
    {P::UInt16, {0xEF, 0xBE}, std::uint16_t{0xBEEF}},
    {P::UInt32, {0xEF, 0xBE, 0xAD, 0xDE}, std::uint32_t{0xDEADBEEF}},
    {P::UInt64, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, std::uint64_t{0xFFFFFFFFFFFFFFFF}},
};

void appendWire(StreamBuilder& s, const std::vector<std::uint8_t>& wire)
{
    for (const auto b : wire)
        s.u8(b);
}

}

TEST(NrbfReader, EveryPrimitiveTypeInEveryPlaceAValueCanStand)
{
    for (const auto& c : kPrimitiveCases) {
        SCOPED_TRACE(std::string(name(c.type)) + " of " + std::to_string(c.wire.size()) + " bytes");
        // Typed member: the type code stands in the class record and the value follows bare. A
        // system class has no library id after its types.
        StreamBuilder typed;
        typed.header(1).record(RecordType::SystemClassWithMembersAndTypes).i32(1).str("Box").i32(1).str("v");
        typed.type(BinaryType::Primitive).type(c.type);
        appendWire(typed, c.wire);
        EXPECT_EQ(rootClass(readOk(typed.end())).members.at(0), c.expected);

        // Boxed member: the class record declares no types, so the value brings its own code in a
        // MemberPrimitiveTyped record.
        StreamBuilder boxed;
        boxed.header(1).record(RecordType::SystemClassWithMembers).i32(1).str("Box").i32(1).str("v");
        boxed.record(RecordType::MemberPrimitiveTyped).type(c.type);
        appendWire(boxed, c.wire);
        EXPECT_EQ(rootClass(readOk(boxed.end())).members.at(0), c.expected);

        StreamBuilder array;
        array.header(1).record(RecordType::ArraySinglePrimitive).i32(1).i32(2).type(c.type);
        // The value goes in twice because reading the first with a wrong width would shift the
        // second, and the second is the one compared.
        appendWire(array, c.wire);
        appendWire(array, c.wire);
        const auto graph = readOk(array.end());
        std::visit(
            [&]<class T>(const std::vector<T>& elements) {
                // The visitor is also instantiated for the alternative that holds records, which a
                // primitive array must not produce. The ASSERT leaves only the lambda, so the loop
                // goes on with the next type.
                if constexpr (PrimitiveValue<T>) {
                    ASSERT_EQ(elements.size(), 2u);
                    EXPECT_EQ(Value(static_cast<T>(elements[1])), c.expected);
                } else {
                    ADD_FAILURE() << "a primitive array read as records";
                }
            },
            rootArray(graph).elements);
    }
}

TEST(NrbfReader, ReferencesForwardBackwardAndCyclicResolveToSharedNodes)
{
    StreamBuilder s;
    s.header(1).library(7, "Any library at all");
    s.record(RecordType::ClassWithMembersAndTypes).i32(1).str("Node").i32(3).str("name").str("next").str("other");
    // Of the three types only Class carries extra information, a class name and library id. The
    // first 7 ends that information; the second is the library of Node itself.
    s.type(BinaryType::String).type(BinaryType::Class).type(BinaryType::Object).str("Node").i32(7).i32(7);
    // Object 2 has not been read yet at this point, while object 5 has: one forward and one
    // backward reference in the same instance.
    s.string(5, "shared").reference(2).reference(5);
    // ClassWithId gives the new object's id, then the id of an object whose layout it reuses. Its
    // reference to 1 closes the cycle.
    s.record(RecordType::ClassWithId).i32(2).i32(1).reference(5).reference(1).null();
    const auto graph = readOk(s.end());

    const auto& first = rootClass(graph);
    const auto* second = graph.classAt(first.members[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->layout, first.layout);
    EXPECT_EQ(graph.layoutOf(first).libraryName, "Any library at all");
    EXPECT_EQ(second->members[1], Value(graph.root()));
    // Equal references, not just equal text: the string must exist as one node.
    EXPECT_EQ(first.members[0], first.members[2]);
    EXPECT_EQ(second->members[0], first.members[0]);
    EXPECT_EQ(graph.stringAt(first.members[0])->value, "shared");
    EXPECT_EQ(second->members[2], Value(Null{}));
}

TEST(NrbfReader, UntypedMembersTakeAnyRecordIncludingNestedClassesAndLibraries)
{
    StreamBuilder s;
    s.header(1).record(RecordType::SystemClassWithMembers).i32(1).str("Outer").i32(4);
    s.str("count").str("label").str("inner").str("user");
    s.record(RecordType::MemberPrimitiveTyped).type(P::Int32).i32(42);
    s.string(2, "text");
    // The nested class must take its own member x before reading returns to the outer class for
    // "user".
    s.record(RecordType::SystemClassWithMembers).i32(3).str("Inner").i32(1).str("x").null();
    // A library record may stand in front of a member value. It fills no member slot, so the class
    // after it is still the fourth member.
    s.library(9, "Late").record(RecordType::ClassWithMembers).i32(4).str("User").i32(0).i32(9);
    const auto graph = readOk(s.end());

    const auto& outer = rootClass(graph);
    EXPECT_EQ(graph.layoutOf(outer).memberTypes, std::nullopt);
    EXPECT_EQ(outer.members[0], Value(std::int32_t{42}));
    EXPECT_EQ(graph.stringAt(outer.members[1])->value, "text");
    const auto* inner = graph.classAt(outer.members[2]);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(graph.layoutOf(*inner).name, "Inner");
    EXPECT_EQ(graph.layoutOf(*inner).libraryName, std::nullopt);
    const auto* user = graph.classAt(outer.members[3]);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(graph.layoutOf(*user).libraryName, "Late");
}

TEST(NrbfReader, LengthPrefixedStringsOfSeveralLengthBytesAndUtf8)
{
    const std::string longText(200, 'x');
    StreamBuilder s;
    s.header(1).record(RecordType::ArraySingleString).i32(1).i32(3);
    // The length is written by hand: 200 is 0x48 in its low seven bits plus the continuation bit,
    // giving C8, then 200 >> 7 = 1.
    s.record(RecordType::BinaryObjectString).i32(2).bytes({0xC8, 0x01});
    for (const auto c : longText)
        s.u8(static_cast<std::uint8_t>(c));
    // The prefix counts bytes, not characters: these five characters take 1 + 1 + 2 + 1 + 3 = 8
    // bytes.
    s.string(3, "Zoé €").string(4, "");
    const auto graph = readOk(s.end());
    const auto& elements = std::get<std::vector<Value>>(rootArray(graph).elements);
    EXPECT_EQ(graph.stringAt(elements[0])->value, longText);
    EXPECT_EQ(graph.stringAt(elements[1])->value, "Zoé €");
    EXPECT_EQ(graph.stringAt(elements[2])->value, "");
}

TEST(NrbfReader, ArraysOfEveryShape)
{
    struct Case {
        const char* label;
        std::function<void(StreamBuilder&)> body;
        BinaryArrayType arrayType;
        std::vector<std::int32_t> lengths;
        std::vector<std::int32_t> lowerBounds;
        BinaryType elementType;
        // Expected number of null elements once null runs have been expanded; compared only when
        // the elements are held as Values.
        std::size_t nulls;
    };
    // Writes the record up to the lower bounds; each case adds the element type and the elements.
    // The rank is the number of lengths, and shapes without offsets pass no bounds.
    const auto binaryArray = [](StreamBuilder& s, BinaryArrayType type, std::vector<std::int32_t> lengths,
                                 std::vector<std::int32_t> bounds) {
        s.record(RecordType::BinaryArray).i32(1).u8(static_cast<std::uint8_t>(type)).i32(static_cast<std::int32_t>(lengths.size()));
        for (const auto length : lengths)
            s.i32(length);
        for (const auto bound : bounds)
            s.i32(bound);
    };
    const std::vector<Case> cases = {
        {"single of Int32",
            [&](StreamBuilder& s) {
                binaryArray(s, BinaryArrayType::Single, {3}, {});
                s.type(BinaryType::Primitive).type(P::Int32).i32(1).i32(2).i32(3);
            },
            BinaryArrayType::Single, {3}, {}, BinaryType::Primitive, 0},
        {"single with offset",
            [&](StreamBuilder& s) {
                binaryArray(s, BinaryArrayType::SingleOffset, {2}, {5});
                s.type(BinaryType::Primitive).type(P::Int16).bytes({1, 0, 2, 0});
            },
            BinaryArrayType::SingleOffset, {2}, {5}, BinaryType::Primitive, 0},
        {"rectangular",
            [&](StreamBuilder& s) {
                binaryArray(s, BinaryArrayType::Rectangular, {2, 3}, {});
                s.type(BinaryType::Primitive).type(P::Byte).bytes({1, 2, 3, 4, 5, 6});
            },
            BinaryArrayType::Rectangular, {2, 3}, {}, BinaryType::Primitive, 0},
        {"rectangular with offsets",
            [&](StreamBuilder& s) {
                binaryArray(s, BinaryArrayType::RectangularOffset, {2, 2}, {1, -1});
                // One string, a run of two nulls and one reference fill the 2 * 2 = 4 elements.
                s.type(BinaryType::String).string(2, "a").record(RecordType::ObjectNullMultiple256).u8(2).reference(2);
            },
            BinaryArrayType::RectangularOffset, {2, 2}, {1, -1}, BinaryType::String, 2},
        {"jagged",
            [&](StreamBuilder& s) {
                binaryArray(s, BinaryArrayType::Jagged, {2}, {});
                // The first element points ahead to array 2, which follows as a record of its own
                // after the last element.
                s.type(BinaryType::PrimitiveArray).type(P::Int32).reference(2).null();
                s.record(RecordType::ArraySinglePrimitive).i32(2).i32(1).type(P::Int32).i32(7);
            },
            BinaryArrayType::Jagged, {2}, {}, BinaryType::PrimitiveArray, 1},
        {"jagged with offset",
            [&](StreamBuilder& s) {
                binaryArray(s, BinaryArrayType::JaggedOffset, {1}, {3});
                s.type(BinaryType::ObjectArray);
                s.record(RecordType::ArraySingleObject).i32(2).i32(0);
            },
            BinaryArrayType::JaggedOffset, {1}, {3}, BinaryType::ObjectArray, 0},
        {"single of a class",
            [&](StreamBuilder& s) {
                binaryArray(s, BinaryArrayType::Single, {300}, {});
                // A run of 299 exceeds the one-byte count, so it needs the four-byte form; the
                // object after it is element 300.
                s.type(BinaryType::Class).str("Thing").i32(2).record(RecordType::ObjectNullMultiple).i32(299);
                s.record(RecordType::ClassWithMembers).i32(3).str("Thing").i32(0).i32(2);
            },
            BinaryArrayType::Single, {300}, {}, BinaryType::Class, 299},
        {"ArraySingleObject",
            [&](StreamBuilder& s) {
                s.record(RecordType::ArraySingleObject).i32(1).i32(5);
                s.record(RecordType::MemberPrimitiveTyped).type(P::Int32).i32(7);
                s.record(RecordType::ObjectNullMultiple).i32(3).string(2, "z");
            },
            BinaryArrayType::Single, {5}, {}, BinaryType::Object, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        StreamBuilder s;
        // Library 2 is declared for all cases, though some also number an object 2, so library ids
        // and object ids must be looked up separately.
        s.header(1).library(2, "L");
        c.body(s);
        const auto graph = readOk(s.end());
        const auto& array = rootArray(graph);
        EXPECT_EQ(array.arrayType, c.arrayType);
        EXPECT_EQ(array.lengths, c.lengths);
        EXPECT_EQ(array.lowerBounds, c.lowerBounds);
        EXPECT_EQ(array.elementType.binaryType, c.elementType);
        if (const auto* values = std::get_if<std::vector<Value>>(&array.elements)) {
            EXPECT_EQ(static_cast<std::size_t>(std::count(values->begin(), values->end(), Value(Null{}))), c.nulls);
        }
    }
}

TEST(NrbfReader, RectangularElementsStayInRowMajorOrder)
{
    StreamBuilder s;
    s.header(1).record(RecordType::BinaryArray).i32(1).u8(2).i32(2).i32(2).i32(3);
    s.type(BinaryType::Primitive).type(P::Int32);
    // The last index runs fastest: row 1, column 0 is element 1 * 3 + 0 = 3, which holds 30.
    for (std::int32_t v = 0; v < 6; ++v)
        s.i32(v * 10);
    const auto graph = readOk(s.end());
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(rootArray(graph).elements),
        (std::vector<std::int32_t>{0, 10, 20, 30, 40, 50}));
}
