#pragma once

#include "engine/nrbf/record_type.hpp"
#include "engine/nrbf/value.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

// The declared type of a member or of the elements of an array.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    // Primitive and PrimitiveArray only.
    PrimitiveType primitiveType = PrimitiveType::Boolean;
    // SystemClass and Class only, e.g. "System.Guid" or "LevelData[]".
    std::string className;
    // Class only: the name of the library that defines the class.
    std::string libraryName;

    static MemberType primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static MemberType string() { return {BinaryType::String, PrimitiveType::Boolean, {}, {}}; }
    static MemberType object() { return {BinaryType::Object, PrimitiveType::Boolean, {}, {}}; }
    static MemberType systemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Boolean, std::move(name), {}}; }
    static MemberType userClass(std::string name, std::string library)
    {
        return {BinaryType::Class, PrimitiveType::Boolean, std::move(name), std::move(library)};
    }
    static MemberType objectArray() { return {BinaryType::ObjectArray, PrimitiveType::Boolean, {}, {}}; }
    static MemberType stringArray() { return {BinaryType::StringArray, PrimitiveType::Boolean, {}, {}}; }
    static MemberType primitiveArray(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }

    friend bool operator==(const MemberType&, const MemberType&) = default;
};

// What the class records of the stream say about a class: shared by every
// object of the class, as a class-with-id record shares its first record's.
struct ClassLayout {
    std::string name;
    // nullopt: a class of the runtime's own library (the "system class" records).
    std::optional<std::string> libraryName;
    std::vector<std::string> memberNames;
    // nullopt: the records carry no member types and every value is a record.
    std::optional<std::vector<MemberType>> memberTypes;

    friend bool operator==(const ClassLayout&, const ClassLayout&) = default;
};

using LayoutId = std::uint32_t;

struct StringObject {
    std::string value;
};

struct ClassObject {
    LayoutId layout = 0;
    // One per member name of the layout, in the same order.
    std::vector<Value> members;
};

struct ArrayObject {
    BinaryArrayType arrayType = BinaryArrayType::Single;
    // One per dimension (the rank).
    std::vector<std::int32_t> lengths;
    // One per dimension for the offset array types, else empty.
    std::vector<std::int32_t> lowerBounds;
    MemberType elementType;
    // Packed when the element type is Primitive, else a vector of Value. A
    // rectangular array keeps its elements in row-major order.
    ArrayElements elements;
};

using Node = std::variant<StringObject, ClassObject, ArrayObject>;

// An object graph: the nodes own their contents and refer to each other only
// through ObjectRef indices, so shared nodes and cycles need no ownership web.
class Graph {
public:
    LayoutId addLayout(ClassLayout layout);
    const ClassLayout& layout(LayoutId id) const;
    std::size_t layoutCount() const { return m_layouts.size(); }

    ObjectRef add(Node node);
    ObjectRef addString(std::string text);
    ObjectRef addClass(LayoutId layout, std::vector<Value> members);
    // A single-dimension array with lower bound 0.
    ObjectRef addArray(MemberType elementType, std::vector<Value> elements);
    template <PrimitiveValue T>
    ObjectRef addPrimitiveArray(std::vector<T> elements)
    {
        const auto length = static_cast<std::int32_t>(elements.size());
        return add(ArrayObject{BinaryArrayType::Single, {length}, {},
            MemberType::primitive(PrimitiveOf<T>::kType), std::move(elements)});
    }

    const Node& node(ObjectRef ref) const;
    Node& node(ObjectRef ref);
    std::size_t nodeCount() const { return m_nodes.size(); }

    bool hasRoot() const { return m_root.has_value(); }
    ObjectRef root() const;
    void setRoot(ObjectRef root);

    // The node a value refers to, when it is a reference to one of that kind.
    const StringObject* stringAt(const Value& value) const;
    const ClassObject* classAt(const Value& value) const;
    const ArrayObject* arrayAt(const Value& value) const;

    const ClassLayout& layoutOf(const ClassObject& object) const { return layout(object.layout); }
    // nullptr when the class has no member of that name.
    const Value* member(const ClassObject& object, std::string_view name) const;

    void reserveNodes(std::size_t count) { m_nodes.reserve(count); }

private:
    std::vector<ClassLayout> m_layouts;
    std::vector<Node> m_nodes;
    std::optional<ObjectRef> m_root;
};

// A graph that the format cannot carry, or whose values contradict their
// declared types. `node` is the node at fault, nullopt for the graph itself.
struct GraphFault {
    std::optional<ObjectRef> node;
    std::string message;
};

// Checks every node against its layout and declared types; nullopt when sound.
std::optional<GraphFault> findFault(const Graph& graph);

}
