/*
 * Cuts typed or file text into lines, fields and UTF-8 characters, and tests fixed-point values
 * for whole and half steps. The text functions return views into the caller's buffer and copy
 * nothing, so that buffer must outlive the results.
 */
#include "typed_text.h"

namespace termiva {

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view trimBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

std::string_view takeLine(std::string_view& text)
{
    // With no line end left, the whole rest is the line and the text becomes empty; a caller has
    // to test for empty text itself, since a blank line also returns an empty view.
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    // CR LF counts as one end, otherwise each such line would be followed by an empty one.
    if (end != std::string_view::npos && text[end] == '\r' && next < text.size() && text[next] == '\n')
        ++next;
    text.remove_prefix(next);
    return line;
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t semicolon = line.find(';');
        // Empty fields are kept: "8;;" gives three, and an empty line gives one.
        fields.push_back(trimBlanks(line.substr(0, semicolon)));
        if (semicolon == std::string_view::npos)
            return fields;
        line.remove_prefix(semicolon + 1);
    }
}

bool isWhole(Fixed4 value)
{
    return value.raw() % Fixed4::scale == 0;
}

bool isHalfHour(Fixed4 value)
{
    // With 5000 raw units to the half, 7,5 (75000) passes and 7,25 (72500) leaves 2500.
    return value.raw() % (Fixed4::scale / 2) == 0;
}

std::size_t utf8SequenceAt(std::string_view text, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        // The smallest value that needs this length; anything lower is an overlong form.
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below 0x80, so it is refused here. On refusal codePoint may already hold
    // a partial value.
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace termiva
