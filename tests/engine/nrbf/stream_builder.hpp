/*
 * Appends fields to one byte vector, and since the appending methods return the builder, the order
 * of a call chain is the order of the bytes. Nothing checks that the fields fit the record before
 * them: record() writes just the code, and the caller must supply what belongs after it.
 */
#pragma once

#include "engine/nrbf/record_type.hpp"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine::nrbf::testing {

// Spells out a stream field by field, so that tests state the expected bytes
// without going through the writer.
class StreamBuilder {
public:
    StreamBuilder& u8(std::uint8_t value)
    {
        m_bytes.push_back(value);
        return *this;
    }
    StreamBuilder& bytes(std::initializer_list<std::uint8_t> values)
    {
        m_bytes.insert(m_bytes.end(), values);
        return *this;
    }
    StreamBuilder& record(RecordType type) { return u8(static_cast<std::uint8_t>(type)); }
    StreamBuilder& type(BinaryType type) { return u8(static_cast<std::uint8_t>(type)); }
    StreamBuilder& type(PrimitiveType type) { return u8(static_cast<std::uint8_t>(type)); }
    StreamBuilder& i32(std::int32_t value)
    {
        // Little-endian, low byte first: 300 becomes 2C 01 00 00 and -1 becomes four FF bytes.
        const auto bits = static_cast<std::uint32_t>(value);
        return bytes({static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
    }
    // A length-prefixed string whose length fits in two 7-bit groups.
    StreamBuilder& str(std::string_view text)
    {
        // Lengths count bytes. Up to 127 take one byte; 200 becomes C8 01. The two-byte form holds
        // at most 16383.
        if (text.size() < 0x80)
            u8(static_cast<std::uint8_t>(text.size()));
        else
            bytes({static_cast<std::uint8_t>(0x80 | (text.size() & 0x7F)), static_cast<std::uint8_t>(text.size() >> 7)});
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& header(std::int32_t rootId = 1)
    {
        // Root id, header id, then major and minor version: 17 bytes with the record code, an
        // offset the writer tests rely on.
        return record(RecordType::SerializedStreamHeader).i32(rootId).i32(-1).i32(1).i32(0);
    }
    StreamBuilder& library(std::int32_t id, std::string_view name)
    {
        return record(RecordType::BinaryLibrary).i32(id).str(name);
    }
    StreamBuilder& string(std::int32_t id, std::string_view text)
    {
        return record(RecordType::BinaryObjectString).i32(id).str(text);
    }
    StreamBuilder& reference(std::int32_t id) { return record(RecordType::MemberReference).i32(id); }
    StreamBuilder& null() { return record(RecordType::ObjectNull); }
    StreamBuilder& end() { return record(RecordType::MessageEnd); }

    std::size_t size() const { return m_bytes.size(); }
    // Refers to the live buffer, so it changes with later appends and ends with the builder.
    const std::vector<std::uint8_t>& data() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

}
