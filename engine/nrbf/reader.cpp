/*
 * Turns a byte stream of records into a Graph in one forward pass. Reader::read runs a Parser that
 * lives for one call: it reads the header, then top-level records until the end record, and each
 * object record reads its own contents, recursing where records are nested. The first mention of
 * an object id, as a reference or a definition, reserves a graph node, so references may point
 * forward or in circles and the node is filled in later. Memory is charged to a budget set from
 * the stream's size, before the matching allocation where the size is known. When the records are
 * done, the parser checks that nothing follows, that each mentioned id was defined and that the
 * graph has no fault. The first failure unwinds the whole parse and comes back as an Error with a
 * byte offset.
 */
#include "engine/nrbf/reader.hpp"

#include "engine/nrbf/bit_cast.hpp"

#include <optional>
#include <string>
#include <type_traits>
#include <map>

namespace engine::nrbf {

namespace {

// Checked before the lengths of an array are read, so a rank field cannot drive a long loop by
// itself.
constexpr std::int32_t kMaxRank = 32;

// Thrown inside the parser only and turned into an Error by Reader::read, so
// that each step of the decoding stays a plain sequence of reads.
struct Failure {
    // Byte position of the record or field at fault, which is often earlier than the point reading
    // had reached.
    std::size_t offset;
    std::string message;
};

// A value as read from a record, or a run of nulls (arrays only).
struct Item {
    Value value;
    // 0 means that `value` is one ordinary value, which may itself be null. A run record gives 1
    // or more, so a run of one null still differs from a plain null.
    std::uint32_t nullRun = 0;
};

// Where an object id stands: its defining record, or its first reference
// until it is defined.
struct Slot {
    std::int32_t id = 0;
    // Moves from the first reference to the defining record once `define` runs, so errors about a
    // missing object point at the reference and later ones at the object.
    std::size_t offset = 0;
    bool defined = false;
};

// The part that the four class records with their own description share. readClass moves the names
// into a layout, and their order is the order in which member values follow.
struct ClassInfo {
    std::int32_t objectId = 0;
    std::string name;
    std::vector<std::string> memberNames;
};

// What one id-map entry or one node costs, roughly, for the memory budget.
constexpr std::size_t kMapEntryCost = 64;
// Charged once per object id, when it is first seen. The contents of the object are charged
// separately as they are read.
constexpr std::size_t kNodeCost = sizeof(Node) + sizeof(Slot) + kMapEntryCost;

// Fewest stream bytes one packed element can take. Char may be a single UTF-8 byte though it is
// two bytes in memory, and a Decimal is at least its length byte; the others have the same size in
// both places.
template <class T>
constexpr std::size_t minWireSize()
{
    return std::is_same_v<T, Char> || std::is_same_v<T, Decimal> ? 1 : sizeof(T);
}

std::string str(std::size_t number)
{
    return std::to_string(number);
}

bool isClassRecord(RecordType type)
{
    switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes: return true;
    default: return false;
    }
}

// Records that define an object with an id. A type accepted here goes to readObjectBody, where one
// without its own case is read as a class record, so the two must change together.
bool isObjectRecord(RecordType type)
{
    switch (type) {
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return true;
    default: return isClassRecord(type);
    }
}

class Parser {
public:
    // The budget starts at the limit. With the default limits a stream of 100 bytes may use 65536
    // + 64 * 100 = 71936 bytes.
    Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : m_bytes(bytes)
        , m_limits(limits)
        , m_memoryLimit(limits.memoryBase + limits.memoryPerByte * bytes.size())
        , m_budget(m_memoryLimit)
    {
    }

