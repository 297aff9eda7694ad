// Writes the fuzzing seed corpus: make_fuzz_corpus <folder>.
//
// The file name tells the corpus replay what each file must give:
// valid-* a progress record, mended-* a record with values out of range
// that loads mended, graph-* an object graph that is no progress record,
// broken-* a reader error.

#include "engine/nrbf/writer.hpp"
#include "game/progress/save_format.hpp"
#include "tests/engine/nrbf/stream_builder.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace nrbf = engine::nrbf;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using Bytes = std::vector<std::uint8_t>;
using game::PlayerData;
using game::SaveFormat;

PlayerData playedRecord()
{
    PlayerData record(PlayerData::kLevelCount);
    // The accent makes the name longer in UTF-8 bytes than in characters, which exercises the
    // string length in the stream.
    record.playerName = "Zoé";
    record.currentLevel = 3;
    record.levelEnded = true;
    // The three levels carry 13, 4 and 0 answers. The last list is present but empty, and the
    // levels after it keep what the constructor gave them.
    record.levels[0] = {1, 3, std::vector<bool>(13, true), false, true};
    record.levels[1] = {2, 1, std::vector<bool>{false, true, true, false}, false, true};
    record.levels[2] = {3, 0, std::vector<bool>{}, false, false};
    record.SceneIndex = 4;
    record.notificationsNumber = 2;
    return record;
}

PlayerData fullRecord()
{
    PlayerData record(PlayerData::kLevelCount);
    for (std::size_t k = 0; k < record.levels.size(); ++k) {
        record.levels[k].StarsCollected = 3;
        record.levels[k].levelLocked = false;
        // The list has to be assigned before the loop below dereferences it to set single answers.
        record.levels[k].caseAnswers = std::vector<bool>(30);
        // Shifting the pattern by the level number makes neighbouring levels differ: level 0 has
        // false at 0, 3, 6 and level 1 at 2, 5, 8.
        for (std::size_t i = 0; i < 30; ++i)
            (*record.levels[k].caseAnswers)[i] = (i + k) % 3 != 0;
    }
    record.currentLevel = 7;
    record.perfectFinishBadgeShown = true;
    return record;
}

// A graph the writer refuses ends the program with status 1, so callers can use the bytes without
// checking for failure.
Bytes written(const nrbf::Graph& graph)
{
    auto bytes = nrbf::Writer::write(graph);
    if (!bytes) {
        std::fprintf(stderr, "make_fuzz_corpus: %s\n", bytes.error().describe().c_str());
        std::exit(1);
    }
    return *bytes;
}

// The same graph with its class layouts and array element types edited.
nrbf::Graph edited(const nrbf::Graph& source, const std::function<void(nrbf::ClassLayout&)>& editLayout,
    const std::function<void(MemberType&)>& editType)
{
    nrbf::Graph copy;
    // Layouts and nodes are copied in index order into an empty graph so that they keep their
    // numbers. The nodes and the root refer to others by number, and skipping or reordering one
    // would make those references point elsewhere.
    for (nrbf::LayoutId id = 0; id < source.layoutCount(); ++id) {
        auto layout = source.layout(id);
        editLayout(layout);
        copy.addLayout(std::move(layout));
    }
    for (std::uint32_t i = 0; i < source.nodeCount(); ++i) {
        auto node = source.node(nrbf::ObjectRef{i});
        // An array carries its element type itself, not in a class layout, which is why a second
        // callback is needed.
        if (auto* array = std::get_if<nrbf::ArrayObject>(&node))
            editType(array->elementType);
        copy.add(std::move(node));
    }
    copy.setRoot(source.root());
    return copy;
}

// Another build of the game may name its code library otherwise.
Bytes otherLibrary(const PlayerData& record)
{
    // Only class types are renamed; types of other kinds keep what they have.
    const auto rename = [](MemberType& type) {
        if (type.binaryType == nrbf::BinaryType::Class)
            type.libraryName = "Guichet.Other, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null";
    };
    return written(edited(
        SaveFormat::toGraph(record),
        [&](nrbf::ClassLayout& layout) {
            // The library name occurs in the layout, in the types of its members and in the
            // element types of arrays. All three are changed together so that the graph stays
            // consistent. Dereferencing memberTypes requires layouts that have them, as those from
            // toGraph do here.
            layout.libraryName = "Guichet.Other, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null";
            for (auto& type : *layout.memberTypes)
                rename(type);
        },
        rename));
}

