#pragma once

#include "game/data/json_reader.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace game {

// The words printed on the paper documents (data/documents.json): for each
// view, "Forms.opened" and the like, the text of each label the art places.
struct DocumentTexts {
    std::map<std::string, std::map<std::string, std::string>> views;

    // The view's texts; empty for a view that has none.
    const std::map<std::string, std::string>& of(const std::string& view) const;
};

LoadResult<DocumentTexts> loadDocumentTexts(const std::filesystem::path& assetsDir);

}
