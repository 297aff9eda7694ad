/*
 * Translates a PlayerData to and from save file bytes in the .NET binary format (NRBF), by way of
 * an object graph. The two layout functions serve both directions: encoding declares its classes
 * with them, and RecordReader checks the decoded classes against them. Decoding gives either a
 * record with a list of mended fields, or the first error and where it was found. A wrong shape is
 * an error; an out-of-range current level or star count is mended.
 */
#include "game/progress/save_format.hpp"

#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/writer.hpp"

#include <optional>

namespace game {

namespace nrbf = engine::nrbf;

namespace {

using nrbf::MemberType;
using nrbf::PrimitiveType;

constexpr int kMaxStars = 3;

MemberType int32Type()
{
    return MemberType::primitive(PrimitiveType::Int32);
}

MemberType booleanType()
{
    return MemberType::primitive(PrimitiveType::Boolean);
}

// Names and types are parallel lists, and toGraph gives its values in this same order: a member
// added here needs its name, type and value at matching positions. Reading finds members by name,
// so the order does not matter there.
nrbf::ClassLayout playerDataLayout()
{
    return {"PlayerData", SaveFormat::kLibraryName,
        {"playerName", "currentLevel", "retry", "levelEnded", "levels", "SceneIndex", "notificationsNumber",
            "perfectFinishBadgeShown"},
        std::vector<MemberType>{MemberType::string(), int32Type(), booleanType(), booleanType(),
            MemberType::userClass("LevelData[]", SaveFormat::kLibraryName), int32Type(), int32Type(), booleanType()}};
}

nrbf::ClassLayout levelDataLayout()
{
    return {"LevelData", SaveFormat::kLibraryName,
        {"levelIndex", "StarsCollected", "caseAnswers", "levelLocked", "notificationsShown"},
        std::vector<MemberType>{int32Type(), int32Type(), MemberType::primitiveArray(PrimitiveType::Boolean),
            booleanType(), booleanType()}};
}

nrbf::Value addLevel(nrbf::Graph& graph, nrbf::LayoutId layout, const LevelData& level)
{
    // Null means never started, and an empty array a started level without folders; reading keeps
    // the two apart.
    const nrbf::Value answers
        = level.caseAnswers ? nrbf::Value(graph.addPrimitiveArray(*level.caseAnswers)) : nrbf::Value(nrbf::Null{});
    return graph.addClass(layout,
        {level.levelIndex, level.StarsCollected, answers, level.levelLocked, level.notificationsShown});
}

// Another build may name its code library otherwise: only the class names count.
bool sameType(const MemberType& declared, const MemberType& expected)
{
    return declared.binaryType == expected.binaryType && declared.primitiveType == expected.primitiveType
        && declared.className == expected.className;
}

std::string describeType(const MemberType& type)
{
    switch (type.binaryType) {
    case nrbf::BinaryType::Primitive: return std::string(nrbf::name(type.primitiveType));
    case nrbf::BinaryType::PrimitiveArray: return "an array of " + std::string(nrbf::name(type.primitiveType));
    case nrbf::BinaryType::SystemClass:
    case nrbf::BinaryType::Class: return "class '" + type.className + "'";
    default: return std::string(nrbf::name(type.binaryType));
    }
}

// Walks a decoded graph into a PlayerData. The first mismatch is kept and
// the walk goes on with safe values, so that every reading step stays simple.
class RecordReader {
public:
    explicit RecordReader(const nrbf::Graph& graph) : m_graph(graph) { }

    DecodedRecord run()
    {
        // Starts with no levels, because readLevels appends them; starting with kLevelCount would
        // leave twice as many.
        PlayerData record(0);
        // A wrong root object is reported at "root", a wrong member at a path such as
        // "PlayerData.retry".
        if (const auto* root = classNamed(nrbf::Value(m_graph.root()), playerDataLayout(), "root", "PlayerData"))
            readPlayerData(*root, record);
        if (m_error)
            return *m_error;
        return DecodedRecord(std::move(record), std::move(m_mended));
    }

private:
    void readPlayerData(const nrbf::ClassObject& object, PlayerData& record)
    {
        const std::string place = "PlayerData";
        record.playerName = optionalString(object, place, "playerName");
        record.currentLevel = int32(object, place, "currentLevel");
        // A stored 0 becomes 1, with the note "0 is not a level number, taken as 1". Code such as
        // RecapController looks up a level by this number, so it must name one.
        if (record.currentLevel < 1 || record.currentLevel > PlayerData::kLevelCount)
            mend(place + ".currentLevel", record.currentLevel, "is not a level number", 1);
        record.retry = boolean(object, place, "retry");
        record.levelEnded = boolean(object, place, "levelEnded");
        readLevels(member(object, "levels"), place + ".levels", record.levels);
        record.SceneIndex = int32(object, place, "SceneIndex");
        record.notificationsNumber = int32(object, place, "notificationsNumber");
        record.perfectFinishBadgeShown = boolean(object, place, "perfectFinishBadgeShown");
    }

