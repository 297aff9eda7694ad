#pragma once

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/result.hpp"

#include <cstdint>
#include <vector>

namespace engine::nrbf {

// Encodes a graph in one canonical form:
// - header with root id 1, header id -1, version 1.0; MessageEnd last;
// - ids in first-encounter order: the root 1, then libraries and objects as
//   they are first needed or referenced;
// - a BinaryLibrary record just before the first record that names it;
// - the first object of a layout as a class record of the layout's form
//   (with or without types, system or not), later ones as ClassWithId;
// - primitive members inline; null members as ObjectNull; a string inline on
//   first use, then as MemberReference; class objects and arrays as
//   MemberReference, their records following in first-referenced order;
// - single-dimension arrays with lower bound 0 of a primitive type, of Object
//   or of String as ArraySinglePrimitive, ArraySingleObject or
//   ArraySingleString, every other array as BinaryArray; runs of null
//   elements as ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple.
// A graph that findFault rejects gives an Error at offset 0.
class Writer {
public:
    static Result<std::vector<std::uint8_t>> write(const Graph& graph);
};

}
