/*
 * Stores an object graph as flat lists of layouts and nodes, and checks that it is consistent.
 * Building only appends, so an id or reference is simply an index that stays valid; the builders
 * and accessors guard their preconditions with asserts alone. findFault does the full check at run
 * time: it visits the nodes in index order, tests each one's structure before its values, and
 * returns the first fault as a readable message. The lookups by value return null on a mismatch
 * instead of asserting.
 */
#include "engine/nrbf/graph.hpp"

#include <cassert>
#include <cstdint>

namespace engine::nrbf {

// The type is chosen at compile time for each alternative of the variant; a reference to a node
// gives nullopt.
std::optional<PrimitiveType> primitiveTypeOf(const Value& value)
{
    return std::visit(
        []<class T>(const T&) -> std::optional<PrimitiveType> {
            if constexpr (PrimitiveValue<T>)
                return PrimitiveOf<T>::kType;
            else
                return std::nullopt;
        },
        value);
}

std::size_t elementCount(const ArrayElements& elements)
{
    return std::visit([](const auto& vector) { return vector.size(); }, elements);
}

LayoutId Graph::addLayout(ClassLayout layout)
{
    // Types are optional, but when present there must be one per name, since both lists are read
    // with the same index.
    assert(!layout.memberTypes || layout.memberTypes->size() == layout.memberNames.size());
    m_layouts.push_back(std::move(layout));
    return static_cast<LayoutId>(m_layouts.size() - 1);
}

const ClassLayout& Graph::layout(LayoutId id) const
{
    assert(id < m_layouts.size() && "layout id out of range");
    return m_layouts[id];
}

ObjectRef Graph::add(Node node)
{
    // Growing the list may move the nodes, so a reference or pointer obtained from node() or a
    // lookup must not be kept across an add. The returned ObjectRef stays good.
    m_nodes.push_back(std::move(node));
    return {static_cast<std::uint32_t>(m_nodes.size() - 1)};
}

ObjectRef Graph::addString(std::string text)
{
    return add(StringObject{std::move(text)});
}

ObjectRef Graph::addClass(LayoutId layout, std::vector<Value> members)
{
    // The parameter hides the method of the same name, hence this->. The layout must be added
    // before its objects.
    assert(members.size() == this->layout(layout).memberNames.size() && "one value per member");
    return add(ClassObject{layout, std::move(members)});
}

ObjectRef Graph::addArray(MemberType elementType, std::vector<Value> elements)
{
    assert(elementType.binaryType != BinaryType::Primitive && "use addPrimitiveArray");
    // The length is taken while the elements are still here; they are moved into the node below.
    const auto length = static_cast<std::int32_t>(elements.size());
    return add(ArrayObject{BinaryArrayType::Single, {length}, {}, std::move(elementType), std::move(elements)});
}

const Node& Graph::node(ObjectRef ref) const
{
    assert(ref.index < m_nodes.size() && "node reference out of range");
    return m_nodes[ref.index];
}

// Write access allows a cycle to be closed: add A with a null member, add B referring to A, then
// set A's member to B.
Node& Graph::node(ObjectRef ref)
{
    assert(ref.index < m_nodes.size() && "node reference out of range");
    return m_nodes[ref.index];
}

ObjectRef Graph::root() const
{
    assert(m_root && "the graph has no root");
    return *m_root;
}

void Graph::setRoot(ObjectRef root)
{
    // The index is not checked here; findFault reports a root outside the graph.
    m_root = root;
}

namespace {

template <class T>
const T* nodeAt(const std::vector<Node>& nodes, const Value& value)
{
    // A value that is no reference, an index past the end and a node of another kind all give
    // null, so callers need only one test.
    const auto* ref = std::get_if<ObjectRef>(&value);
    if (!ref || ref->index >= nodes.size())
        return nullptr;
    return std::get_if<T>(&nodes[ref->index]);
}

}

const StringObject* Graph::stringAt(const Value& value) const
{
    return nodeAt<StringObject>(m_nodes, value);
}

const ClassObject* Graph::classAt(const Value& value) const
{
    return nodeAt<ClassObject>(m_nodes, value);
}

const ArrayObject* Graph::arrayAt(const Value& value) const
{
    return nodeAt<ArrayObject>(m_nodes, value);
}

const Value* Graph::member(const ClassObject& object, std::string_view name) const
{
    const auto& names = layoutOf(object).memberNames;
    // Bounded by both lists, because an object changed through node() may hold fewer values than
    // its layout has names. If a name occurs twice, the first wins.
    for (std::size_t i = 0; i < names.size() && i < object.members.size(); ++i) {
        if (names[i] == name)
            return &object.members[i];
    }
    return nullptr;
}

namespace {

// The wording is made to fit into a longer sentence, as in "an array of " followed by "class
// 'LevelData[]'".
std::string describeType(const MemberType& type)
{
    switch (type.binaryType) {
    case BinaryType::Primitive: return std::string(name(type.primitiveType));
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::SystemClass:
    case BinaryType::Class: return "class '" + type.className + "'";
    case BinaryType::ObjectArray: return "an array of Object";
    case BinaryType::StringArray: return "an array of String";
    case BinaryType::PrimitiveArray: return "an array of " + std::string(name(type.primitiveType));
    }
    // Reached only when the binary type holds a number outside the enumeration.
    return "an unknown type";
}

// Members of a class written without types may hold anything.
const MemberType kAnyType = MemberType::object();

// Each check returns nullopt when all is well, or the message of the first problem. The inner
// checks give only the end of a sentence, and their callers put the member or array in front of
// it.
class FaultFinder {
public:
    explicit FaultFinder(const Graph& graph) : m_graph(graph) {}

