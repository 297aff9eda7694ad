/*
 * Feeds malformed, cut, corrupted and oversized streams to Reader::read and checks that they are
 * refused with a byte offset and a reason, or load within the limits. kCases holds hand-built
 * streams, each with the offset and part of the message the error must carry, and the first test
 * runs through it. The later tests damage a valid stream byte by byte or push the limits on depth,
 * records and memory. Offsets count from 0; the header record fills bytes 0 to 16, so the record
 * after it starts at 17.
 */
#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/writer.hpp"
#include "tests/engine/nrbf/progress_graph.hpp"
#include "tests/engine/nrbf/stream_builder.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace engine::nrbf;
using engine::nrbf::testing::makeProgressGraph;
using engine::nrbf::testing::StreamBuilder;

namespace {

using P = PrimitiveType;

struct HostileCase {
    const char* label;
    // Builds the stream and returns the offset the error must name.
    std::function<std::size_t(StreamBuilder&)> build;
    const char* message;
};

// A class record "C" with one member of the given type, up to its value.
void classWithMember(StreamBuilder& s, BinaryType type)
{
    // The class record takes byte 17 for its kind, 18 to 21 for the id, 22 and 23 for the name, 24
    // to 27 for the member count, 28 and 29 for the member name and 30 for the member's type. What
    // follows starts at 31, the offset several cases return; for Primitive and PrimitiveArray that
    // is one more type byte.
    s.header(1).record(RecordType::SystemClassWithMembersAndTypes).i32(1).str("C").i32(1).str("m").type(type);
}

const std::vector<HostileCase> kCases = {
    {"empty", [](StreamBuilder&) { return 0u; }, "the stream is empty"},
    {"no header", [](StreamBuilder& s) { s.end(); return 0u; }, "does not start with a SerializedStreamHeader"},
    {"version", [](StreamBuilder& s) { s.record(RecordType::SerializedStreamHeader).i32(1).i32(-1).i32(2).i32(0); return 9u; },
        "unsupported format version 2.0"},
    {"unknown record", [](StreamBuilder& s) { s.header().u8(48); return 17u; }, "unknown record type 48"},
    {"method call", [](StreamBuilder& s) { s.header().record(RecordType::MethodCall); return 17u; },
        "MethodCall record cannot stand at the top level"},
    {"top-level reference", [](StreamBuilder& s) { s.header().reference(1); return 17u; },
        "MemberReference record cannot stand at the top level"},
    {"truncated int", [](StreamBuilder& s) { s.header().record(RecordType::BinaryObjectString).bytes({1, 0}); return 18u; },
        "the stream ends early: 4 more bytes needed, 2 left"},
    {"no message end", [](StreamBuilder& s) { s.header().string(1, "x"); return 24u; }, "the stream ends early"},
    {"huge string", [](StreamBuilder& s) {
         // The length comes in groups of 7 bits, lowest first: four groups of ones and a 7 on top
         // make 2^31 - 1. The prefix is at 22, after the record type and the id.
         s.header().record(RecordType::BinaryObjectString).i32(1).bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07});
         return 22u; }, "a string of 2147483647 bytes runs past the end of the stream"},
    {"string length over 31 bits", [](StreamBuilder& s) {
         // The last byte sets bit 31 as well, one bit more than a length may have.
         s.header().record(RecordType::BinaryObjectString).i32(1).bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
         return 22u; }, "does not fit in 31 bits"},
    {"huge primitive array", [](StreamBuilder& s) {
         // The declared elements need 8 bytes each, about 16 GiB, while only 4 bytes follow, so
         // the length has to be checked before memory is set aside.
         s.header().record(RecordType::ArraySinglePrimitive).i32(1).i32(0x7FFFFFFF).type(P::Int64).i32(0);
         return 17u; }, "an array of 2147483647 Int64 values needs more than"},
    {"negative length", [](StreamBuilder& s) { s.header().record(RecordType::ArraySingleObject).i32(1).i32(-1); return 22u; },
        "negative array length -1"},
    {"null bomb", [](StreamBuilder& s) {
         s.header().record(RecordType::ArraySingleObject).i32(1).i32(0x7FFFFFFF);
         // One record of 5 bytes stands for all the nulls, so comparing the length with the bytes
         // left is no help here; the memory budget has to refuse it.
         s.record(RecordType::ObjectNullMultiple).i32(0x7FFFFFFF).end();
         return 17u; }, "bytes of memory, the most a stream of"},
    {"rank", [](StreamBuilder& s) { s.header().record(RecordType::BinaryArray).i32(1).u8(2).i32(33); return 23u; },
        "an array of rank 33"},
    {"lengths multiply", [](StreamBuilder& s) {
         // Each length fits an int, but the product is 2^48; multiplied in 32 bits, the first two
         // alone would wrap to 0.
         s.header().record(RecordType::BinaryArray).i32(1).u8(2).i32(3).i32(65536).i32(65536).i32(65536);
         s.type(BinaryType::Object);
         return 17u; }, "multiply to more elements"},
    {"member count", [](StreamBuilder& s) {
         // Each member needs at least the length byte of its name, so a million cannot fit in what
         // is left.
         s.header().record(RecordType::SystemClassWithMembers).i32(1).str("C").i32(1'000'000);
         return 24u; }, "a class of 1000000 members does not fit"},
    {"dangling reference", [](StreamBuilder& s) {
         classWithMember(s, BinaryType::Object);
         const auto at = s.size();
         // References may point forward, so this one is known to dangle only when the stream has
         // ended; the error still names where the reference stands.
         s.reference(9).end();
         return at; }, "object id 9 is referenced but never defined"},
    {"duplicate id", [](StreamBuilder& s) {
         s.header().string(1, "a");
         // The first string takes 7 bytes from 17, so the second starts at 24, and the error names
         // both places.
         const auto at = s.size();
         s.string(1, "b").end();
         return at; }, "object id 1 is defined twice (first at byte 17)"},
    {"missing root", [](StreamBuilder& s) { s.header(5).string(1, "a").end(); return 1u; },
        "the root object 5 is not in the stream"},
    {"unknown class metadata", [](StreamBuilder& s) { s.header().record(RecordType::ClassWithId).i32(1).i32(3); return 22u; },
        "refers to the class of object 3, which no earlier class record describes"},
    {"undeclared library", [](StreamBuilder& s) {
         s.header().record(RecordType::ClassWithMembers).i32(1).str("C").i32(0);
         const auto at = s.size();
         s.i32(4);
         return at; }, "library id 4 is used before any BinaryLibrary record declares it"},
    {"library declared twice", [](StreamBuilder& s) {
         s.header().library(2, "A");
         const auto at = s.size();
         s.library(2, "B");
         return at; }, "library id 2 is declared twice"},
    {"null run for a member", [](StreamBuilder& s) {
         classWithMember(s, BinaryType::Object);
         const auto at = s.size();
         s.record(RecordType::ObjectNullMultiple256).u8(2);
         return at; }, "a run of nulls stands for a single class member"},
    {"null run overflow", [](StreamBuilder& s) {
         s.header().record(RecordType::ArraySingleObject).i32(1).i32(2);
         s.record(RecordType::ObjectNullMultiple256).u8(3);
         return 26u; }, "a run of 3 nulls overflows an array with 2 elements left"},
    {"empty null run", [](StreamBuilder& s) { classWithMember(s, BinaryType::Object); s.record(RecordType::ObjectNullMultiple).i32(0); return 31u; },
        "a run of 0 nulls"},
    {"header as a value", [](StreamBuilder& s) { classWithMember(s, BinaryType::Object); s.header(); return 31u; },
        "a SerializedStreamHeader record stands where a value was expected"},
    {"primitive type String", [](StreamBuilder& s) { classWithMember(s, BinaryType::Primitive); s.type(P::String); return 31u; },
        "primitive type 18 is not the type of a value"},
    {"unused primitive type 4", [](StreamBuilder& s) {
         s.header().record(RecordType::ArraySinglePrimitive).i32(1).i32(1).u8(4);
         return 26u; }, "primitive type 4 is not the type of a value"},
    {"binary type", [](StreamBuilder& s) { s.header().record(RecordType::SystemClassWithMembersAndTypes).i32(1).str("C").i32(1).str("m").u8(8); return 30u; },
        "unknown binary type 8"},
    {"bad char", [](StreamBuilder& s) { s.header().record(RecordType::ArraySinglePrimitive).i32(1).i32(1).type(P::Char).u8(0xFF); return 27u; },
        "a Char is not a UTF-8 sequence"},
    {"surrogate char", [](StreamBuilder& s) {
         // These bytes would decode to U+D800, a surrogate, which UTF-8 does not allow.
         s.header().record(RecordType::ArraySinglePrimitive).i32(1).i32(1).type(P::Char).bytes({0xED, 0xA0, 0x80});
         return 27u; }, "overlong or surrogate"},
    {"trailing bytes", [](StreamBuilder& s) { s.header().string(1, "a").end().bytes({0, 0}); return 25u; },
        "2 bytes follow the MessageEnd record"},
    {"string member holds a class", [](StreamBuilder& s) {
         classWithMember(s, BinaryType::String);
         s.record(RecordType::SystemClassWithMembers).i32(2).str("D").i32(0).end();
         return 17u; }, "member 'm' of class 'C' is declared String but holds an object of class 'D'"},
    {"boolean array member holds Int32 array", [](StreamBuilder& s) {
         classWithMember(s, BinaryType::PrimitiveArray);
         // The array comes after the reference to it, so its element type can be compared only
         // once it has been read.
         s.type(P::Boolean).reference(2).record(RecordType::ArraySinglePrimitive).i32(2).i32(0).type(P::Int32).end();
         return 17u; }, "member 'm' of class 'C' is declared an array of Boolean but holds an array whose elements are Int32"},
};

