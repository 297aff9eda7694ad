#pragma once

#include <cstdint>

namespace game::Document {

// Whether a document is in the folder. The misspelling is the name the level data uses.
enum class EXISTANCE : std::int32_t {
    NOT_APPLICABLE = 0,
    EXISTS = 1,
    DOES_NOT_EXIST = 2,
};

// Whether one detail of a document is in order.
enum class VALIDITY : std::int32_t {
    NOT_APPLICABLE = 0,
    INVALID = 1,
    VALID = 2,
};

}
