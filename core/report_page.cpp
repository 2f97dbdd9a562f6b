/*
 * Measures and cuts text for the report without drawing it; widths come from the TextWidth
 * function the caller passes in, so a cut is right only for the face that function measures.
 * Cutting and counting go by UTF-8 bytes and take each byte that is not a continuation byte as the
 * start of a letter, which keeps multi-byte letters whole.
 */
#include "report_page.h"

#include <string>
#include <vector>

namespace termiva {

TextLook textLook(TextStyle style)
{
    switch (style) {
    case TextStyle::Title:
        return {16, true};
    case TextStyle::Caption:
        return {12, true};
    case TextStyle::Heading:
        return {10.5, true};
    case TextStyle::Body:
        return {9, false};
    case TextStyle::Strong:
        return {9, true};
    case TextStyle::Small:
        return {7.5, false};
    case TextStyle::SmallStrong:
        return {7.5, true};
    }
    return {};
}

TextSpan textSpan(const PageText& text, const TextWidth& width)
{
    const double w = width(text.text, text.style);
    switch (text.align) {
    case TextAlign::Left:
        return {text.at.x, text.at.x + w};
    case TextAlign::Centre:
        return {text.at.x - w / 2, text.at.x + w / 2};
    case TextAlign::Right:
        return {text.at.x - w, text.at.x};
    }
    return {};
}

// y grows downwards, so the top is the baseline minus three quarters of the size: Body at 9 points
// on y = 100 covers 93.25 to 102.25.
PageBox textBox(const PageText& text, const TextWidth& width)
{
    const TextSpan span = textSpan(text, width);
    const double size = textLook(text.style).size;
    return {span.left, text.at.y - 0.75 * size, span.right, text.at.y + 0.25 * size};
}

std::string elideText(const std::string& text, double room, TextStyle style, const TextWidth& width, bool keepEnd)
{
    if (width(text, style) <= room)
        return text;
    static const std::string ellipsis = "…";
    // Cut between whole UTF-8 letters, never inside one: the places to cut,
    // counted as letters kept.
    auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!isContinuation(text[i]))
            starts.push_back(i);
    // Of "abcdef", two letters kept give "ab…" or, with keepEnd, "…ef". The tests for none and for
    // all kept stop the index from running past starts.
    const auto candidate = [&](std::size_t kept) {
        if (keepEnd)
            return ellipsis + text.substr(kept == 0 ? text.size() : starts[starts.size() - kept]);
        return text.substr(0, kept == starts.size() ? text.size() : starts[kept]) + ellipsis;
    };
    // The most letters that fit with the ellipsis; fewer letters are never wider.
    std::size_t fits = 0;
    std::size_t tooMany = starts.size();
    // fits letters are taken to fit and tooMany not to, until the two are neighbours. With ten
    // letters and room for four, 5 fails, then 2, 3 and 4 pass.
    while (tooMany - fits > 1) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        if (width(candidate(middle), style) <= room)
            fits = middle;
        else
            tooMany = middle;
    }
    // Where no letter fits, the ellipsis stands alone, even if it is wider than the room.
    return fits == 0 ? ellipsis : candidate(fits);
}

std::vector<std::string> wrapText(const std::string& text, double room, TextStyle style, const TextWidth& width)
{
    std::vector<std::string> lines;
    auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::size_t start = 0;
    while (start < text.size()) {
        // The longest run of whole letters from `start` that fits, then back
        // to the last space within it, if there is one.
        std::size_t end = start;
        std::size_t lastBreak = std::string::npos;
        while (end < text.size()) {
            std::size_t next = end + 1;
            while (next < text.size() && isContinuation(text[next]))
                ++next;
            // The first letter of a line is taken unmeasured, so even a room narrower than one
            // letter moves on and the outer loop ends.
            if (next - start > 0 && end > start && width(text.substr(start, next - start), style) > room)
                break;
            if (text[end] == ' ')
                lastBreak = next;
            end = next;
        }
        // With room for seven equal letters, "aa bb cc" stops inside "cc" and goes back to give
        // "aa bb" and "cc". The last line skips this, since nothing remains to be carried over.
        if (end < text.size() && lastBreak != std::string::npos && lastBreak > start)
            end = lastBreak;
        std::string line = text.substr(start, end - start);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end;
        while (start < text.size() && text[start] == ' ')
            ++start;
    }
    return lines;
}

std::size_t letterCount(std::string_view text)
{
    std::size_t letters = 0;
    for (const char c : text)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return letters;
}

}  // namespace termiva
