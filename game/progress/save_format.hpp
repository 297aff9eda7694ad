#pragma once

#include "engine/nrbf/graph.hpp"
#include "game/progress/player_data.hpp"

#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace game {

// Why some bytes are not a progress record: where (a byte offset in the
// stream, or a member path such as "PlayerData.levels[2].caseAnswers") and what.
struct RecordError {
    std::string place;
    std::string message;

    std::string describe() const { return place + ": " + message; }
};

// A decoded progress record, or the reason there is none. A record whose
// values were out of range comes with the fields that were mended.
class DecodedRecord {
public:
    DecodedRecord(PlayerData record, std::vector<RecordError> mended = {})
        : m_state(std::move(record)), m_mended(std::move(mended)) { }
    DecodedRecord(RecordError error) : m_state(std::move(error)) { }

    bool ok() const { return std::holds_alternative<PlayerData>(m_state); }
    PlayerData& value()
    {
        assert(ok() && "reading the record of a failed decode");
        return std::get<PlayerData>(m_state);
    }
    const RecordError& error() const
    {
        assert(!ok() && "reading the error of a successful decode");
        return std::get<RecordError>(m_state);
    }
    // Each field that was out of range, with the value it was given instead.
    const std::vector<RecordError>& mended() const { return m_mended; }

private:
    std::variant<PlayerData, RecordError> m_state;
    std::vector<RecordError> m_mended;
};

// The progress record as an MS-NRBF object graph: a PlayerData root, its
// levels array and seven LevelData, classes of the game's code library.
// Writing gives one canonical encoding; reading takes any conforming one,
// whatever the library's id or name, and checks every member's name and type.
// A value out of range is mended rather than refused, so that one bad field
// does not cost the others: stars outside 0 to 3 count as 0, a
// `currentLevel` that is no level becomes 1.
class SaveFormat {
public:
    static constexpr const char* kLibraryName = "Guichet, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static engine::nrbf::Graph toGraph(const PlayerData& record);
    static DecodedRecord fromGraph(const engine::nrbf::Graph& graph);

    static std::vector<std::uint8_t> encode(const PlayerData& record);
    static DecodedRecord decode(std::span<const std::uint8_t> bytes);
};

}
