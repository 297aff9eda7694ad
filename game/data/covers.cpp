/*
 * Reads both labels from data/covers.json; a missing, empty or unknown field throws LoadFailure,
 * which is caught here and returned as the error.
 */
#include "game/data/covers.hpp"

namespace game {

LoadResult<CoverTexts> loadCoverTexts(const std::filesystem::path& assetsDir)
{
    try {
        JsonDocument document(assetsDir / "data", "covers.json");
        JsonNode root = document.root();
        root.onlyFields({"shortStay", "longStay"});
        return CoverTexts {root.at("shortStay").name(), root.at("longStay").name()};
    } catch (const LoadFailure& failure) {
        return failure.error();
    }
}

}