    void readLevels(const nrbf::Value& value, const std::string& place, std::vector<LevelData>& levels)
    {
        const auto* array = m_graph.arrayAt(value);
        // Null both for a value that is no array and for an array held as another element kind;
        // testing `elements` first is what makes `*array` valid below.
        const auto* elements = array ? std::get_if<std::vector<nrbf::Value>>(&array->elements) : nullptr;
        if (!elements || !isSingleDimension(*array)) {
            fail(place, "expected a single-dimension array of LevelData, found " + describe(value));
            return;
        }
        // The exact count makes hasLevel true for each number from 1 to kLevelCount in a decoded
        // record.
        if (elements->size() != PlayerData::kLevelCount) {
            fail(place, "expected " + std::to_string(PlayerData::kLevelCount) + " levels, found "
                    + std::to_string(elements->size()));
            return;
        }
        // Unlike the member reads, this loop stops at the first error. Level 3 is reported as
        // "PlayerData.levels[2]".
        for (std::size_t k = 0; k < elements->size() && !m_error; ++k) {
            const std::string levelPlace = place + "[" + std::to_string(k) + "]";
            if (const auto* level = classNamed((*elements)[k], levelDataLayout(), levelPlace, levelPlace))
                levels.push_back(readLevel(*level, levelPlace));
        }
    }

    LevelData readLevel(const nrbf::ClassObject& object, const std::string& place)
    {
        LevelData level;
        // Kept as stored: GetLevelByIndex goes by position in the list, not by this field.
        level.levelIndex = int32(object, place, "levelIndex");
        level.StarsCollected = int32(object, place, "StarsCollected");
        // A failed read gave 0, which passes here; a stored 5 is noted and becomes 0.
        if (level.StarsCollected < 0 || level.StarsCollected > kMaxStars)
            mend(place + ".StarsCollected", level.StarsCollected, "is not a number of stars", 0);
        level.caseAnswers = optionalBooleans(object, place, "caseAnswers");
        level.levelLocked = boolean(object, place, "levelLocked");
        level.notificationsShown = boolean(object, place, "notificationsShown");
        return level;
    }

    // The object `value` refers to, when it is of the expected class with
    // exactly the expected members, declared (if at all) with the expected types.
    // `place` names the object; `memberPlace` prefixes its members' paths.
    const nrbf::ClassObject* classNamed(const nrbf::Value& value, const nrbf::ClassLayout& expected,
        const std::string& place, const std::string& memberPlace)
    {
        const auto* object = m_graph.classAt(value);
        if (!object || m_graph.layoutOf(*object).name != expected.name) {
            fail(place, "expected a " + expected.name + ", found " + describe(value));
            return nullptr;
        }
        const auto& actual = m_graph.layoutOf(*object);
        if (!actual.libraryName) {
            fail(place, "expected a " + expected.name + " of the game's library, found a system class of that name");
            return nullptr;
        }
        // Equal counts, together with each expected name being found below, rule out extra members
        // too.
        if (actual.memberNames.size() != expected.memberNames.size()) {
            fail(memberPlace, "class '" + expected.name + "' has " + std::to_string(actual.memberNames.size())
                    + " members, expected " + std::to_string(expected.memberNames.size()));
            return nullptr;
        }
        for (std::size_t i = 0; i < expected.memberNames.size(); ++i) {
            if (!declaresMember(actual, expected.memberNames[i], (*expected.memberTypes)[i], memberPlace))
                return nullptr;
        }
        return object;
    }

    // Searches by name, so members may come in any order. A layout without declared types passes
    // here; the value's own type is still checked when the member is read.
    bool declaresMember(const nrbf::ClassLayout& actual, const std::string& name, const MemberType& type,
        const std::string& place)
    {
        for (std::size_t i = 0; i < actual.memberNames.size(); ++i) {
            if (actual.memberNames[i] != name)
                continue;
            if (!actual.memberTypes || sameType((*actual.memberTypes)[i], type))
                return true;
            fail(place + "." + name,
                "declared as " + describeType((*actual.memberTypes)[i]) + ", expected " + describeType(type));
            return false;
        }
        fail(place, "class '" + actual.name + "' has no member '" + name + "'");
        return false;
    }

    // NOTE: only called on objects that classNamed accepted, so the member exists.
    const nrbf::Value& member(const nrbf::ClassObject& object, const char* name) const
    {
        return *m_graph.member(object, name);
    }

    // Nothing is converted: a value held as a different type is an error, even a number that would
    // fit. The T{} returned then, 0 or false, only lets the walk go on.
    template <class T>
    T primitive(const nrbf::ClassObject& object, const std::string& place, const char* name, const char* expected)
    {
        const nrbf::Value& value = member(object, name);
        if (const auto* held = std::get_if<T>(&value))
            return *held;
        fail(place + "." + name, std::string("expected ") + expected + ", found " + describe(value));
        return T{};
    }

    std::int32_t int32(const nrbf::ClassObject& object, const std::string& place, const char* name)
    {
        return primitive<std::int32_t>(object, place, name, "an Int32");
    }