    // Can run once per Parser, since the graph is moved out at the end.
    Graph parse()
    {
        const auto rootId = readHeader();
        readTopLevelRecords();
        if (remaining() > 0)
            fail(m_pos, str(remaining()) + " bytes follow the MessageEnd record");
        // Comes before findFault because an undefined id still has an empty placeholder string as
        // its node, which the type checks would take for a real string.
        checkAllDefined();
        const auto root = m_ids.find(rootId);
        // Offset 1 is the root id field, right after the header's record type byte. An id that was
        // referenced but not defined has already failed above, so this one was never mentioned by
        // a record.
        if (root == m_ids.end())
            fail(1, "the root object " + std::to_string(rootId) + " is not in the stream");
        m_graph.setRoot({root->second});
        // Slots and graph nodes are added in pairs, so the node's index also finds the slot with
        // the offset of its record. A fault tied to no node is reported at byte 0.
        if (auto fault = findFault(m_graph))
            fail(fault->node ? m_slots[fault->node->index].offset : 0, fault->message);
        return std::move(m_graph);
    }

private:
    // Leaves any depth of nested reads at once. As it never returns, callers need no fallback
    // value after it.
    [[noreturn]] static void fail(std::size_t offset, std::string message) { throw Failure{offset, std::move(message)}; }

    // Cannot wrap below zero, as m_pos moves forward only after a check that the bytes are there.
    std::size_t remaining() const { return m_bytes.size() - m_pos; }

    void need(std::size_t count) const
    {
        if (remaining() < count)
            fail(m_pos, "the stream ends early: " + str(count) + " more bytes needed, " + str(remaining()) + " left");
    }

    // Charges are not given back, so the budget bounds the total taken over the whole parse.
    // Comparing before subtracting keeps the unsigned budget from wrapping.
    void charge(std::size_t bytes, std::size_t offset)
    {
        if (bytes > m_budget)
            fail(offset, "decoding needs more than " + str(m_memoryLimit) + " bytes of memory, the most a stream of "
                    + str(m_bytes.size()) + " bytes may take");
        m_budget -= bytes;
    }

    // Little-endian, as every number on the wire.
    template <class T>
    T readNumber()
    {
        using Unsigned = std::make_unsigned_t<T>;
        need(sizeof(T));
        Unsigned value = 0;
        // Each byte is widened to the target type before the shift, so high bytes of 64-bit
        // numbers are kept. For the bytes 2C 01 the result is 0x2C + (0x01 << 8) = 300.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<Unsigned>(value | static_cast<Unsigned>(static_cast<Unsigned>(m_bytes[m_pos + i]) << (8 * i)));
        m_pos += sizeof(T);
        return static_cast<T>(value);
    }

    std::uint8_t readByte() { return readNumber<std::uint8_t>(); }
    std::int32_t readInt32() { return readNumber<std::int32_t>(); }

    // Reads a signed field that must not be negative. The result fits in an int32, so callers can
    // cast it back without loss; `what` names the field in the error.
    std::size_t readCount(std::string_view what)
    {
        const auto offset = m_pos;
        const auto count = readInt32();
        if (count < 0)
            fail(offset, "negative " + std::string(what) + " " + std::to_string(count));
        return static_cast<std::size_t>(count);
    }

    // A length of 7-bit groups, low group first, then that many UTF-8 bytes.
    std::string readString()
    {
        const auto offset = m_pos;
        std::uint32_t length = 0;
        // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300; the high bit of a byte says that
        // another follows.
        for (int shift = 0;; shift += 7) {
            const auto byte = readByte();
            // The fifth group has room for three bits. Any larger byte, including one with the
            // continuation bit set, fails here, so the loop ends after at most five bytes.
            if (shift == 28 && byte > 0x07)
                fail(offset, "a string length does not fit in 31 bits");
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
        }
        // Checked before the charge and the copy, so a large length in a short stream allocates
        // nothing.
        if (length > remaining())
            fail(offset, "a string of " + str(length) + " bytes runs past the end of the stream (" + str(remaining())
                    + " bytes left)");
        charge(length, offset);
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
        m_pos += length;
        return text;
    }

