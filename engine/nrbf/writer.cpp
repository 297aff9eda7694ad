/*
 * Turns an object graph into a byte stream of records, breadth first. Writer::write turns away a
 * faulty graph, then an Encoder numbers the root, queues it and drains the queue one node at a
 * time; writing a node may queue others through reference. Nodes and libraries draw ids from one
 * counter, and a node has its id before its record is written, so a cycle ends in a reference
 * rather than a loop. The helpers append to one buffer, so the order of calls is the order of
 * bytes.
 */
#include "engine/nrbf/writer.hpp"

#include "engine/nrbf/bit_cast.hpp"

#include <deque>
#include <type_traits>
#include <unordered_map>

namespace engine::nrbf {

namespace {

// Good for one encode call, which moves the buffer out and leaves the ids assigned. It keeps a
// reference to the graph, so the graph must outlive it.
class Encoder {
public:
    explicit Encoder(const Graph& graph)
        : m_graph(graph)
        , m_ids(graph.nodeCount(), 0)
        , m_layoutFirstIds(graph.layoutCount(), 0)
    {
    }

    std::vector<std::uint8_t> encode()
    {
        const auto root = m_graph.root();
        // Taken before anything else draws from the counter, so the root's id is 1.
        const auto rootId = assignId(root.index);
        record(RecordType::SerializedStreamHeader);
        int32(rootId);
        int32(-1);
        int32(1);
        int32(0);
        m_pending.push_back(root.index);
        // First in, first out: nodes are written in the order they were first referenced. The loop
        // ends because reference queues a node only when it gives it an id, which happens once.
        while (!m_pending.empty()) {
            const auto index = m_pending.front();
            m_pending.pop_front();
            writeNode(index);
        }
        record(RecordType::MessageEnd);
        return std::move(m_out);
    }

private:
    void byte(std::uint8_t value) { m_out.push_back(value); }
    void record(RecordType type) { byte(static_cast<std::uint8_t>(type)); }
    void int32(std::int32_t value) { number(value); }