Result<Graph> readBuilt(const HostileCase& c, std::size_t& expectedOffset)
{
    StreamBuilder s;
    expectedOffset = c.build(s);
    return Reader::read(s.data());
}

}

TEST(NrbfHostile, CraftedStreamsFailWithTheirOffsetAndReason)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        std::size_t offset = 0;
        const auto result = readBuilt(c, offset);
        // Ends the test at the first stream accepted, because there would be no error to examine;
        // the EXPECT lines let the other cases run on.
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().offset, offset) << result.error().message;
        EXPECT_NE(result.error().message.find(c.message), std::string::npos) << result.error().message;
    }
}

namespace {

std::vector<std::uint8_t> progressStream()
{
    std::vector<std::optional<std::vector<bool>>> answers(7, std::vector<bool>(30, true));
    answers[6] = std::nullopt;
    auto bytes = Writer::write(makeProgressGraph(answers));
    EXPECT_TRUE(bytes.ok());
    // ASSERT needs a void function, so a failed write is noted above and gives an empty stream
    // instead of reading a missing result.
    return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
}

// Nested classes, each holding the next as its one untyped member.
std::vector<std::uint8_t> nestedStream(std::size_t depth)
{
    StreamBuilder s;
    s.header(1);
    // Ids run from 1 to depth. This record kind carries no member types, so the member's value is
    // simply the next record, and the last class gets the null below.
    for (std::size_t i = 0; i < depth; ++i)
        s.record(RecordType::SystemClassWithMembers).i32(static_cast<std::int32_t>(i + 1)).str("N").i32(1).str("n");
    s.null();
    return s.end().data();
}

// A root array of `count` elements, each its own ObjectNull record.
std::vector<std::uint8_t> nullRecordsStream(std::int32_t count)
{
    StreamBuilder s;
    s.header(1).record(RecordType::ArraySingleObject).i32(1).i32(count);
    auto bytes = s.data();
    // An ObjectNull record is its type byte alone, so count bytes are count records.
    bytes.insert(bytes.end(), static_cast<std::size_t>(count), static_cast<std::uint8_t>(RecordType::ObjectNull));
    bytes.push_back(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return bytes;
}

}

TEST(NrbfHostile, EveryTruncationOfAValidStreamFailsCleanly)
{
    const auto whole = progressStream();
    ASSERT_TRUE(Reader::read(whole).ok());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const auto result = Reader::read(std::span(whole.data(), length));
        ASSERT_FALSE(result.ok()) << "a prefix of " << length << " bytes was accepted";
        // An offset equal to the length means that the error lies at the cut.
        EXPECT_LE(result.error().offset, length);
        EXPECT_FALSE(result.error().message.empty());
    }
}