    bool boolean(const nrbf::ClassObject& object, const std::string& place, const char* name)
    {
        return primitive<bool>(object, place, name, "a Boolean");
    }

    std::optional<std::string> optionalString(const nrbf::ClassObject& object, const std::string& place,
        const char* name)
    {
        const nrbf::Value& value = member(object, name);
        if (nrbf::isNull(value))
            return std::nullopt;
        if (const auto* text = m_graph.stringAt(value))
            return text->value;
        fail(place + "." + name, "expected a string or null, found " + describe(value));
        return std::nullopt;
    }

    std::optional<std::vector<bool>> optionalBooleans(const nrbf::ClassObject& object, const std::string& place,
        const char* name)
    {
        const nrbf::Value& value = member(object, name);
        if (nrbf::isNull(value))
            return std::nullopt;
        const auto* array = m_graph.arrayAt(value);
        const auto* booleans = array ? std::get_if<std::vector<bool>>(&array->elements) : nullptr;
        // The answers are copied out, so the record does not depend on the graph, which decode
        // destroys on return.
        if (booleans && isSingleDimension(*array))
            return *booleans;
        fail(place + "." + name, "expected a single-dimension array of Boolean or null, found " + describe(value));
        return std::nullopt;
    }

    // Accepts one dimension counted from 0. A 2 by 3 array has two lengths and fails, as does an
    // array whose first index is 1.
    static bool isSingleDimension(const nrbf::ArrayObject& array)
    {
        for (const auto bound : array.lowerBounds) {
            if (bound != 0)
                return false;
        }
        return array.lengths.size() == 1;
    }

    // Rules out null, primitives, strings and classes in turn, and takes whatever is left to be an
    // array: a new kind of value needs its own test before the last line.
    std::string describe(const nrbf::Value& value) const
    {
        if (nrbf::isNull(value))
            return "null";
        if (const auto type = nrbf::primitiveTypeOf(value))
            return "a value of type " + std::string(nrbf::name(*type));
        if (m_graph.stringAt(value))
            return "a string";
        if (const auto* object = m_graph.classAt(value))
            return "an object of class '" + m_graph.layoutOf(*object).name + "'";
        return "an array of " + describeType(m_graph.arrayAt(value)->elementType);
    }

    void mend(std::string place, std::int32_t& field, const char* why, std::int32_t mended)
    {
        // The note is built before the field is overwritten, since it quotes the old value.
        m_mended.push_back({std::move(place), std::to_string(field) + " " + why + ", taken as " + std::to_string(mended)});
        field = mended;
    }

    void fail(std::string place, std::string message)
    {
        // Later errors may only follow from the first, so the first is the one reported.
        if (!m_error)
            m_error = RecordError{std::move(place), std::move(message)};
    }

    // Held by reference: the graph must outlive the reader, as it does in fromGraph.
    const nrbf::Graph& m_graph;
    std::optional<RecordError> m_error;
    std::vector<RecordError> m_mended;
};

}

nrbf::Graph SaveFormat::toGraph(const PlayerData& record)
{
    nrbf::Graph graph;
    const auto levelLayout = graph.addLayout(levelDataLayout());
    std::vector<nrbf::Value> levels;
    // Children are added before their parents, because a parent's values include what adding the
    // child returned: levels, then their array, then the root.
    for (const auto& level : record.levels)
        levels.push_back(addLevel(graph, levelLayout, level));
    // The array declares its elements as "LevelData", while playerDataLayout declares the member
    // that refers to it as "LevelData[]".
    const auto levelsArray = graph.addArray(MemberType::userClass("LevelData", kLibraryName), std::move(levels));
    const nrbf::Value name
        = record.playerName ? nrbf::Value(graph.addString(*record.playerName)) : nrbf::Value(nrbf::Null{});
    const auto rootLayout = graph.addLayout(playerDataLayout());
    graph.setRoot(graph.addClass(rootLayout,
        {name, record.currentLevel, record.retry, record.levelEnded, levelsArray, record.SceneIndex,
            record.notificationsNumber, record.perfectFinishBadgeShown}));
    return graph;
}

DecodedRecord SaveFormat::fromGraph(const nrbf::Graph& graph)
{
    return RecordReader(graph).run();
}

// The result has no room for a failure, so toGraph must build only graphs that the writer accepts.
std::vector<std::uint8_t> SaveFormat::encode(const PlayerData& record)
{
    auto bytes = nrbf::Writer::write(toGraph(record));
    assert(bytes.ok() && "a progress record always makes a sound graph");
    return std::move(bytes).value();
}

DecodedRecord SaveFormat::decode(std::span<const std::uint8_t> bytes)
{
    auto graph = nrbf::Reader::read(bytes);
    // Bytes that do not form a graph are reported by offset, and a graph of the wrong shape by
    // member path; both come back as a RecordError.
    if (!graph)
        return RecordError{"at byte " + std::to_string(graph.error().offset), graph.error().message};
    return fromGraph(*graph);
}

}
