#pragma once

#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/writer.hpp"
#include "game/progress/save_format.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What must hold for any input bytes, checked by the fuzz targets and by the
// corpus replay alike. Each returns nullopt, or what went wrong.
namespace guichet::fuzz {

using Bytes = std::span<const std::uint8_t>;

// A refusal names a place inside the input; an accepted graph survives a
// write and a second read, and its canonical encoding is stable.
inline std::optional<std::string> readerFault(Bytes bytes)
{
    namespace nrbf = engine::nrbf;
    const auto graph = nrbf::Reader::read(bytes);
    if (!graph)
        return graph.error().offset > bytes.size() || graph.error().message.empty()
            ? std::optional<std::string>("an error outside the input or without a reason: " + graph.error().describe())
            : std::nullopt;
    const auto written = nrbf::Writer::write(*graph);
    if (!written)
        return "the writer refuses a graph the reader accepted: " + written.error().describe();
    const auto again = nrbf::Reader::read(*written);
    if (!again)
        return "the reader refuses the writer's own encoding: " + again.error().describe();
    const auto rewritten = nrbf::Writer::write(*again);
    if (!rewritten || *rewritten != *written)
        return std::string("the canonical encoding changes when read and written again");
    return std::nullopt;
}

// A refusal says where and what; a decoded record encodes to bytes that
// decode to the same record.
inline std::optional<std::string> decoderFault(Bytes bytes)
{
    auto decoded = game::SaveFormat::decode(bytes);
    if (!decoded.ok())
        return decoded.error().place.empty() || decoded.error().message.empty()
            ? std::optional<std::string>("an error without a place or a reason: " + decoded.error().describe())
            : std::nullopt;
    auto again = game::SaveFormat::decode(game::SaveFormat::encode(decoded.value()));
    if (!again.ok())
        return "the decoder refuses the encoding of a record it decoded: " + again.error().describe();
    if (!(again.value() == decoded.value()))
        return std::string("a decoded record changes through an encode and a decode");
    return std::nullopt;
}

}
