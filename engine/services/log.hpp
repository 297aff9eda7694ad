#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: short English lines, to stderr unless a sink is installed.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void line(std::string_view text);
    // Returns the previous sink so that a scoped capture can restore it.
    static Sink setSink(Sink sink);
};

// Collects every log line written while it lives; tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(std::string_view text) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    Log::Sink m_previous;
};

}
