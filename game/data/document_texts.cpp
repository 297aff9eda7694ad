/*
 * Flattens the nested documents file into one map keyed by document name, dot and view, and looks
 * views up by that key.
 */
#include "game/data/document_texts.hpp"

namespace game {

const std::map<std::string, std::string>& DocumentTexts::of(const std::string& view) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::map<std::string, std::string> kNone;
    auto it = views.find(view);
    return it == views.end() ? kNone : it->second;
}

LoadResult<DocumentTexts> loadDocumentTexts(const std::filesystem::path& assetsDir)
{
    try {
        JsonDocument document(assetsDir / "data", "documents.json");
        JsonNode root = document.root();
        root.onlyFields({"documents"});
        DocumentTexts texts;
        for (const auto& [name, views] : root.at("documents").members()) {
            views.onlyFields({"closed", "opened"});
            for (const char* view : {"closed", "opened"}) {
                // Creates the entry even when the view lists no labels. Both views are required:
                // at() throws if one is absent.
                auto& labels = texts.views[name + "." + view];
                for (const auto& [key, text] : views.at(view).members())
                    labels[key] = text.name();
            }
        }
        return texts;
    } catch (const LoadFailure& failure) {
        return failure.error();
    }
}

}
