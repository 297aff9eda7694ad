#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// The answers of the level being played, kept in one place: the case
// counter, the answers in the holder's progress record and the desk bar's
// copy of them.
class CaseAnswers {
public:
    // The case that the next decision answers (GameManager::currentCase).
    static inline std::int32_t currentCase = 0;

    // A level of `count` folders starts: case 0 comes next and the record's
    // answers are all false. Nothing is saved.
    static void startLevel(std::size_t count);
    // The current case's answer, in the record and the bar's copy; then the next case.
    static void record(bool answer);
};

}