    std::optional<GraphFault> run()
    {
        // The short circuit matters: root() may be called only when a root is set.
        if (!m_graph.hasRoot() || m_graph.root().index >= m_graph.nodeCount())
            return GraphFault{std::nullopt, "the graph has no root object"};
        for (std::uint32_t i = 0; i < m_graph.nodeCount(); ++i) {
            if (auto message = check(m_graph.node({i})))
                return GraphFault{ObjectRef{i}, std::move(*message)};
        }
        return std::nullopt;
    }

private:
    using Message = std::optional<std::string>;

    Message check(const Node& node) const
    {
        if (const auto* object = std::get_if<ClassObject>(&node))
            return checkClass(*object);
        if (const auto* array = std::get_if<ArrayObject>(&node))
            return checkArray(*array);
        // A string node has no structure that could contradict anything.
        return std::nullopt;
    }

    Message checkClass(const ClassObject& object) const
    {
        // This order keeps the later steps within bounds: the layout id is tested before layout()
        // uses it, and both counts before the loop indexes names, types and values together.
        if (object.layout >= m_graph.layoutCount())
            return "an object refers to a class that the graph does not describe";
        const auto& layout = m_graph.layout(object.layout);
        if (layout.memberTypes && layout.memberTypes->size() != layout.memberNames.size())
            return "class '" + layout.name + "' does not give one type per member";
        if (object.members.size() != layout.memberNames.size())
            return "class '" + layout.name + "' has " + std::to_string(layout.memberNames.size())
                + " members but the object holds " + std::to_string(object.members.size()) + " values";
        for (std::size_t i = 0; i < object.members.size(); ++i) {
            // An untyped member is checked as Object, which accepts any kind of value but still
            // rejects a reference outside the graph or a surrogate Char.
            const auto& type = layout.memberTypes ? (*layout.memberTypes)[i] : kAnyType;
            if (!isValueType(type))
                return "member '" + layout.memberNames[i] + "' of class '" + layout.name + "' has no value type";
            // With a member "id" of class "Level" declared String, the two parts join to "member
            // 'id' of class 'Level' is declared String but holds an object of class 'Level'".
            if (auto problem = checkValue(type, object.members[i]))
                return "member '" + layout.memberNames[i] + "' of class '" + layout.name + "' " + *problem;
        }
        return std::nullopt;
    }

    Message checkArray(const ArrayObject& array) const
    {
        if (auto problem = checkShape(array))
            return problem;
        const auto& type = array.elementType;
        // Must come before the type is used to pick a packed vector, as Null and String have none.
        if (!isValueType(type))
            return std::string("an array's element type is not the type of a value");
        // Primitive elements must be packed in a vector of exactly the declared type, so they need
        // no check one by one except for Char. All others must be a vector of Value, even when it
        // is empty.
        if (type.binaryType == BinaryType::Primitive) {
            if (!holdsPacked(array.elements, type.primitiveType))
                return "an array of " + describeType(type) + " does not hold values of that type";
            return checkChars(array.elements);
        }
        const auto* values = std::get_if<std::vector<Value>>(&array.elements);
        if (!values)
            return "an array of " + describeType(type) + " holds packed primitive values";
        for (const auto& value : *values) {
            if (auto problem = checkValue(type, value))
                return "an element of an array of " + describeType(type) + " " + *problem;
        }
        return std::nullopt;
    }

    // Null and String name no type of a primitive value or array.
    static bool isValueType(const MemberType& type)
    {
        const bool primitive = type.binaryType == BinaryType::Primitive || type.binaryType == BinaryType::PrimitiveArray;
        // For the other binary types the primitive type is unused and may hold anything.
        return !primitive || isValuePrimitiveType(static_cast<std::uint8_t>(type.primitiveType));
    }

    static bool holdsPacked(const ArrayElements& elements, PrimitiveType type)
    {
        // Turns the run-time type into a compile-time T, so that the variant can be asked for that
        // exact vector.
        return visitPrimitive(type, [&]<class T>(std::type_identity<T>) {
            return std::holds_alternative<std::vector<T>>(elements);
        });
    }

