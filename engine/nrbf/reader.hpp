#pragma once

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/result.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine::nrbf {

// Bounds that keep a hostile stream from costing more than a small multiple
// of its own size.
struct ReadLimits {
    std::size_t maxRecords = 1'000'000;
    // Records written inline inside other records (not through references).
    std::size_t maxDepth = 64;
    // Heap the decoded graph may take: memoryBase + memoryPerByte * stream size.
    std::size_t memoryPerByte = 64;
    std::size_t memoryBase = 64 * 1024;
};

// Decodes one whole stream, header to message end, into a graph whose root is
// the header's root object. References are resolved; the nodes are checked
// against their declared types. Bad input never throws: it gives an Error
// with the byte offset of the record or field at fault.
class Reader {
public:
    static Result<Graph> read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});
};

}
