#pragma once

// How a paged popup divides its strings: the first page holds a few below
// the title and the opening sentence, every later page more.
namespace game::paging {

inline constexpr int kFirstPageStrings = 6;
inline constexpr int kLaterPageStrings = 10;

// Pages a popup shows for `strings` entries; the closing sentence goes on
// the first page that is not full, alone on a page of its own when none is.
constexpr int pagesFor(int strings)
{
    return strings < kFirstPageStrings ? 1 : 2 + (strings - kFirstPageStrings) / kLaterPageStrings;
}

}
