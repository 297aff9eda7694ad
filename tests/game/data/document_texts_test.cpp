/*
 * Checks the loading of the words shown on documents from a JSON file. Each test writes its own
 * documents.json into a temporary data folder and loads it from there. Good input is then looked
 * up by view and label, and broken input is judged by the full error message.
 */
#include "game/data/document_texts.hpp"

#include "tests/support/harness.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace game;

namespace {

LoadResult<DocumentTexts> loadFrom(const engine::testing::TempDataDir& dir, const std::string& json)
{
    std::filesystem::create_directories(dir.path() / "data");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load below reads it.
    std::ofstream(dir.path() / "data" / "documents.json") << json;
    return loadDocumentTexts(dir.path());
}

}

TEST(DocumentTexts, ReadsEachViewsWordsByLabel)
{
    engine::testing::TempDataDir dir;
    auto texts = loadFrom(dir, R"({"documents": {"TaxStamp": {"closed": {"title": "Timbre fiscal", "amount": "500"},
        "opened": {"title": "Timbre fiscal"}}}})");
    ASSERT_TRUE(texts.ok()) << texts.error().message();
    // The key joins the document's name and the view with a dot. A view that the file lacks gives
    // an empty set of words, not an error.
    EXPECT_EQ(texts.value().of("TaxStamp.closed").at("amount"), "500");
    EXPECT_EQ(texts.value().of("TaxStamp.opened").size(), 1u);
    EXPECT_TRUE(texts.value().of("Forms.opened").empty());
}

TEST(DocumentTexts, ABrokenFileNamesThePlace)
{
    // The messages are compared whole, so each must give the file name, the path down to the
    // faulty field and the reason.
    const std::pair<const char*, const char*> cases[] {
        {R"({"documents": {"CV": {"closed": {"title": 3}, "opened": {}}}})",
            "documents.json: /documents/CV/closed/title: expected a string, got 3"},
        {R"({"documents": {"CV": {"closed": {"title": ""}, "opened": {}}}})",
            "documents.json: /documents/CV/closed/title: expected a non-empty string"},
        {R"({"documents": {"CV": {"closed": {}, "half": {}, "opened": {}}}})",
            "documents.json: /documents/CV/half: unexpected field"},
        {R"({"documents": {"CV": {"opened": {}}}})", "documents.json: /documents/CV: expected the field closed"},
    };
    for (auto [json, message] : cases) {
        engine::testing::TempDataDir dir;
        auto texts = loadFrom(dir, json);
        ASSERT_FALSE(texts.ok()) << json;
        EXPECT_EQ(texts.error().message(), message);
    }
}
