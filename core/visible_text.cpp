/*
 * Makes raw text fit to show in a message: invalid bytes and acting characters become hex escapes,
 * the rest passes through, and long text is cut.
 */
#include "visible_text.h"

#include "typed_text.h"

#include <cstdint>

namespace termiva {
namespace {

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
        // Through unsigned char, since a negative char would index before the digits.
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
        // Tested only while text remains, so a text of exactly maxCharacters gets no ellipsis. An
        // escape counts as one character, however wide it prints.
        if (characters == maxCharacters)
            return out + "…";
        char32_t codePoint = 0;
        const std::size_t length = utf8SequenceAt(raw, codePoint);
        // A typed backslash is doubled so that it cannot be mistaken for an escape.
        if (length == 0)
            appendEscaped(out, raw.substr(0, 1));
        else if (acts(codePoint))
            appendEscaped(out, raw.substr(0, length));
        else if (codePoint == '\\')
            out += "\\\\";
        else
            out += raw.substr(0, length);
        // An invalid byte is skipped alone, so decoding resumes at the next one and the loop
        // always advances.
        raw.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return out;
}

std::string quoted(std::string_view raw, std::size_t maxCharacters)
{
    return "„" + visibleText(raw, maxCharacters) + "“";
}

}  // namespace termiva