// Class records without member types: primitives as MemberPrimitiveTyped.
Bytes untyped(const PlayerData& record)
{
    // Only the class layouts lose their types; the second callback does nothing, so arrays keep
    // their element types.
    return written(edited(
        SaveFormat::toGraph(record), [](nrbf::ClassLayout& layout) { layout.memberTypes.reset(); },
        [](MemberType&) { }));
}

// A system class with one typed member of every value primitive type.
Bytes everyPrimitive()
{
    nrbf::Graph graph;
    using P = PrimitiveType;
    // Names, types and the values below are three parallel lists of 15 entries, so a member added
    // or moved in one must change in the others too.
    const auto layout = graph.addLayout({"Box", std::nullopt,
        {"b", "u8", "c", "m", "d", "i16", "i32", "i64", "s8", "f", "t", "dt", "u16", "u32", "u64"},
        std::vector<MemberType>{MemberType::primitive(P::Boolean), MemberType::primitive(P::Byte),
            MemberType::primitive(P::Char), MemberType::primitive(P::Decimal), MemberType::primitive(P::Double),
            MemberType::primitive(P::Int16), MemberType::primitive(P::Int32), MemberType::primitive(P::Int64),
            MemberType::primitive(P::SByte), MemberType::primitive(P::Single), MemberType::primitive(P::TimeSpan),
            MemberType::primitive(P::DateTime), MemberType::primitive(P::UInt16), MemberType::primitive(P::UInt32),
            MemberType::primitive(P::UInt64)}});
    // Each value is written in the exact C++ type of its member, since a bare literal would be an
    // int or a double. Several need the full width of their type: 200 does not fit a signed byte,
    // 1 << 40 passes 32 bits, and 0xDEADBEEF is above the largest signed 32-bit number.
    graph.setRoot(graph.addClass(layout,
        {true, std::uint8_t{200}, nrbf::Char{u'€'}, nrbf::Decimal{"-12.50"}, 1.5, std::int16_t{-2},
            std::int32_t{-123456}, std::int64_t{1} << 40, std::int8_t{-5}, 2.5f, nrbf::TimeSpan{10'000'000},
            nrbf::DateTime::of(630'000'000'000'000'000, 1), std::uint16_t{0xBEEF}, std::uint32_t{0xDEADBEEF},
            ~std::uint64_t{0}}));
    return written(graph);
}

// Arrays of every shape under an object array, a shared string and a cycle.
Bytes arraysAndReferences()
{
    nrbf::Graph graph;
    const auto shared = graph.addString("shared");
    // The elements of a rectangular array are stored flat, so the lengths 2 and 3 need exactly 6
    // values.
    const auto rectangular = graph.add(nrbf::ArrayObject{nrbf::BinaryArrayType::Rectangular, {2, 3}, {},
        MemberType::primitive(PrimitiveType::Int32), std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}});
    // The lower bound of 5 gives the two elements the indices 5 and 6.
    const auto offset = graph.add(nrbf::ArrayObject{nrbf::BinaryArrayType::SingleOffset, {2}, {5},
        MemberType::primitive(PrimitiveType::Int16), std::vector<std::int16_t>{7, 8}});
    const auto inner = graph.addPrimitiveArray(std::vector<std::int32_t>{9});
    const auto jagged = graph.add(nrbf::ArrayObject{nrbf::BinaryArrayType::Jagged, {2}, {},
        MemberType::primitiveArray(PrimitiveType::Int32), std::vector<nrbf::Value>{inner, nrbf::Null{}}});
    // The 298 nulls between the two strings are more than a one-byte count can hold, while the
    // root array ends in a run of only two, so both long and short null runs occur.
    std::vector<nrbf::Value> strings(300, nrbf::Null{});
    strings[0] = shared;
    strings[299] = shared;
    const auto stringArray = graph.addArray(MemberType::string(), std::move(strings));
    const auto node = graph.addLayout({"Node", "Any library at all", {"name", "next"},
        std::vector<MemberType>{MemberType::string(), MemberType::userClass("Node", "Any library at all")}});
    // An object cannot refer to itself before it exists, so "next" starts as null and is replaced
    // once the reference is known.
    const auto cycle = graph.addClass(node, {shared, nrbf::Null{}});
    std::get<nrbf::ClassObject>(graph.node(cycle)).members[1] = cycle;
    graph.setRoot(graph.addArray(MemberType::object(),
        {rectangular, offset, jagged, stringArray, cycle, std::int32_t{42}, nrbf::Null{}, nrbf::Null{}}));
    return written(graph);
}