    // One UTF-16 code unit, so one to three UTF-8 bytes.
    Char readChar()
    {
        const auto offset = m_pos;
        const auto lead = readByte();
        if (lead < 0x80)
            return {lead};
        int extra = 0;
        char32_t code = 0;
        // The lead byte gives the number of bytes that follow. Four-byte sequences are refused
        // because their characters need two UTF-16 units. For E2 82 AC the code goes 0x2, 0x82,
        // 0x20AC.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else {
            fail(offset, "a Char is not a UTF-8 sequence of one to three bytes");
        }
        for (int i = 0; i < extra; ++i) {
            const auto next = readByte();
            if ((next & 0xC0) != 0x80)
                fail(offset, "a Char is not a valid UTF-8 sequence");
            code = (code << 6) | (next & 0x3F);
        }
        // Each character has one accepted form: C0 80 decodes to 0, which is below 0x80 and so
        // should have been one byte. Half of a surrogate pair is refused as well.
        if (code < (extra == 1 ? 0x80u : 0x800u) || (code >= 0xD800 && code <= 0xDFFF))
            fail(offset, "a Char is an overlong or surrogate UTF-8 sequence");
        return {static_cast<char16_t>(code)};
    }

    // Chooses the wire form by C++ type: any nonzero byte is true, a Decimal is a length-prefixed
    // string, and floating-point values are rebuilt from their bit patterns. Types without a
    // branch are plain integers.
    template <class T>
    T readPrimitive()
    {
        if constexpr (std::is_same_v<T, bool>)
            return readByte() != 0;
        else if constexpr (std::is_same_v<T, Char>)
            return readChar();
        else if constexpr (std::is_same_v<T, Decimal>)
            return Decimal{readString()};
        else if constexpr (std::is_same_v<T, double>)
            return bitCast<double>(readNumber<std::uint64_t>());
        else if constexpr (std::is_same_v<T, float>)
            return bitCast<float>(readNumber<std::uint32_t>());
        else if constexpr (std::is_same_v<T, TimeSpan>)
            return TimeSpan{readNumber<std::int64_t>()};
        else if constexpr (std::is_same_v<T, DateTime>)
            return DateTime{readNumber<std::uint64_t>()};
        else
            return readNumber<T>();
    }

    // `type` must have passed readPrimitiveType, as visitPrimitive asserts on Null and String. The
    // visitor gets the exact C++ type, which selects the matching alternative of Value.
    Value readPrimitiveValue(PrimitiveType type)
    {
        return visitPrimitive(type, [&]<class T>(std::type_identity<T>) { return Value(readPrimitive<T>()); });
    }

    PrimitiveType readPrimitiveType()
    {
        const auto offset = m_pos;
        const auto code = readByte();
        if (!isValuePrimitiveType(code))
            fail(offset, "primitive type " + str(code) + " is not the type of a value");
        return static_cast<PrimitiveType>(code);
    }

    BinaryType readBinaryType()
    {
        const auto offset = m_pos;
        const auto code = readByte();
        if (!isKnownBinaryType(code))
            fail(offset, "unknown binary type " + str(code));
        return static_cast<BinaryType>(code);
    }

    // Each record's type byte is read here, header and end record included, so the count covers
    // nested records too. Exactly maxRecords records are still accepted.
    RecordType readRecordType()
    {
        const auto offset = m_pos;
        const auto code = readByte();
        if (!isKnownRecordType(code))
            fail(offset, "unknown record type " + str(code));
        if (++m_records > m_limits.maxRecords)
            fail(offset, "the stream has more than " + str(m_limits.maxRecords) + " records");
        return static_cast<RecordType>(code);
    }

