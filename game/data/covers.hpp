#pragma once

#include "game/data/json_reader.hpp"

#include <filesystem>
#include <string>

namespace game {

// What the closed folder's label says of the applicant's intended stay
// (data/covers.json): the one thing about an entry that no document shows
// when the traveller needs no visa.
struct CoverTexts {
    std::string shortStay;
    std::string longStay;
};

LoadResult<CoverTexts> loadCoverTexts(const std::filesystem::path& assetsDir);

}
