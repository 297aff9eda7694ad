#pragma once

#include "game/model/string_validity_pair_list.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// The decision taken on a folder (Buttons::BUTTON).
enum class FolderDecision : std::int32_t {
    ACCEPTBUTTON = 0,
    REJECTBUTTON = 1,
};

// What a decision overlooked in one record: the document itself when the
// record has no details, otherwise the positions of the details in question.
struct Finding {
    std::size_t record = 0;
    std::vector<std::size_t> details;
};

// The acceptance rule of a folder and what each decision would overlook,
// computed once from its records. A record without details speaks against
// the folder when its document is missing, a record with details when one
// of them is invalid; an accept overlooks exactly what speaks against the
// folder, a reject the present documents and the valid details.
struct Verdict {
    std::vector<Finding> afterAccept;
    std::vector<Finding> afterReject;

    bool valid() const { return afterAccept.empty(); }
    bool right(FolderDecision decision) const { return (decision == FolderDecision::ACCEPTBUTTON) == valid(); }
    // Nothing for a value that is neither decision.
    const std::vector<Finding>& overlooked(FolderDecision decision) const
    {
        static const std::vector<Finding> kNothing;
        switch (decision) {
        case FolderDecision::ACCEPTBUTTON: return afterAccept;
        case FolderDecision::REJECTBUTTON: return afterReject;
        }
        return kNothing;
    }
};

Verdict judge(const RecordList& records);

}
