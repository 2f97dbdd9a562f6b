#include "core/visible_text.h"

#include <cstdint>

namespace termiva {
namespace {

// The length of the UTF-8 sequence at the start of `text` and its code
// point; 0 when the bytes there are not UTF-8 (overlong forms, surrogates
// and values beyond U+10FFFF included).
std::size_t sequenceAt(std::string_view text, char32_t& codePoint)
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
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// Characters that change what a terminal shows rather than show themselves.
bool acts(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || (c >= 0x200E && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendEscaped(std::string& out, std::string_view bytes)
{
    constexpr char digits[] = "0123456789abcdef";
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += "\\x";
        out += digits[value >> 4];
        out += digits[value & 0x0F];
    }
}

}  // namespace

std::string visibleText(std::string_view raw, std::size_t maxCharacters)
{
    std::string out;
    std::size_t characters = 0;
    while (!raw.empty()) {
        if (characters == maxCharacters)
            return out + "…";
        char32_t codePoint = 0;
        const std::size_t length = sequenceAt(raw, codePoint);
        if (length == 0)
            appendEscaped(out, raw.substr(0, 1));
        else if (acts(codePoint))
            appendEscaped(out, raw.substr(0, length));
        else if (codePoint == '\\')
            out += "\\\\";
        else
            out += raw.substr(0, length);
        raw.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return out;
}

}  // namespace termiva