using engine::nrbf::testing::StreamBuilder;

// Builds the stream record by record without the Writer, so it can hold contents that no graph
// would be written as.
Bytes built(const std::function<void(StreamBuilder&)>& build)
{
    StreamBuilder s;
    build(s);
    return s.data();
}

// Takes a copy, so the caller's bytes stay whole for the next file. dropped must not exceed the
// size, or the unsigned subtraction wraps around to a huge length.
Bytes cut(Bytes bytes, std::size_t dropped)
{
    bytes.resize(bytes.size() - dropped);
    return bytes;
}

// Adds two bytes after a complete stream, so the only thing wrong is that input remains after its
// end.
Bytes withTrailer(Bytes bytes)
{
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

void save(const std::filesystem::path& folder, const char* name, const Bytes& bytes)
{
    // Truncating lets a second run replace the files of an earlier one.
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "make_fuzz_corpus: cannot write %s\n", (folder / name).c_str());
        std::exit(1);
    }
}

PlayerData withCurrentLevel(std::int32_t level)
{
    PlayerData record(PlayerData::kLevelCount);
    record.currentLevel = level;
    return record;
}

PlayerData withStars(std::int32_t stars)
{
    PlayerData record(PlayerData::kLevelCount);
    record.levels[4].StarsCollected = stars;
    return record;
}

}

int main(int argc, char** argv)
{
    // Wrong usage returns 2, which keeps it apart from the 1 of a failed encoding or write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_corpus <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Also the base of the truncated file and of the one with trailing bytes, so each differs from
    // a valid file in one way only.
    const Bytes fresh = SaveFormat::encode(PlayerData(PlayerData::kLevelCount));

    save(folder, "valid-fresh.nrbf", fresh);
    save(folder, "valid-played.nrbf", SaveFormat::encode(playedRecord()));
    save(folder, "valid-full.nrbf", SaveFormat::encode(fullRecord()));
    save(folder, "valid-other-library.nrbf", otherLibrary(playedRecord()));
    save(folder, "valid-untyped.nrbf", untyped(playedRecord()));

    save(folder, "graph-every-primitive.nrbf", everyPrimitive());
    save(folder, "graph-arrays-and-references.nrbf", arraysAndReferences());
    save(folder, "mended-level-out-of-range.nrbf", SaveFormat::encode(withCurrentLevel(9)));
    save(folder, "mended-too-many-stars.nrbf", SaveFormat::encode(withStars(5)));
    // Encoding accepts a record with six levels, but the result counts as a mere object graph,
    // hence the graph- prefix.
    save(folder, "graph-six-levels.nrbf", SaveFormat::encode(PlayerData(6)));

    save(folder, "broken-empty.nrbf", {});
    save(folder, "broken-truncated.nrbf", cut(fresh, 10));
    save(folder, "broken-trailing-bytes.nrbf", withTrailer(fresh));
    // The string length is stored seven bits per byte: four bytes of 0xFF and a 0x07 give 28 + 3
    // set bits, 2147483647. No characters follow, so the claimed length far exceeds the input.
    save(folder, "broken-huge-string.nrbf", built([](StreamBuilder& s) {
        s.header().record(RecordType::BinaryObjectString).i32(1).bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07});
    }));
    // An array of one element that refers to object 9, which the stream does not define.
    save(folder, "broken-dangling-reference.nrbf", built([](StreamBuilder& s) {
        s.header().record(RecordType::ArraySingleObject).i32(1).i32(1).reference(9).end();
    }));
    // A few bytes claim an array of 0x7FFFFFFF elements and fill it with a single run of nulls.
    // The two counts agree, so a reader cannot refuse it for a mismatch, only for its size.
    save(folder, "broken-null-bomb.nrbf", built([](StreamBuilder& s) {
        s.header().record(RecordType::ArraySingleObject).i32(1).i32(0x7FFFFFFF);
        s.record(RecordType::ObjectNullMultiple).i32(0x7FFFFFFF).end();
    }));
    return 0;
}
