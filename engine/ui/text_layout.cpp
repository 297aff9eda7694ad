/*
 * Breaks UTF-8 text into lines by measured width, then picks the pixel size at which those lines
 * fit a box. fitText tries sizes through layOut, which opens a face, breaks the text with that
 * face's measure and marks the result cut when something is lost. A new size moves the line
 * breaks, so each trial starts again from the whole text and carries nothing over from the one
 * before.
 */
#include "engine/ui/text_layout.hpp"

#include <algorithm>

namespace engine {

namespace {

// Steps past one character by skipping continuation bytes (10xxxxxx): in "é", bytes C3 A9, offset
// 0 gives 2. `at` must lie inside the text.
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
        // The first character is taken unmeasured, so a piece is never empty and the loop ends
        // even when one character is wider than the line. At 10 pixels a character and maxWidth
        // 25, "abcde" gives lines "ab" and "cd" and leaves "e" open.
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
    while (start <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', start);
        std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        std::string_view word = paragraph.substr(start, end - start);
        // An empty line takes the word without a space, so spaces at the start of a line vanish
        // while repeated ones inside it stay.
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (measure(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            if (!line.empty())
                lines.push_back(std::move(line));
            // A moved-from string has an unspecified value; clearing makes it empty again.
            line.clear();
            if (measure(word) <= maxWidth)
                line.assign(word);
            else
                breakWord(word, maxWidth, measure, lines, line);
        }
        start = end + 1;
    }
    // Pushed even when empty, so an empty paragraph still takes up a line.
    lines.push_back(std::move(line));
}

}

std::vector<std::string> breakLines(std::string_view text, int maxWidth, bool wrap, const MeasureText& measure)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // `<=` allows one more pass at the very end: "a\n" gives "a" and "", and an empty text gives
    // one empty line.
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

namespace {

// Whether every word of the text fits a line: otherwise wrapping breaks it.
bool wordsFit(std::string_view text, int width, const MeasureText& measure)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start && measure(text.substr(start, end - start)) > width)
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<TextFit> layOut(const TextBox& box, int pixelSize, const FaceAt& faceAt)
{
    std::optional<FontFace> face = faceAt(pixelSize);
    if (!face)
        return std::nullopt;
    TextFit fit {pixelSize, breakLines(box.text, box.width, box.wrap, face->measure), face->lineSkip * box.lineSpacing,
        face->height};
    // The pieces of a broken word each fit the width, so the line check below would miss the
    // break.
    fit.cut = box.wrap && !wordsFit(box.text, box.width, face->measure);
    for (const std::string& line : fit.lines)
        fit.cut = fit.cut || face->measure(line) > box.width;
    if (!box.overflow) {
        std::size_t fitting = 0;
        // Line n ends at n * step + lineHeight: with step 20, height 18 and a box 58 high, the
        // third ends at 58 and stays, a fourth at 78 goes. The half pixel absorbs fractional
        // steps.
        while (fitting < fit.lines.size() && fitting * fit.step + fit.lineHeight <= box.height + 0.5f)
            ++fitting;
        fit.cut = fit.cut || fitting < fit.lines.size();
        fit.lines.resize(fitting);
    }
    // Measured after the drop, so hidden lines do not widen the block.
    for (const std::string& line : fit.lines)
        fit.widest = std::max(fit.widest, face->measure(line));
    return fit;
}

}

std::optional<TextFit> fitText(const TextBox& box, const FaceAt& faceAt)
{
    std::optional<TextFit> largest = layOut(box, box.pixelSize, faceAt);
    if (!largest || !largest->cut || box.minPixelSize <= 0 || box.minPixelSize >= box.pixelSize)
        return largest;
    // Sizes that fit form a run from the smallest up: search it for its top.
    int low = std::max(1, box.minPixelSize), high = box.pixelSize - 1;
    // With sizes 10 to 19 left and 16 the largest that fits, the search tries 14, 17, 15, 16 and
    // keeps 16.
    std::optional<TextFit> best;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        std::optional<TextFit> fit = layOut(box, middle, faceAt);
        // A face that cannot be opened ends the search, even if a smaller size already fitted.
        if (!fit)
            return fit;
        if (fit->cut) {
            high = middle - 1;
        } else {
            best = std::move(fit);
            low = middle + 1;
        }
    }
    // Cut trials were not kept, so the smallest size is laid out again here.
    return best ? best : layOut(box, std::max(1, box.minPixelSize), faceAt);
}

}
