#pragma once

namespace game {

// Records one decision at `currentCase` in the level's answers and in the
// progress bar's copy, then moves to the next case. Nothing is saved here.
void SetCaseAnswer(bool answer);

}
