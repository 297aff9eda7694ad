/*
 * Breaks text into lines greedily: breakLines() cuts at newlines, wrapParagraph() puts as many
 * words on a line as fit, and breakWord() splits a word too wide for a line. Widths come from
 * measuring the whole candidate line again, not from adding up words. Each piece between newlines
 * yields at least one line, so an empty text gives one empty line.
 */
#include "engine/backend/sdl/text_layout.hpp"

namespace engine {

namespace {

// Steps over UTF-8 continuation bytes (10xxxxxx), so a character is never cut in two: from the
// start of C3 A9 it goes to 2.
std::size_t nextCharacter(std::string_view text, std::size_t at)
{
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

// Breaks a word too long for a line between characters; the last piece stays open.
void breakWord(std::string_view word, int maxWidth, const MeasureText& measure,
    std::vector<std::string>& lines, std::string& line)
{
    std::size_t start = 0;
    while (start < word.size()) {
        // The first character is taken unmeasured, so the loop advances even when maxWidth is
        // narrower than one character. At 10 pixels a character and maxWidth 25, "abcde" gives
        // "ab" and "cd" and leaves "e" open.
        std::size_t end = nextCharacter(word, start);
        for (std::size_t next = end; next < word.size(); next = nextCharacter(word, next)) {
            std::size_t after = nextCharacter(word, next);
            if (measure(word.substr(start, after - start)) > maxWidth)
                break;
            end = after;
        }
        if (end >= word.size()) {
            line.assign(word.substr(start));
            return;
        }
        lines.emplace_back(word.substr(start, end - start));
        start = end;
    }
}

void wrapParagraph(std::string_view paragraph, int maxWidth, const MeasureText& measure,
    std::vector<std::string>& lines)
{
    std::string line;
    std::size_t start = 0;
    // With <= a trailing space still yields a last empty word, which keeps the space on the line.
    while (start <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', start);
        std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        std::string_view word = paragraph.substr(start, end - start);
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (measure(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            if (!line.empty())
                lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is emptied before being used
            // again.
            line.clear();
            if (measure(word) <= maxWidth)
                line.assign(word);
            else
                breakWord(word, maxWidth, measure, lines, line);
        }
        start = end + 1;
    }
    // Pushed even when empty, so a blank paragraph keeps its row.
    lines.push_back(std::move(line));
}

}

std::vector<std::string> breakLines(std::string_view text, int maxWidth, bool wrap, const MeasureText& measure)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <= a text ending in a newline gets a final empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        std::size_t newline = text.find('\n', start);
        std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view paragraph = text.substr(start, end - start);
        if (wrap)
            wrapParagraph(paragraph, maxWidth, measure, lines);
        else
            lines.emplace_back(paragraph);
        start = end + 1;
    }
    return lines;
}

}
