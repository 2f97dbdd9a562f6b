/*
 * Builds indented JSON text piece by piece in m_out. m_empty is a stack with one flag for each
 * open object or array, true until its first member is written; m_afterKey says that a key awaits
 * its value. Values, keys and opening brackets all pass through beforeValue, which uses this state
 * to place commas and line breaks. Callers must pair each begin with its end and follow each key
 * with one value, as nothing here checks it.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>

namespace termiva::cli {
namespace {

// to_chars ignores the locale, so the decimal sign is a point as JSON demands. The longest double
// or 64-bit integer takes well under 64 characters, so the result needs no error check.
template <typename Number> std::string shortest(Number number)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

// The length of the well-formed UTF-8 sequence at text[at], 0 when there is
// none: a stray continuation byte, an overlong form, a surrogate, a value
// beyond U+10FFFF or a sequence cut short.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range does the finer sorting: after E0 it starts at A0 to shut out
        // overlong forms, and after ED it ends at 9F to shut out the surrogates from U+D800.
        secondMin = lead == 0xE0 ? 0xA0 : 0x80;
        secondMax = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (byte < (k == 1 ? secondMin : 0x80) || byte > (k == 1 ? secondMax : 0xBF))
            return 0;
    }
    return length;
}

}  // namespace

void JsonWriter::beforeValue()
{
    // The key has already placed the comma and the indent, so its value follows on the same line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_empty.empty())
        return;
    if (!m_empty.back())
        m_out += ',';
    m_empty.back() = false;
    m_out += '\n';
    m_out.append(2 * m_empty.size(), ' ');
}

void JsonWriter::open(char bracket)
{
    // Must come before the push: the comma belongs to the enclosing container, not to the one
    // being opened.
    beforeValue();
    m_out += bracket;
    m_empty.push_back(true);
}

void JsonWriter::close(char bracket)
{
    // Needs an open container. An empty one closes on the same line, as [] or {}; otherwise the
    // bracket gets a line at the parent's indent.
    const bool wasEmpty = m_empty.back();
    m_empty.pop_back();
    if (!wasEmpty) {
        m_out += '\n';
        m_out.append(2 * m_empty.size(), ' ');
    }
    m_out += bracket;
}

void JsonWriter::beginObject()
{
    open('{');
}
void JsonWriter::endObject()
{
    close('}');
}
void JsonWriter::beginArray()
{
    open('[');
}
void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(std::string_view name)
{
    beforeValue();
    appendString(name);
    m_out += ": ";
    m_afterKey = true;
}

void JsonWriter::value(std::string_view text)
{
    beforeValue();
    appendString(text);
}

void JsonWriter::value(double number)
{
    // JSON has no NaN or infinity. null() calls beforeValue itself, so this must return before the
    // call below or the separator would be placed twice.
    if (!std::isfinite(number))
        return null();
    beforeValue();
    m_out += shortest(number);
}

void JsonWriter::value(float number)
{
    if (!std::isfinite(number))
        return null();
    beforeValue();
    m_out += shortest(number);
}

void JsonWriter::value(std::int64_t number)
{
    beforeValue();
    m_out += shortest(number);
}

void JsonWriter::value(bool flag)
{
    beforeValue();
    m_out += flag ? "true" : "false";
}

void JsonWriter::null()
{
    beforeValue();
    m_out += "null";
}

// JSON text must be UTF-8. The core's texts are; a file name need not be, and
// each byte of it that is not becomes U+FFFD.
void JsonWriter::appendString(std::string_view text)
{
    m_out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::size_t length = utf8SequenceAt(text, at);
            m_out += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(at, length);
            // A bad lead byte is skipped alone, so what follows is looked at afresh: C3 41 gives
            // U+FFFD and then A.
            at += length == 0 ? 1 : length;
            continue;
        }
        ++at;
        if (c == '"' || c == '\\') {
            m_out += '\\';
            m_out += c;
        } else if (c == '\n') {
            m_out += "\\n";
        } else if (c == '\t') {
            m_out += "\\t";
        } else if (byte < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            m_out += "\\u00";
            m_out += hex[byte >> 4];
            m_out += hex[byte & 0xF];
        } else {
            m_out += c;
        }
    }
    m_out += '"';
}

std::string JsonWriter::text() const
{
    // The final line break is added only once every container is closed; text taken earlier comes
    // back as it stands.
    return m_empty.empty() && !m_out.empty() ? m_out + '\n' : m_out;
}

}  // namespace termiva::cli
