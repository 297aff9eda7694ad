#pragma once

#include "engine/nrbf/record_type.hpp"

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::nrbf {

struct Null {
    friend bool operator==(Null, Null) = default;
};

// One UTF-16 code unit, as the managed runtime's char; on the wire it is UTF-8.
struct Char {
    char16_t value = 0;
    friend bool operator==(Char, Char) = default;
};

// A decimal number kept as its invariant text ("-12.50"), as on the wire.
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// A duration in ticks of 100 nanoseconds.
struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(TimeSpan, TimeSpan) = default;
};

// The 64 bits of the wire: 62 bits of ticks since 1 January of year 1, then 2
// bits of kind (0 unspecified, 1 UTC, 2 local).
struct DateTime {
    std::uint64_t raw = 0;

    std::int64_t ticks() const { return static_cast<std::int64_t>(raw & kTicksMask); }
    int kind() const { return static_cast<int>(raw >> 62); }
    static DateTime of(std::int64_t ticks, int kind)
    {
        return {(static_cast<std::uint64_t>(ticks) & kTicksMask) | (static_cast<std::uint64_t>(kind & 3) << 62)};
    }

    friend bool operator==(DateTime, DateTime) = default;

    static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
};

// A reference to a node of the graph that holds the value.
struct ObjectRef {
    std::uint32_t index = 0;
    friend bool operator==(ObjectRef, ObjectRef) = default;
};

// A member value or an array element: null, a primitive, or a reference to a
// string, class object or array owned by a Graph.
using Value = std::variant<Null, bool, std::uint8_t, Char, Decimal, double, std::int16_t, std::int32_t,
    std::int64_t, std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t, ObjectRef>;

// The C++ type of each primitive type.
template <class T>
struct PrimitiveOf;
template <> struct PrimitiveOf<bool> { static constexpr PrimitiveType kType = PrimitiveType::Boolean; };
template <> struct PrimitiveOf<std::uint8_t> { static constexpr PrimitiveType kType = PrimitiveType::Byte; };
template <> struct PrimitiveOf<Char> { static constexpr PrimitiveType kType = PrimitiveType::Char; };
template <> struct PrimitiveOf<Decimal> { static constexpr PrimitiveType kType = PrimitiveType::Decimal; };
template <> struct PrimitiveOf<double> { static constexpr PrimitiveType kType = PrimitiveType::Double; };
template <> struct PrimitiveOf<std::int16_t> { static constexpr PrimitiveType kType = PrimitiveType::Int16; };
template <> struct PrimitiveOf<std::int32_t> { static constexpr PrimitiveType kType = PrimitiveType::Int32; };
template <> struct PrimitiveOf<std::int64_t> { static constexpr PrimitiveType kType = PrimitiveType::Int64; };
template <> struct PrimitiveOf<std::int8_t> { static constexpr PrimitiveType kType = PrimitiveType::SByte; };
template <> struct PrimitiveOf<float> { static constexpr PrimitiveType kType = PrimitiveType::Single; };
template <> struct PrimitiveOf<TimeSpan> { static constexpr PrimitiveType kType = PrimitiveType::TimeSpan; };
template <> struct PrimitiveOf<DateTime> { static constexpr PrimitiveType kType = PrimitiveType::DateTime; };
template <> struct PrimitiveOf<std::uint16_t> { static constexpr PrimitiveType kType = PrimitiveType::UInt16; };
template <> struct PrimitiveOf<std::uint32_t> { static constexpr PrimitiveType kType = PrimitiveType::UInt32; };
template <> struct PrimitiveOf<std::uint64_t> { static constexpr PrimitiveType kType = PrimitiveType::UInt64; };

template <class T>
concept PrimitiveValue = requires { PrimitiveOf<T>::kType; };

// Calls `visitor` with std::type_identity<T> for the C++ type T of `type`.
// NOTE: `type` must be a value primitive type (not Null or String).
template <class Visitor>
decltype(auto) visitPrimitive(PrimitiveType type, Visitor&& visitor)
{
    switch (type) {
    case PrimitiveType::Boolean: return visitor(std::type_identity<bool>{});
    case PrimitiveType::Byte: return visitor(std::type_identity<std::uint8_t>{});
    case PrimitiveType::Char: return visitor(std::type_identity<Char>{});
    case PrimitiveType::Decimal: return visitor(std::type_identity<Decimal>{});
    case PrimitiveType::Double: return visitor(std::type_identity<double>{});
    case PrimitiveType::Int16: return visitor(std::type_identity<std::int16_t>{});
    case PrimitiveType::Int32: return visitor(std::type_identity<std::int32_t>{});
    case PrimitiveType::Int64: return visitor(std::type_identity<std::int64_t>{});
    case PrimitiveType::SByte: return visitor(std::type_identity<std::int8_t>{});
    case PrimitiveType::Single: return visitor(std::type_identity<float>{});
    case PrimitiveType::TimeSpan: return visitor(std::type_identity<TimeSpan>{});
    case PrimitiveType::DateTime: return visitor(std::type_identity<DateTime>{});
    case PrimitiveType::UInt16: return visitor(std::type_identity<std::uint16_t>{});
    case PrimitiveType::UInt32: return visitor(std::type_identity<std::uint32_t>{});
    case PrimitiveType::UInt64: return visitor(std::type_identity<std::uint64_t>{});
    case PrimitiveType::Null:
    case PrimitiveType::String: break;
    }
    assert(false && "not a value primitive type");
    return visitor(std::type_identity<bool>{});
}

// The primitive type a value holds; nullopt for null and references.
std::optional<PrimitiveType> primitiveTypeOf(const Value& value);

inline bool isNull(const Value& value)
{
    return std::holds_alternative<Null>(value);
}

// The elements of an array: records (nulls, references, boxed primitives) for
// arrays of anything but a primitive type, packed values for primitive arrays.
using ArrayElements = std::variant<std::vector<Value>, std::vector<bool>, std::vector<std::uint8_t>,
    std::vector<Char>, std::vector<Decimal>, std::vector<double>, std::vector<std::int16_t>,
    std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<std::int8_t>, std::vector<float>,
    std::vector<TimeSpan>, std::vector<DateTime>, std::vector<std::uint16_t>, std::vector<std::uint32_t>,
    std::vector<std::uint64_t>>;

std::size_t elementCount(const ArrayElements& elements);

}
