/*
 * Reads a JSON file whole and hands out nodes that check a value's shape when it is asked for.
 * JsonDocument owns the parsed tree; a JsonNode holds a bare pointer into it plus its own copies
 * of the file name and path, so the document must outlive its nodes. Child nodes extend the
 * parent's path, and a failed check goes through fail, which throws that path in a LoadFailure.
 */
#include "game/data/json_reader.hpp"

#include "engine/services/files.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace game {

namespace {

// RFC 6901: '~' and '/' inside a member name are escaped.
std::string escapePointerToken(std::string_view key)
{
    // One pass over the original characters keeps the added '~' from being escaped again: "a/b~c"
    // becomes "a~1b~0c".
    std::string token;
    for (char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

// 0.5, 1080, 1e+30: for messages.
std::string shortNumber(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string typeName(const nlohmann::json& value)
{
    if (value.is_string())
        return "a string";
    if (value.is_number())
        return "a number";
    if (value.is_boolean())
        return "a boolean";
    if (value.is_null())
        return "null";
    if (value.is_array())
        return "an array";
    return "an object";
}

}

// Scans raw bytes without recursion, so it can run before the parser. It does not match bracket
// kinds or check syntax; the parse does that.
std::optional<std::string> nestingBeyond(std::span<const std::uint8_t> text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = static_cast<char>(text[i]);
        if (inString) {
            // Skips the escaped byte, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[[" stops at the third bracket and returns "at byte 2".
            if (++depth > maxDepth)
                return "at byte " + std::to_string(i);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

std::string LoadError::message() const
{
    return file + ": " + (pointer.empty() ? "" : pointer + ": ") + expected;
}

// m_error is declared before m_what, so message() reads the stored error, not the moved-from
// argument. The text is kept because what() returns a pointer into it.
LoadFailure::LoadFailure(LoadError error)
    : m_error(std::move(error))
    , m_what(m_error.message())
{
}

// Stores the address of the value, not a copy.
JsonNode::JsonNode(const nlohmann::json& value, std::string file, std::string pointer)
    : m_value(&value)
    , m_file(std::move(file))
    , m_pointer(std::move(pointer))
{
}

void JsonNode::fail(const std::string& expected) const
{
    throw LoadFailure({m_file, m_pointer, expected});
}

const nlohmann::json& JsonNode::checkedObject() const
{
    if (!m_value->is_object())
        fail("expected an object" + describeValue());
    return *m_value;
}

JsonNode JsonNode::at(std::string_view key) const
{
    std::optional<JsonNode> member = find(key);
    if (!member)
        fail("expected the field " + std::string(key));
    return *member;
}

// A member holding null counts as found; isNull tells it from an absent one. Throws if this node
// is not an object.
std::optional<JsonNode> JsonNode::find(std::string_view key) const
{
    const nlohmann::json& object = checkedObject();
    auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    return JsonNode(*found, m_file, m_pointer + "/" + escapePointerToken(key));
}

std::vector<JsonNode> JsonNode::elements() const
{
    // Checked first because indexing a non-array would throw the JSON library's own exception,
    // which loaders catching LoadFailure would not handle.
    if (!m_value->is_array())
        fail("expected an array" + describeValue());
    std::vector<JsonNode> nodes;
    for (std::size_t i = 0; i < m_value->size(); ++i)
        nodes.emplace_back((*m_value)[i], m_file, m_pointer + "/" + std::to_string(i));
    return nodes;
}

std::vector<JsonNode> JsonNode::elementsAtLeast(std::size_t count, const std::string& what) const
{
    std::vector<JsonNode> items = elements();
    if (items.size() < count)
        fail("expected at least " + std::to_string(count) + " " + what + ", got " + std::to_string(items.size()));
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::members() const
{
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& [key, value] : checkedObject().items())
        members.emplace_back(key, JsonNode(value, m_file, m_pointer + "/" + escapePointerToken(key)));
    return members;
}

// Stops at the first unlisted member and reports that member's path, not the object's. Listed
// fields may be absent; at() is what requires them.
void JsonNode::onlyFields(const std::vector<std::string_view>& names) const
{
    for (const auto& [key, value] : checkedObject().items()) {
        bool known = false;
        for (std::string_view name : names)
            known = known || name == key;
        if (!known)
            JsonNode(value, m_file, m_pointer + "/" + escapePointerToken(key)).fail("unexpected field");
    }
}

std::string JsonNode::string() const
{
    if (!isString())
        fail("expected a string" + describeValue());
    return m_value->get<std::string>();
}

// Only the empty string is refused: one made of spaces passes.
std::string JsonNode::name() const
{
    std::string text = string();
    if (text.empty())
        fail("expected a non-empty string");
    return text;
}

double JsonNode::number() const
{
    if (!m_value->is_number() || !std::isfinite(m_value->get<double>()))
        fail("expected a number" + describeValue());
    // Integers are converted too; beyond 2^53 they may be rounded.
    return m_value->get<double>();
}

// Both bounds are accepted, unlike positiveUpTo, which excludes its lower end, zero.
double JsonNode::numberWithin(double low, double high) const
{
    const double value = number();
    if (value < low || value > high)
        fail("expected a number from " + shortNumber(low) + " to " + shortNumber(high) + describeValue());
    return value;
}

double JsonNode::positiveUpTo(double high) const
{
    const double value = number();
    if (value <= 0 || value > high)
        fail("expected a number above 0 and at most " + shortNumber(high) + describeValue());
    return value;
}

std::array<float, 3> JsonNode::colour() const
{
    // A value of another type becomes an empty string, so it fails the format test below with the
    // same message.
    const std::string text = isString() ? string() : std::string {};
    // The length test comes first, so text[0] and begin() + 1 exist. The lambda takes unsigned
    // char because isxdigit is undefined for negative values.
    const bool wellFormed = text.size() == 7 && text[0] == '#'
        && std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!wellFormed)
        fail("expected a colour \"#rrggbb\"" + describeValue());
    // Six hex digits are certain here, so stoul cannot throw. "#ff8000" gives 1, 128/255 (about
    // 0.502) and 0.
    const unsigned long value = std::stoul(text.substr(1), nullptr, 16);
    return {((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f};
}

// Returns the name as written, without the suffix that matched, so callers must add one to open
// the file. With no suffixes listed it fails.
std::string JsonNode::fileIn(const std::filesystem::path& folder, std::string_view folderName,
    const std::vector<std::string_view>& suffixes) const
{
    const std::string fileName = name();
    for (std::string_view suffix : suffixes) {
        if (engine::Files::isFileWithin(folder, fileName + std::string(suffix)))
            return fileName;
    }
    fail("expected the name of a file inside " + std::string(folderName) + "/, found none for " + text());
}

bool JsonNode::isNull() const
{
    return m_value->is_null();
}

bool JsonNode::isString() const
{
    return m_value->is_string();
}

// Containers are named by type instead of being dumped whole. Strings keep their JSON quotes, and
// the limit counts bytes.
std::string JsonNode::text() const
{
    constexpr std::size_t kShown = 40;
    if (m_value->is_object() || m_value->is_array())
        return typeName(*m_value);
    std::string text = m_value->dump();
    return text.size() > kShown ? text.substr(0, kShown) + "..." : text;
}

std::string JsonNode::describeValue() const
{
    return ", got " + text();
}

// Reading, depth check and parse run in this order, since the parser must not meet text nested too
// deep. Each failure carries an empty pointer, as it concerns the whole file.
JsonDocument::JsonDocument(const std::filesystem::path& dir, std::string fileName)
    : m_fileName(std::move(fileName))
{
    const engine::FileContent content = engine::Files::readRegular(dir / m_fileName, engine::Files::kMaxDataFileBytes);
    if (!content.ok())
        throw LoadFailure({m_fileName, "", "cannot be read from " + dir.string() + ": " + content.failure});
    if (std::optional<std::string> tooDeep = nestingBeyond(content.bytes, kMaxJsonDepth))
        throw LoadFailure({m_fileName, "", "expected JSON nested at most " + std::to_string(kMaxJsonDepth) + " deep: " + *tooDeep});
    try {
        // Library exceptions become LoadFailure here, so loaders need to catch just one type.
        m_json = std::make_unique<nlohmann::json>(nlohmann::json::parse(content.bytes));
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number such as 1e400 that no double holds is refused too.
        throw LoadFailure({m_fileName, "", "expected JSON: " + std::string(error.what())});
    }
}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
JsonDocument::~JsonDocument() = default;

// The empty pointer stands for the whole document; child paths grow from it, such as "/documents".
JsonNode JsonDocument::root() const
{
    return JsonNode(*m_json, m_fileName, "");
}

}