    template <class T>
    void number(T value)
    {
        using Unsigned = std::make_unsigned_t<T>;
        // Shifting an unsigned copy gives the low byte first on any host and avoids sign
        // extension: 258 as an int32 becomes 02 01 00 00.
        const auto bits = static_cast<Unsigned>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    void string(const std::string& text)
    {
        // The byte length goes first, seven bits at a time from the low end, with the high bit set
        // while more follow. A length of 300 gives AC 02: 300 | 0x80 cut to a byte is AC, and 300
        // >> 7 is 2.
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        byte(static_cast<std::uint8_t>(length));
        m_out.insert(m_out.end(), text.begin(), text.end());
    }

    // UTF-8 in one to three bytes, with no length in front. 0xE9 takes the two-byte branch and
    // gives C3 A9; 0x20AC takes the last one and gives E2 82 AC.
    void character(Char c)
    {
        const auto code = static_cast<std::uint32_t>(c.value);
        if (code < 0x80) {
            byte(static_cast<std::uint8_t>(code));
        } else if (code < 0x800) {
            byte(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
            byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        } else {
            byte(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
            byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        }
    }

    template <class T>
    void primitive(const T& value)
    {
        // Chosen at compile time by the exact type. Floating-point values are turned into integers
        // of the same bits so that number fixes their byte order; a Decimal travels as
        // length-prefixed text.
        if constexpr (std::is_same_v<T, bool>)
            byte(value ? 1 : 0);
        else if constexpr (std::is_same_v<T, Char>)
            character(value);
        else if constexpr (std::is_same_v<T, Decimal>)
            string(value.text);
        else if constexpr (std::is_same_v<T, double>)
            number(bitCast<std::uint64_t>(value));
        else if constexpr (std::is_same_v<T, float>)
            number(bitCast<std::uint32_t>(value));
        else if constexpr (std::is_same_v<T, TimeSpan>)
            number(value.ticks);
        else if constexpr (std::is_same_v<T, DateTime>)
            number(value.raw);
        else
            number(value);
    }

    // Writes a value known to be a primitive, without its type.
    void untypedPrimitive(const Value& value)
    {
        // A value of a type that is not primitive would write nothing and shift whatever follows,
        // so callers must know the type beforehand.
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (PrimitiveValue<T>)
                    primitive(held);
            },
            value);
    }

    std::int32_t assignId(std::uint32_t index)
    {
        m_ids[index] = m_nextId++;
        return m_ids[index];
    }

    // On first use this writes a whole record, so it must be called before the record that needs
    // the id is begun, never in the middle of one.
    std::int32_t libraryId(const std::string& libraryName)
    {
        const auto found = m_libraryIds.find(libraryName);
        if (found != m_libraryIds.end())
            return found->second;
        const auto id = m_nextId++;
        m_libraryIds.emplace(libraryName, id);
        record(RecordType::BinaryLibrary);
        int32(id);
        string(libraryName);
        return id;
    }

    void declareLibraries(const MemberType& type)
    {
        if (type.binaryType == BinaryType::Class)
            libraryId(type.libraryName);
    }

    // A value in a record position: a member without a primitive type or an
    // element of an array of anything but a primitive type.
    void item(const Value& value)
    {
        if (isNull(value)) {
            record(RecordType::ObjectNull);
        } else if (const auto* ref = std::get_if<ObjectRef>(&value)) {
            // A reference to a string not yet written puts the string's own record here; other
            // targets leave only a MemberReference.
            reference(*ref);
        } else {
            record(RecordType::MemberPrimitiveTyped);
            byte(static_cast<std::uint8_t>(*primitiveTypeOf(value)));
            untypedPrimitive(value);
        }
    }

    void reference(ObjectRef ref)
    {
        // Zero means no id yet, which works because the counter starts at 1.
        if (m_ids[ref.index] != 0) {
            record(RecordType::MemberReference);
            int32(m_ids[ref.index]);
            return;
        }
        // The id is set before the node is queued, so a second reference met while the node still
        // waits takes the branch above and does not queue it again.
        const auto id = assignId(ref.index);
        if (const auto* text = std::get_if<StringObject>(&m_graph.node(ref))) {
            writeString(id, *text);
            return;
        }
        m_pending.push_back(ref.index);
        record(RecordType::MemberReference);
        int32(id);
    }

    void writeNode(std::uint32_t index)
    {
        const auto& node = m_graph.node({index});
        // Only a root string gets here, since reference writes strings on the spot and never
        // queues them.
        if (const auto* text = std::get_if<StringObject>(&node))
            writeString(m_ids[index], *text);
        else if (const auto* object = std::get_if<ClassObject>(&node))
            writeClass(m_ids[index], *object);
        else
            writeArray(m_ids[index], std::get<ArrayObject>(node));
    }

    void writeString(std::int32_t id, const StringObject& text)
    {
        record(RecordType::BinaryObjectString);
        int32(id);
        string(text.value);
    }

    void writeClass(std::int32_t id, const ClassObject& object)
    {
        const auto& layout = m_graph.layout(object.layout);
        // A reference to the slot, so that setting it below marks the layout as written for later
        // objects.
        auto& firstId = m_layoutFirstIds[object.layout];
        if (firstId != 0) {
            record(RecordType::ClassWithId);
            int32(id);
            int32(firstId);
        } else {
            writeClassRecord(id, layout);
            firstId = id;
        }
        for (std::size_t i = 0; i < object.members.size(); ++i) {
            // Without member types in the layout, primitives also go through item, which puts each
            // one's type in front of it. With them, the class record has already told the type and
            // the bare value is enough.
            if (layout.memberTypes && (*layout.memberTypes)[i].binaryType == BinaryType::Primitive)
                untypedPrimitive(object.members[i]);
            else
                item(object.members[i]);
        }
    }

    void writeClassRecord(std::int32_t id, const ClassLayout& layout)
    {
        // The libraries of the class and of its member types are declared first, as each may write
        // a record of its own and this one must not be interrupted. The 0 is never written,
        // because the id goes out only when there is a library name.
        const std::int32_t library = layout.libraryName ? libraryId(*layout.libraryName) : 0;
        if (layout.memberTypes) {
            for (const auto& type : *layout.memberTypes)
                declareLibraries(type);
        }
        if (layout.libraryName)
            record(layout.memberTypes ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithMembers);
        else
            record(layout.memberTypes ? RecordType::SystemClassWithMembersAndTypes : RecordType::SystemClassWithMembers);
        int32(id);
        string(layout.name);
        int32(static_cast<std::int32_t>(layout.memberNames.size()));
        for (const auto& memberName : layout.memberNames)
            string(memberName);
        if (layout.memberTypes)
            memberTypes(*layout.memberTypes);
        if (layout.libraryName)
            int32(library);
    }

    void memberTypes(const std::vector<MemberType>& types)
    {
        // Two passes: the kinds of all members come first, then the details of those that have
        // any. For a primitive, a string and a class that is three kind bytes, then the primitive
        // type, nothing for the string, and the class name with its library id.
        for (const auto& type : types)
            byte(static_cast<std::uint8_t>(type.binaryType));
        for (const auto& type : types)
            typeInfo(type);
    }

    void typeInfo(const MemberType& type)
    {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: byte(static_cast<std::uint8_t>(type.primitiveType)); break;
        case BinaryType::SystemClass: string(type.className); break;
        case BinaryType::Class:
            string(type.className);
            // Relies on declareLibraries having run for this type; at throws if the name has no
            // id.
            int32(m_libraryIds.at(type.libraryName));
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        }
    }

