#pragma once

#include <array>
#include <string_view>

namespace game {

// Every name the game passes to PlaySound; the sound table must have each.
inline constexpr std::array<std::string_view, 10> kGameSoundNames {
    "In", "Out", "InBoutton", "OutBoutton", "OpenDocument", "CloseDocument", "NextCase", "finish", "Win", "Loose"};

}
