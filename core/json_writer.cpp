#include "json_writer.h"

#include "typed_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>

namespace termiva {
namespace {

// Whether "d.ddd" times 10^exponent reads back as the value. strtod and
// strtof round correctly, as from_chars does, which not every standard
// library has for floating values; the digits are given without a decimal
// point, which would follow the locale.
template <typename Float> bool readsBack(const std::string& digits, int exponent, Float magnitude)
{
    const std::string text = digits + "e" + std::to_string(exponent - static_cast<int>(digits.size()) + 1);
    char* end = nullptr;
    Float back = 0;
    if constexpr (std::is_same_v<Float, float>)
        back = std::strtof(text.c_str(), &end);
    else
        back = std::strtod(text.c_str(), &end);
    // ERANGE says nothing here: a subnormal that reads back is the value,
    // and one that underflows or overflows does not compare equal to it.
    return end == text.c_str() + text.size() && back == magnitude;
}

// One unit up or down in the last digit, as many digits as before.
void stepLastDigit(std::string& digits, int& exponent, bool up)
{
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == (up ? '9' : '0'))
        digits[--at] = up ? '0' : '9';
    if (at == 0) {  // 9,99 up is 1,00 of the next power; there is no 0,00 to go down to
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
        return;
    }
    digits[at - 1] = static_cast<char>(digits[at - 1] + (up ? 1 : -1));
    if (digits.front() == '0') {  // 1,00 down is 9,99 of the power below
        digits.erase(digits.begin());
        digits += '9';
        --exponent;
    }
}

// The fewest significant digits that read back as the same value, as the
// digits and the power of ten of the first one: 0.25 is "25" and -1. Of
// several that do, the nearest to the value. Next to a power of two the
// values below lie closer together than those above, so the rounded digits
// may miss while the ones a unit above still read back (2^-44 is
// 5.684341886080802e-14, not its rounding 5.684341886080801e-14).
template <typename Float> void shortestDigits(Float magnitude, std::string& digits, int& exponent)
{
    char buffer[64];
    for (int precision = 1;; ++precision) {
        // printf's %e is correctly rounded from the exact binary value; a
        // float widens to a double exactly. Its decimal point follows the
        // locale, so only the digits are taken.
        const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(magnitude));
        const std::string_view text(buffer, static_cast<std::size_t>(std::max(length, 0)));
        const std::size_t e = text.find('e');
        digits.clear();
        for (char c : text.substr(0, e))
            if (c >= '0' && c <= '9')
                digits += c;
        exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
        if (readsBack(digits, exponent, magnitude) || precision >= std::numeric_limits<Float>::max_digits10)
            return;
        for (bool up : {true, false}) {
            std::string near = digits;
            int nearExponent = exponent;
            stepLastDigit(near, nearExponent, up);
            if (readsBack(near, nearExponent, magnitude)) {
                digits = std::move(near);
                exponent = nearExponent;
                return;
            }
        }
    }
}

// A whole value's own digits: beyond the shortest digits that read back, a
// large value is written as the integer it exactly is (2^60 is
// "1152921504606846976", not "1152921504606847000").
template <typename Float> std::string wholeDigits(Float magnitude)
{
    // A whole double has no fraction for the locale's decimal point to show.
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(magnitude));
    return std::string(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

// The shortest text that reads back as the same value: plain digits where
// they are no longer than the exponent form ("0.001", "12500"), else the
// exponent form ("1e-05", "1.5e+20").
template <typename Float> std::string shortest(Float number)
{
    std::string sign = std::signbit(number) ? "-" : "";
    if (number == 0)
        return sign + "0";
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(number), digits, exponent);
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1)
        scientific += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    scientific += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        scientific += '0';
    scientific += std::to_string(magnitude);

    std::string plain;
    if (exponent < 0)
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (count <= exponent + 1)
        plain = wholeDigits(std::fabs(number));
    else
        plain = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

}  // namespace

void JsonWriter::beforeValue()
{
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
    beforeValue();
    m_out += bracket;
    m_empty.push_back(true);
}

void JsonWriter::close(char bracket)
{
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
    m_out += std::to_string(number);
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
            char32_t codePoint = 0;
            const std::size_t length = utf8SequenceAt(text.substr(at), codePoint);
            m_out += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(at, length);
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
    return m_empty.empty() && !m_out.empty() ? m_out + '\n' : m_out;
}

}  // namespace termiva
