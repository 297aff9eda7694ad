#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// Deeper than any data file or save record needs: reading and walking a
// document recursively must not exhaust the stack on a hostile file.
inline constexpr int kMaxJsonDepth = 64;

// Where a JSON text opens more than `maxDepth` nested arrays and objects
// ("at byte 1234"), or nothing; brackets inside strings do not count.
std::optional<std::string> nestingBeyond(std::span<const std::uint8_t> text, int maxDepth);

// Why a data file cannot be used: the file, the place in it as a JSON
// pointer ("" for the whole document) and what was expected there.
struct LoadError {
    std::string file;
    std::string pointer;
    std::string expected;

    // "levels.json: /folders/0/2/_situation: expected one of ..."
    std::string message() const;
};

// The value of a load, or why it failed; never a half-built value.
template<class T>
class LoadResult {
public:
    LoadResult(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    LoadResult(LoadError error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() &
    {
        assert(ok() && "reading the value of a failed load");
        return std::get<0>(m_state);
    }
    T&& value() &&
    {
        assert(ok() && "reading the value of a failed load");
        return std::get<0>(std::move(m_state));
    }
    const LoadError& error() const
    {
        assert(!ok() && "reading the error of a successful load");
        return std::get<1>(m_state);
    }

private:
    std::variant<T, LoadError> m_state;
};

// Thrown while reading and caught where the load returns its LoadResult,
// so that checks deep in a document stay one line each.
class LoadFailure : public std::exception {
public:
    explicit LoadFailure(LoadError error);
    const LoadError& error() const { return m_error; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    LoadError m_error;
    std::string m_what;
};

// A place in a parsed document: every accessor checks the shape it asks for
// and throws LoadFailure naming the file and this place otherwise.
class JsonNode {
public:
    JsonNode(const nlohmann::json& value, std::string file, std::string pointer);

    const std::string& file() const { return m_file; }
    const std::string& pointer() const { return m_pointer; }

    [[noreturn]] void fail(const std::string& expected) const;

    // A required member of an object.
    JsonNode at(std::string_view key) const;
    // An optional member of an object.
    std::optional<JsonNode> find(std::string_view key) const;
    // The elements of an array, each with its place.
    std::vector<JsonNode> elements() const;
    // An array of at least `count` elements: `what` names them in the message.
    std::vector<JsonNode> elementsAtLeast(std::size_t count, const std::string& what) const;
    // The members of an object with their names, in name order.
    std::vector<std::pair<std::string, JsonNode>> members() const;
    // Refuses an object member whose name is not listed (a misspelt field
    // would otherwise be silently left at its default).
    void onlyFields(const std::vector<std::string_view>& names) const;

    std::string string() const;
    // A string that is not empty.
    std::string name() const;
    // A finite number.
    double number() const;
    double numberWithin(double low, double high) const;
    // A number above zero and at most `high`.
    double positiveUpTo(double high) const;
    // A colour written "#rrggbb", as red, green and blue from 0 to 1.
    std::array<float, 3> colour() const;
    // The name of a file inside `folder` (written `folderName` in messages):
    // the name followed by the first of `suffixes` that gives a regular file
    // there. A name that would reach outside the folder (an absolute path,
    // "..", a symbolic link out) names nothing.
    std::string fileIn(const std::filesystem::path& folder, std::string_view folderName,
        const std::vector<std::string_view>& suffixes) const;
    bool isNull() const;
    // The value as compact JSON, shortened when long: for error messages.
    std::string text() const;

    // The value whose name the node holds, looked up in `names`.
    template<class E>
    E enumeration(const std::vector<std::pair<std::string_view, E>>& names) const
    {
        std::string text = isString() ? string() : std::string {};
        for (const auto& [name, value] : names) {
            if (name == text)
                return value;
        }
        std::string list;
        for (const auto& entry : names)
            list += (list.empty() ? "" : ", ") + std::string(entry.first);
        fail("expected one of " + list + describeValue());
    }

private:
    bool isString() const;
    // ", got <the value>" for error messages.
    std::string describeValue() const;
    const nlohmann::json& checkedObject() const;

    const nlohmann::json* m_value;
    std::string m_file;
    std::string m_pointer;
};

// A parsed data file that keeps its document alive for its nodes.
class JsonDocument {
public:
    // Throws LoadFailure when the file is missing or is not JSON.
    JsonDocument(const std::filesystem::path& dir, std::string fileName);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    JsonNode root() const;

private:
    std::string m_fileName;
    std::unique_ptr<nlohmann::json> m_json;
};

}
