/*
 * Checks how a JsonNode names the place of a value and how a wrong read is reported. Members get
 * their pointer from their parent's, and failureOf() turns the thrown LoadFailure into a LoadError
 * whose message can be compared.
 */
#include "game/data/json_reader.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace game {
namespace {

// A read that throws nothing is recorded as a test failure, and the empty error returned then also
// fails the message check of the caller.
LoadError failureOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const LoadFailure& failure) {
        return failure.error();
    }
    ADD_FAILURE() << "no LoadFailure";
    return {};
}

TEST(JsonReader, MembersCarryTheirEscapedPlace)
{
    const nlohmann::json document = {{"rects", {{"b/c", 2}, {"a~", "x"}}}};
    JsonNode root(document, "layout.json", "");
    std::vector<std::pair<std::string, JsonNode>> members = root.at("rects").members();
    ASSERT_EQ(members.size(), 2u);
    // nlohmann::json sorts object keys, so "a~" comes first although it is written second.
    EXPECT_EQ(members[0].first, "a~");
    EXPECT_EQ(members[0].second.pointer(), "/rects/a~0");
    EXPECT_EQ(members[1].first, "b/c");
    EXPECT_EQ(members[1].second.pointer(), "/rects/b~1c");
    EXPECT_EQ(members[1].second.number(), 2);
    EXPECT_EQ(failureOf([&] { members[0].second.number(); }).message(),
        "layout.json: /rects/a~0: expected a number, got \"x\"");
    EXPECT_EQ(failureOf([&] { root.at("rects").at("b/c").members(); }).message(),
        "layout.json: /rects/b~1c: expected an object, got 2");
}

TEST(JsonReader, LongValuesAreShortenedInMessages)
{
    // The shortened value keeps 40 characters, the opening quote and 39 letters, and then "..."
    // without a closing quote.
    const nlohmann::json document = std::string(100, 'a');
    JsonNode root(document, "f.json", "");
    EXPECT_EQ(failureOf([&] { root.number(); }).message(),
        "f.json: expected a number, got \"" + std::string(39, 'a') + "...");
}

}
}