    static Message checkShape(const ArrayObject& array)
    {
        const auto rank = array.lengths.size();
        const bool single = array.arrayType != BinaryArrayType::Rectangular
            && array.arrayType != BinaryArrayType::RectangularOffset;
        // Only the two rectangular types may have more than one dimension; a rank of 0 is wrong
        // for every type.
        if (rank == 0 || (single && rank != 1))
            return "a " + std::string(name(array.arrayType)) + " array has rank " + std::to_string(rank);
        // Types without lower bounds must leave the list empty, not filled with zeros.
        if (array.lowerBounds.size() != (hasLowerBounds(array.arrayType) ? rank : 0))
            return "an array's lower bounds do not match its array type and rank";
        // Lengths of 2 and 3 need 6 elements. Three lengths of 2147483647 would pass 64 bits at
        // the third, and the count then stays at the maximum, which no vector's size can equal.
        std::uint64_t count = 1;
        for (const auto length : array.lengths) {
            if (length < 0)
                return "an array has a negative length";
            const auto factor = static_cast<std::uint64_t>(length);
            // Saturates, so that a later zero length still gives zero.
            count = factor != 0 && count > UINT64_MAX / factor ? UINT64_MAX : count * factor;
        }
        if (count != elementCount(array.elements))
            return "an array's lengths do not match its " + std::to_string(elementCount(array.elements)) + " elements";
        return std::nullopt;
    }

    static Message checkChars(const ArrayElements& elements)
    {
        // Arrays of other types pass at once.
        const auto* chars = std::get_if<std::vector<Char>>(&elements);
        if (!chars)
            return std::nullopt;
        for (const auto c : *chars) {
            if (isSurrogate(c))
                return "an array of Char holds a lone surrogate";
        }
        return std::nullopt;
    }

    // A Char holds one unit and is judged alone, so a high surrogate followed by a low one in an
    // array is rejected too.
    static bool isSurrogate(Char c) { return c.value >= 0xD800 && c.value <= 0xDFFF; }

    Message checkValue(const MemberType& type, const Value& value) const
    {
        if (const auto* c = std::get_if<Char>(&value); c && isSurrogate(*c))
            return "is a Char that is a lone surrogate";
        const auto* ref = std::get_if<ObjectRef>(&value);
        // This has to precede every use of node() below, including those in describeValue.
        if (ref && ref->index >= m_graph.nodeCount())
            return std::string("refers to a node that is not in the graph");
        if (type.binaryType == BinaryType::Primitive) {
            // The match must be exact, with no widening between number types. Null and references
            // fail here as well.
            if (primitiveTypeOf(value) == type.primitiveType)
                return std::nullopt;
            return "is declared " + describeType(type) + " but holds " + describeValue(value);
        }
        // Object takes any value, packed primitives included, and null suits every type that is
        // not primitive. For the rest a reference to a fitting node is needed, so a plain number
        // in a String member is a fault.
        if (type.binaryType == BinaryType::Object || isNull(value) || (ref && fits(type, m_graph.node(*ref))))
            return std::nullopt;
        return "is declared " + describeType(type) + " but holds " + describeValue(value);
    }

    static bool fits(const MemberType& type, const Node& node)
    {
        const auto* array = std::get_if<ArrayObject>(&node);
        switch (type.binaryType) {
        case BinaryType::String: return std::holds_alternative<StringObject>(node);
        case BinaryType::SystemClass:
        // Class names are not compared. Arrays are let through because a class name such as
        // "LevelData[]" can itself stand for an array.
        case BinaryType::Class: return !std::holds_alternative<StringObject>(node);
        // The array cases compare the element type only, not the rank or the array type.
        case BinaryType::ObjectArray: return array && array->elementType.binaryType == BinaryType::Object;
        case BinaryType::StringArray: return array && array->elementType.binaryType == BinaryType::String;
        case BinaryType::PrimitiveArray:
            return array && array->elementType.binaryType == BinaryType::Primitive
                && array->elementType.primitiveType == type.primitiveType;
        // checkValue settles these two before it calls here.
        case BinaryType::Primitive:
        case BinaryType::Object: break;
        }
        return false;
    }

    std::string describeValue(const Value& value) const
    {
        if (isNull(value))
            return "null";
        if (auto primitive = primitiveTypeOf(value))
            return "a value of type " + std::string(name(*primitive));
        // With null and primitives ruled out, the value is a reference, and checkValue has already
        // tested its index.
        const auto& node = m_graph.node(std::get<ObjectRef>(value));
        if (std::holds_alternative<StringObject>(node))
            return "a string";
        // The node referred to may come later in the order and not have been checked yet, so its
        // layout id is tested again here.
        if (const auto* object = std::get_if<ClassObject>(&node))
            return object->layout < m_graph.layoutCount() ? "an object of class '" + m_graph.layout(object->layout).name + "'"
                                                          : std::string("an object of an undescribed class");
        return "an array whose elements are " + describeType(std::get<ArrayObject>(node).elementType);
    }

    // Held by reference, so the graph must outlive the finder; findFault uses it only within one
    // expression.
    const Graph& m_graph;
};

}

std::optional<GraphFault> findFault(const Graph& graph)
{
    return FaultFinder(graph).run();
}

}
