/*
 * Sends each log line to one process-wide sink, or to stderr when none is set. A capture swaps in
 * its own sink and puts the former one back, so nested captures must end in reverse order.
 */
#include "engine/services/log.hpp"

#include <algorithm>
#include <utility>
#include <cstdio>

namespace engine {

namespace {

Log::Sink& sink()
{
    static Log::Sink s_sink;
    return s_sink;
}

}

void Log::line(std::string_view text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    // The precision bounds the output, as a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

Log::Sink Log::setSink(Sink newSink)
{
    return std::exchange(sink(), std::move(newSink));
}

LogCapture::LogCapture()
    : m_previous(Log::setSink([this](std::string_view text) { m_lines.emplace_back(text); }))
{
}

LogCapture::~LogCapture()
{
    Log::setSink(std::move(m_previous));
}

// Matches a whole line, not a part of one.
bool LogCapture::contains(std::string_view text) const
{
    return std::find(m_lines.begin(), m_lines.end(), text) != m_lines.end();
}

}