TEST(NrbfHostile, CorruptingAnyByteNeverCrashesOrOverruns)
{
    const auto whole = progressStream();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const std::uint8_t replacement : {0x00, 0x07, 0x7F, 0x80, 0xFF}) {
            auto damaged = whole;
            damaged[at] = replacement;
            const auto result = Reader::read(damaged);
            // Some changes still leave a readable stream, so success is allowed; what counts is
            // that an error stays within the data.
            if (!result.ok()) {
                EXPECT_LE(result.error().offset, damaged.size());
            }
        }
    }
}

TEST(NrbfHostile, NestingIsBoundedByTheDepthLimit)
{
    const ReadLimits limits{.maxDepth = 8};
    // The limit itself is allowed: 8 classes load and 9 do not.
    EXPECT_TRUE(Reader::read(nestedStream(8), limits).ok());
    const auto tooDeep = Reader::read(nestedStream(9), limits);
    ASSERT_FALSE(tooDeep.ok());
    EXPECT_EQ(tooDeep.error().message, "records nest more than 8 deep");

    // Without limits given, the default of 64 applies and stops the read long before the 100000th
    // level could use up the stack.
    const auto hostile = Reader::read(nestedStream(100'000));
    ASSERT_FALSE(hostile.ok());
    EXPECT_EQ(hostile.error().message, "records nest more than 64 deep");
}

TEST(NrbfHostile, MillionsOfNullRecordsEndAtTheRecordLimit)
{
    const auto bytes = nullRecordsStream(3'000'000);
    const auto capped = Reader::read(bytes);
    ASSERT_FALSE(capped.ok());
    EXPECT_EQ(capped.error().message, "the stream has more than 1000000 records");
    // The header and the array are records 1 and 2, so null number n is record n + 2 at byte 25 +
    // n. The first over the limit is n = 999999, at byte 1000024.
    EXPECT_EQ(capped.error().offset, 26u + 1'000'000 - 2);

    const auto allowed = Reader::read(bytes, ReadLimits{.maxRecords = 4'000'000});
    ASSERT_TRUE(allowed.ok()) << allowed.error().describe();
    EXPECT_EQ(elementCount(std::get<ArrayObject>(allowed->node(allowed->root())).elements), 3'000'000u);
}

TEST(NrbfHostile, MemoryStaysWithinTheBudgetOfTheStreamSize)
{
    // 300 nulls in one record: fine with room, refused when the budget is the stream's size.
    StreamBuilder s;
    s.header(1).record(RecordType::ArraySingleObject).i32(1).i32(300).record(RecordType::ObjectNullMultiple).i32(300).end();
    EXPECT_TRUE(Reader::read(s.data()).ok());
    // The stream has 32 bytes, so this budget is 32 bytes for 300 elements.
    const auto tight = Reader::read(s.data(), ReadLimits{.memoryPerByte = 1, .memoryBase = 0});
    ASSERT_FALSE(tight.ok());
    EXPECT_NE(tight.error().message.find("bytes of memory"), std::string::npos);
}

TEST(NrbfHostile, ReferenceCyclesLoadInBoundedTime)
{
    StreamBuilder s;
    // Array 1 holds itself twice and array 2, which holds array 1. A reader that followed
    // references while loading would never finish.
    s.header(1).record(RecordType::ArraySingleObject).i32(1).i32(3).reference(1).reference(2).reference(1);
    s.record(RecordType::ArraySingleObject).i32(2).i32(1).reference(1).end();
    const auto graph = Reader::read(s.data());
    ASSERT_TRUE(graph.ok()) << graph.error().describe();
    const auto& root = std::get<std::vector<Value>>(std::get<ArrayObject>(graph->node(graph->root())).elements);
    EXPECT_EQ(root[0], Value(graph->root()));
    const auto* other = graph->arrayAt(root[1]);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(std::get<std::vector<Value>>(other->elements)[0], Value(graph->root()));
}