    void writeArray(std::int32_t id, const ArrayObject& array)
    {
        const auto elementType = array.elementType.binaryType;
        const bool single = array.arrayType == BinaryArrayType::Single;
        // The short headers have no room for a rank or other element types, so arrays of several
        // dimensions, of classes or of arrays take the general header. The elements follow in the
        // same way after either.
        if (single && elementType == BinaryType::Primitive) {
            record(RecordType::ArraySinglePrimitive);
            int32(id);
            int32(array.lengths[0]);
            byte(static_cast<std::uint8_t>(array.elementType.primitiveType));
        } else if (single && (elementType == BinaryType::Object || elementType == BinaryType::String)) {
            record(elementType == BinaryType::Object ? RecordType::ArraySingleObject : RecordType::ArraySingleString);
            int32(id);
            int32(array.lengths[0]);
        } else {
            writeBinaryArrayHeader(id, array);
        }
        writeElements(array.elements);
    }

    void writeBinaryArrayHeader(std::int32_t id, const ArrayObject& array)
    {
        declareLibraries(array.elementType);
        record(RecordType::BinaryArray);
        int32(id);
        byte(static_cast<std::uint8_t>(array.arrayType));
        // The number of lengths serves as the rank.
        int32(static_cast<std::int32_t>(array.lengths.size()));
        for (const auto length : array.lengths)
            int32(length);
        // Adds nothing when the array holds no lower bounds.
        for (const auto bound : array.lowerBounds)
            int32(bound);
        byte(static_cast<std::uint8_t>(array.elementType.binaryType));
        typeInfo(array.elementType);
    }

    void writeElements(const ArrayElements& elements)
    {
        std::visit(
            [&]<class T>(const std::vector<T>& values) {
                if constexpr (std::is_same_v<T, Value>) {
                    writeRecordElements(values);
                } else {
                    // The cast hands primitive a plain T even where the vector yields a proxy, as
                    // std::vector<bool> can.
                    for (const auto& value : values)
                        primitive(static_cast<T>(value));
                }
            },
            elements);
    }

    void writeRecordElements(const std::vector<Value>& values)
    {
        // Each turn uses up one item or a whole run of nulls, so i always moves on. Three nulls, a
        // value and a null give a run of 3, the item, then a run of 1.
        for (std::size_t i = 0; i < values.size();) {
            std::size_t run = 0;
            while (i + run < values.size() && isNull(values[i + run]))
                ++run;
            if (run == 0) {
                item(values[i++]);
                continue;
            }
            nullRun(run);
            i += run;
        }
    }

    void nullRun(std::size_t count)
    {
        // The count is at least 1 here. A run of 2 to 255 fits the one-byte form; from 256 on the
        // count takes four bytes.
        if (count == 1) {
            record(RecordType::ObjectNull);
        } else if (count <= 0xFF) {
            record(RecordType::ObjectNullMultiple256);
            byte(static_cast<std::uint8_t>(count));
        } else {
            record(RecordType::ObjectNullMultiple);
            int32(static_cast<std::int32_t>(count));
        }
    }

    const Graph& m_graph;
    // Id of each node by graph index, 0 until it is first met.
    std::vector<std::int32_t> m_ids;
    // Id of the first object written with each layout, which later ones name instead of repeating
    // the class record; 0 until then.
    std::vector<std::int32_t> m_layoutFirstIds;
    std::unordered_map<std::string, std::int32_t> m_libraryIds;
    std::deque<std::uint32_t> m_pending;
    std::int32_t m_nextId = 1;
    std::vector<std::uint8_t> m_out;
};

}

Result<std::vector<std::uint8_t>> Writer::write(const Graph& graph)
{
    // The encoder has no way to report an error in its result, so a faulty graph is stopped before
    // any byte is written.
    if (auto fault = findFault(graph))
        return Error{0, fault->message};
    return Encoder(graph).encode();
}

}