    std::int32_t readHeader()
    {
        if (m_bytes.empty())
            fail(0, "the stream is empty");
        if (readRecordType() != RecordType::SerializedStreamHeader)
            fail(0, "the stream does not start with a SerializedStreamHeader record");
        const auto rootId = readInt32();
        readInt32(); // the header id, which nothing refers to
        // Saved so that a version error points at the major number and not past both fields.
        const auto versionOffset = m_pos;
        const auto major = readInt32();
        const auto minor = readInt32();
        if (major != 1 || minor != 0)
            fail(versionOffset, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        return rootId;
    }

    void readTopLevelRecords()
    {
        for (;;) {
            // Taken before the type byte, so errors and slots refer to the start of the record.
            const auto offset = m_pos;
            const auto type = readRecordType();
            if (type == RecordType::MessageEnd)
                return;
            if (type == RecordType::BinaryLibrary)
                readLibrary(offset);
            else if (isObjectRecord(type))
                readObject(type, offset);
            else
                fail(offset, "a " + std::string(name(type)) + " record cannot stand at the top level of the stream");
        }
    }

    // Callable at the top level and between values, as libraries may be declared in either place.
    // An id cannot be redeclared, even with the same name.
    void readLibrary(std::size_t offset)
    {
        const auto id = readInt32();
        auto libraryName = readString();
        charge(kMapEntryCost, offset);
        if (!m_libraries.try_emplace(id, std::move(libraryName)).second)
            fail(offset, "library id " + std::to_string(id) + " is declared twice");
    }

    // Reads a library id and looks up its name. The name is charged again at each use because the
    // class layout keeps its own copy; the returned reference points into m_libraries.
    const std::string& libraryName()
    {
        const auto offset = m_pos;
        const auto id = readInt32();
        const auto found = m_libraries.find(id);
        if (found == m_libraries.end())
            fail(offset, "library id " + std::to_string(id) + " is used before any BinaryLibrary record declares it");
        charge(found->second.size(), offset);
        return found->second;
    }

    // Returns the node index for an id, creating it on first sight. References and definitions
    // both come through here, so whichever comes first fixes the index.
    std::uint32_t slotFor(std::int32_t id, std::size_t offset)
    {
        // The next free index is offered as the value; if the id is already known, its old index
        // stays and the offer is dropped.
        const auto [found, inserted] = m_ids.try_emplace(id, static_cast<std::uint32_t>(m_slots.size()));
        if (inserted) {
            charge(kNodeCost, offset);
            m_slots.push_back({id, offset, false});
            // A placeholder that `fill` replaces. It is added together with the slot, which keeps
            // the two indexes equal.
            m_graph.add(StringObject{});
        }
        return found->second;
    }

    // Claims an id for the record at `offset`. Called before the contents are read, so a nested
    // record that reuses its owner's id fails as a duplicate.
    std::uint32_t define(std::int32_t id, std::size_t offset)
    {
        const auto index = slotFor(id, offset);
        auto& slot = m_slots[index];
        if (slot.defined)
            fail(offset, "object id " + std::to_string(id) + " is defined twice (first at byte " + str(slot.offset) + ")");
        slot.defined = true;
        slot.offset = offset;
        return index;
    }

    // Replaces the placeholder once the contents are complete. It takes an index and looks the
    // node up now, since nested records may have added nodes since `define`.
    ObjectRef fill(std::uint32_t index, Node node)
    {
        m_graph.node({index}) = std::move(node);
        return {index};
    }

    void checkAllDefined() const
    {
        // Slots stand in order of first mention, so the error names the earliest id that stayed
        // undefined.
        for (const auto& slot : m_slots) {
            if (!slot.defined)
                fail(slot.offset, "object id " + std::to_string(slot.id) + " is referenced but never defined");
        }
    }

    // A record that stands for a value: a member without a primitive type or
    // an array element.
    Item readItem()
    {
        for (;;) {
            const auto offset = m_pos;
            const auto type = readRecordType();
            switch (type) {
            // A library declaration is not a value, so `continue` goes round the loop to the
            // record after it.
            case RecordType::BinaryLibrary: readLibrary(offset); continue;
            case RecordType::ObjectNull: return {Null{}};
            case RecordType::ObjectNullMultiple256: return nullRun(readByte(), offset);
            case RecordType::ObjectNullMultiple: return nullRun(readInt32(), offset);
            // The target need not be defined yet; checkAllDefined catches those that never are.
            case RecordType::MemberReference: return {ObjectRef{slotFor(readInt32(), offset)}};
            case RecordType::MemberPrimitiveTyped: return {readPrimitiveValue(readPrimitiveType())};
            default: break;
            }
            if (!isObjectRecord(type))
                fail(offset, "a " + std::string(name(type)) + " record stands where a value was expected");
            return {readObject(type, offset)};
        }
    }

    // Takes a wide count to serve both the one-byte and the four-byte form. Runs of zero or fewer
    // are refused, which keeps 0 free to mean "not a run".
    static Item nullRun(std::int64_t count, std::size_t offset)
    {
        if (count < 1)
            fail(offset, "a run of " + std::to_string(count) + " nulls");
        return {Null{}, static_cast<std::uint32_t>(count)};
    }

    // A class member has room for one value, so even a run of one null is refused here.
    Value readMemberRecord()
    {
        const auto offset = m_pos;
        auto item = readItem();
        if (item.nullRun > 0)
            fail(offset, "a run of nulls stands for a single class member");
        return std::move(item.value);
    }

    // Nested objects come back through here by way of readItem, so this count bounds the recursion
    // and with it the call stack. With maxDepth 64, the 65th level fails. A throw leaves m_depth
    // raised, which does no harm as the parse is over.
    ObjectRef readObject(RecordType type, std::size_t offset)
    {
        if (m_depth >= m_limits.maxDepth)
            fail(offset, "records nest more than " + str(m_limits.maxDepth) + " deep");
        ++m_depth;
        const auto ref = readObjectBody(type, offset);
        --m_depth;
        return ref;
    }

    ObjectRef readObjectBody(RecordType type, std::size_t offset)
    {
        switch (type) {
        case RecordType::ClassWithId: return readClassWithId(offset);
        case RecordType::BinaryObjectString: return readStringObject(offset);
        case RecordType::BinaryArray: return readBinaryArray(offset);
        case RecordType::ArraySinglePrimitive: return readArraySinglePrimitive(offset);
        case RecordType::ArraySingleObject: return readArraySingle(MemberType::object(), offset);
        case RecordType::ArraySingleString: return readArraySingle(MemberType::string(), offset);
        default: return readClass(type, offset);
        }
    }

    ObjectRef readStringObject(std::size_t offset)
    {
        const auto index = define(readInt32(), offset);
        return fill(index, StringObject{readString()});
    }

    ClassInfo readClassInfo()
    {
        ClassInfo info;
        info.objectId = readInt32();
        info.name = readString();
        const auto offset = m_pos;
        const auto count = readCount("member count");
        // Each name takes at least its length byte, so a count above the bytes left cannot be met.
        // This runs before the reserve.
        if (count > remaining())
            fail(offset, "a class of " + str(count) + " members does not fit in the " + str(remaining()) + " bytes left");
        // Pays for the layout, name objects and member types together; the text of each name is
        // charged by readString.
        charge(sizeof(ClassLayout) + count * (sizeof(std::string) + sizeof(MemberType)), offset);
        info.memberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            info.memberNames.push_back(readString());
        return info;
    }

    MemberType readTypeInfo(BinaryType type)
    {
        switch (type) {
        case BinaryType::Primitive: return MemberType::primitive(readPrimitiveType());
        case BinaryType::PrimitiveArray: return MemberType::primitiveArray(readPrimitiveType());
        case BinaryType::SystemClass: return MemberType::systemClass(readString());
        case BinaryType::Class: {
            // Read into a local first, because the evaluation order of function arguments is not
            // fixed and the name comes before the library id in the stream.
            auto className = readString();
            return MemberType::userClass(std::move(className), libraryName());
        }
        case BinaryType::String: return MemberType::string();
        case BinaryType::Object: return MemberType::object();
        case BinaryType::ObjectArray: return MemberType::objectArray();
        case BinaryType::StringArray: return MemberType::stringArray();
        }
        return MemberType::object();
    }

    // All the binary types first, then the extra information of those that have one.
    std::vector<MemberType> readMemberTypes(std::size_t count)
    {
        // Each binary type is one byte, so this bounds both reserves. For a primitive, a string
        // and a class member, three type bytes come first, then the primitive's type, then the
        // class name and library id.
        need(count);
        std::vector<BinaryType> binaryTypes;
        binaryTypes.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            binaryTypes.push_back(readBinaryType());
        std::vector<MemberType> types;
        types.reserve(count);
        for (const auto binaryType : binaryTypes)
            types.push_back(readTypeInfo(binaryType));
        return types;
    }

    // Reads in wire order: class info, member types if the record has them, library id if it has
    // one, then the values. Absent parts stay nullopt in the layout.
    ObjectRef readClass(RecordType type, std::size_t offset)
    {
        auto info = readClassInfo();
        const auto index = define(info.objectId, offset);
        std::optional<std::vector<MemberType>> types;
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes)
            types = readMemberTypes(info.memberNames.size());
        std::optional<std::string> library;
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers)
            library = libraryName();
        const auto layout = m_graph.addLayout({std::move(info.name), std::move(library), std::move(info.memberNames),
            std::move(types)});
        charge(kMapEntryCost, offset);
        // Registered before the members are read, so an object nested in this one can already
        // reuse its class, as in a linked list whose next node sits inside the first.
        m_classIds.try_emplace(info.objectId, layout);
        return readMembers(index, layout, offset);
    }

    // Reuses the layout of an earlier object, so only ids and values follow. If object 2 names
    // object 1 and object 3 names object 2, all three share one layout, because each object is
    // registered in turn.
    ObjectRef readClassWithId(std::size_t offset)
    {
        const auto objectId = readInt32();
        const auto metadataOffset = m_pos;
        const auto metadataId = readInt32();
        const auto found = m_classIds.find(metadataId);
        if (found == m_classIds.end())
            fail(metadataOffset, "a ClassWithId record refers to the class of object " + std::to_string(metadataId)
                    + ", which no earlier class record describes");
        const auto layout = found->second;
        const auto index = define(objectId, offset);
        charge(kMapEntryCost, offset);
        m_classIds.try_emplace(objectId, layout);
        return readMembers(index, layout, offset);
    }

    ObjectRef readMembers(std::uint32_t index, LayoutId layoutId, std::size_t offset)
    {
        const auto count = m_graph.layout(layoutId).memberNames.size();
        charge(count * sizeof(Value), offset);
        std::vector<Value> members;
        members.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // NOTE: fetched again for each member, as nested records add layouts.
            const auto& types = m_graph.layout(layoutId).memberTypes;
            // A declared primitive has its bare bytes here with no record type in front. Other
            // members, and all members of a class without type information, are full records.
            if (types && (*types)[i].binaryType == BinaryType::Primitive)
                members.push_back(readPrimitiveValue((*types)[i].primitiveType));
            else
                members.push_back(readMemberRecord());
        }
        return fill(index, ClassObject{layoutId, std::move(members)});
    }

    ArrayElements readPackedElements(PrimitiveType type, std::size_t count, std::size_t offset)
    {
        // The explicit return type is needed because each element type yields a different vector,
        // while the visitor must return one type for all.
        return visitPrimitive(type, [&]<class T>(std::type_identity<T>) -> ArrayElements {
            // Dividing avoids a product that could overflow. With 20 bytes left, 20 / 8 allows at
            // most 2 doubles, so a count of 3 fails before memory is reserved.
            if (count > remaining() / minWireSize<T>())
                fail(offset, "an array of " + str(count) + " " + std::string(name(type)) + " values needs more than the "
                        + str(remaining()) + " bytes left");
            charge(count * sizeof(T), offset);
            std::vector<T> values;
            values.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                values.push_back(readPrimitive<T>());
            return values;
        });
    }

    std::vector<Value> readRecordElements(std::size_t count, std::size_t offset)
    {
        // The bytes left cannot bound `count`, since one short record can stand for many nulls, so
        // the memory budget does.
        charge(count * sizeof(Value), offset);
        std::vector<Value> values;
        values.reserve(count);
        while (values.size() < count) {
            const auto itemOffset = m_pos;
            auto item = readItem();
            if (item.nullRun == 0) {
                values.push_back(std::move(item.value));
                continue;
            }
            // With 5 elements and one read, a run of 4 fills the array and a run of 5 fails.
            // Equality is allowed, so the loop ends at exactly `count`.
            if (item.nullRun > count - values.size())
                fail(itemOffset, "a run of " + str(item.nullRun) + " nulls overflows an array with "
                        + str(count - values.size()) + " elements left");
            values.insert(values.end(), item.nullRun, Null{});
        }
        return values;
    }

    // The element type comes after the length, and the values follow packed, without records of
    // their own.
    ObjectRef readArraySinglePrimitive(std::size_t offset)
    {
        const auto id = readInt32();
        const auto length = readCount("array length");
        const auto type = readPrimitiveType();
        const auto index = define(id, offset);
        auto elements = readPackedElements(type, length, offset);
        return fill(index, ArrayObject{BinaryArrayType::Single, {static_cast<std::int32_t>(length)}, {},
            MemberType::primitive(type), std::move(elements)});
    }

    ObjectRef readArraySingle(MemberType elementType, std::size_t offset)
    {
        const auto id = readInt32();
        const auto length = readCount("array length");
        const auto index = define(id, offset);
        auto elements = readRecordElements(length, offset);
        return fill(index, ArrayObject{BinaryArrayType::Single, {static_cast<std::int32_t>(length)}, {},
            std::move(elementType), std::move(elements)});
    }

    // Reads the general array form: id, kind, rank, a length per dimension, lower bounds for the
    // kinds that have them, element type, then all elements in one flat list.
    ObjectRef readBinaryArray(std::size_t offset)
    {
        ArrayObject array;
        const auto id = readInt32();
        const auto typeOffset = m_pos;
        const auto arrayType = readByte();
        if (!isKnownBinaryArrayType(arrayType))
            fail(typeOffset, "unknown binary array type " + str(arrayType));
        array.arrayType = static_cast<BinaryArrayType>(arrayType);
        const auto rankOffset = m_pos;
        const auto rank = readInt32();
        if (rank < 1 || rank > kMaxRank)
            fail(rankOffset, "an array of rank " + std::to_string(rank));
        for (std::int32_t i = 0; i < rank; ++i)
            array.lengths.push_back(static_cast<std::int32_t>(readCount("array length")));
        for (std::int32_t i = 0; hasLowerBounds(array.arrayType) && i < rank; ++i)
            array.lowerBounds.push_back(readInt32());
        array.elementType = readTypeInfo(readBinaryType());
        // Worked out before the object is defined; the elements of all dimensions are read as one
        // run of this length.
        const auto count = elementTotal(array.lengths, offset);
        const auto index = define(id, offset);
        if (array.elementType.binaryType == BinaryType::Primitive)
            array.elements = readPackedElements(array.elementType.primitiveType, count, offset);
        else
            array.elements = readRecordElements(count, offset);
        return fill(index, std::move(array));
    }

    std::size_t elementTotal(const std::vector<std::int32_t>& lengths, std::size_t offset) const
    {
        // Looks for a zero first, so that lengths such as 100000, 100000, 0 give an empty array
        // instead of failing on the large product. It also keeps zero out of the division below.
        for (const auto length : lengths) {
            if (length == 0)
                return 0;
        }
        std::size_t count = 1;
        for (const auto length : lengths) {
            const auto factor = static_cast<std::size_t>(length);
            // An element costs at least one byte of memory, so a product above the remaining
            // budget could not be paid for. With 1000 left, 40 by 30 fails because 40 > 1000 / 30
            // = 33, and nothing overflows.
            if (count > m_budget / factor)
                fail(offset, "an array's lengths multiply to more elements than the stream's size allows");
            count *= factor;
        }
        return count;
    }

    // Not owned: the caller's bytes must stay alive during the parse. Decoded text is copied out
    // of them.
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    ReadLimits m_limits;
    std::size_t m_memoryLimit;
    // Must stay declared after m_memoryLimit, which initialises it, as members are initialised in
    // declaration order.
    std::size_t m_budget;
    std::size_t m_records = 0;
    std::size_t m_depth = 0;
    Graph m_graph;
    // Indexed like the graph's nodes: slot i describes node i.
    std::vector<Slot> m_slots;
    // NOTE: ordered maps, as a stream picks its ids and could make hash chains long.
    std::map<std::int32_t, std::uint32_t> m_ids;
    std::map<std::int32_t, std::string> m_libraries;
    // Object id to the layout of its class, for later ClassWithId records. Strings and arrays are
    // not entered, so naming one as a class fails.
    std::map<std::int32_t, LayoutId> m_classIds;
};

}

// Each call builds a new Parser, so no state passes from one stream to the next.
Result<Graph> Reader::read(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
{
    try {
        return Parser(bytes, limits).parse();
    } catch (const Failure& failure) {
        return Error{failure.offset, failure.message};
    }
}

}
