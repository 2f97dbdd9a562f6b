#include "number_format.h"

#include "double_bits.h"
#include "number_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace termiva {
namespace {

// value = (negative ? -1 : 1) * digits * 10^exponent, digits a decimal integer
// without a sign. This is the exact decimal that rounding works on.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

std::string unsignedDigits(std::uint64_t magnitude)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    return std::string(buffer, end);
}

std::uint64_t magnitudeOf(std::int64_t value)
{
    // Negating INT64_MIN in signed arithmetic is undefined; in unsigned it is exact.
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

Decimal decimalOf(std::int64_t value, int exponent)
{
    return Decimal{value < 0, unsignedDigits(magnitudeOf(value)), exponent};
}

constexpr std::uint64_t powersOfTen[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};
constexpr std::uint64_t fifteenDigits = powersOfTen[15];
constexpr std::uint64_t fourteenDigits = powersOfTen[14];

// A finite floating value taken to `significant` decimal digits, correctly
// rounded from its binary value.
template <typename Float> Decimal decimalOf(Float value, int significant)
{
    if (!std::isfinite(value))
        return Decimal{};  // never shown; a NaN or infinity is formatted as 0
    // printf's %e is correctly rounded like to_chars, which not every
    // standard library has for floating values; its decimal point follows the
    // locale, so only the digits before the exponent are taken.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1,
                                     static_cast<double>(std::fabs(value)));
    const std::string_view text(buffer, static_cast<std::size_t>(std::max(length, 0)));
    const std::size_t ePos = text.find('e');
    Decimal decimal;
    decimal.negative = value < 0;
    for (char c : text.substr(0, ePos))
        if (c >= '0' && c <= '9')
            decimal.digits += c;
    int exponent = 0;
    const std::string_view exponentText = text.substr(ePos + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    decimal.exponent = exponent - (significant - 1);
    return decimal;
}

// The fifteen digits of a double whose magnitude lies between 10^-5 and
// 10^20, the values a design gives, in integer arithmetic: the double is
// mantissa x 2^shift exactly, and the digits are that times 10^(14 - E)
// rounded, E being the decimal exponent of its leading digit. Elsewhere
// printf makes them (empty here).
std::optional<SignificantDigits> exactSignificantDigits(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-5 && magnitude < 1e20))
        return std::nullopt;
    __extension__ using Wide = unsigned __int128;
    // A normal double: 52 stored bits of mantissa below an implicit one.
    const auto bits = bitsOf(magnitude);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // 2^binaryExponent <= magnitude
    const int shift = binaryExponent - 52;
    // log10(2) x binaryExponent, an estimate one below at most, corrected by
    // the digits it gives.
    int leading = (binaryExponent * 78913) >> 18;
    for (;;) {
        const int scale = 14 - leading;  // digits = magnitude x 10^scale
        if (scale < -19 || scale > 19)
            return std::nullopt;
        // The quotient and remainder of mantissa x 2^shift x 10^scale; below
        // 2^117 in every case the range above admits.
        Wide quotient = 0;
        Wide remainder = 0;
        Wide divisor = 1;
        if (scale >= 0 && shift <= 0) {
            const Wide scaled = Wide{mantissa} * powersOfTen[scale];
            quotient = scaled >> -shift;
            remainder = scaled - (quotient << -shift);
            divisor = Wide{1} << -shift;
        } else {
            Wide dividend = mantissa;
            if (scale >= 0)
                dividend *= powersOfTen[scale];
            else
                divisor *= powersOfTen[-scale];
            if (shift >= 0)
                dividend <<= shift;
            else
                divisor <<= -shift;
            quotient = dividend / divisor;
            remainder = dividend % divisor;
        }
        if (quotient < fourteenDigits) {
            --leading;
            continue;
        }
        if (quotient >= fifteenDigits) {
            ++leading;
            continue;
        }
        if (remainder * 2 > divisor || (remainder * 2 == divisor && (quotient & 1) != 0))
            ++quotient;
        if (quotient == fifteenDigits) {  // 9,99…95 rounds to the next power of ten
            quotient = fourteenDigits;
            ++leading;
        }
        return SignificantDigits{value < 0, static_cast<std::uint64_t>(quotient), leading - 14};
    }
}

// The fifteen digits as the patterns round them, always fifteen of them
// (zero too, as printf writes it).
Decimal decimalOf(const SignificantDigits& value)
{
    char buffer[16] = "000000000000000";
    char* const end = buffer + 15;
    std::uint64_t rest = value.digits;
    for (char* p = end; rest != 0; rest /= 10)
        *--p = static_cast<char>('0' + rest % 10);
    return Decimal{value.negative, std::string(buffer, end), value.exponent};
}

// The decimal times 10^decimals, rounded half away from zero, as digits.
std::string scaledRoundedDigits(const Decimal& value, int decimals)
{
    const int dropped = -value.exponent - decimals;
    if (dropped <= 0)
        return value.digits + std::string(static_cast<std::size_t>(-dropped), '0');
    const int kept = static_cast<int>(value.digits.size()) - dropped;
    if (kept < 0)
        return "0";
    std::string digits = value.digits.substr(0, static_cast<std::size_t>(kept));
    // Half away from zero: only the first dropped digit decides.
    if (value.digits[static_cast<std::size_t>(kept)] >= '5') {
        int i = kept - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<std::size_t>(i)];
    }
    return digits.empty() ? "0" : digits;
}

struct PatternShape {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool hasPoint = false;
    std::string_view prefix;
    std::string_view suffix;
};

bool isPlaceholder(char c)
{
    return c == '0' || c == '#' || c == '.';
}

PatternShape shapeOf(std::string_view pattern)
{
    PatternShape shape;
    std::size_t first = 0;
    while (first < pattern.size() && !isPlaceholder(pattern[first]))
        ++first;
    if (first == pattern.size()) {
        shape.prefix = pattern;
        return shape;
    }
    std::size_t last = pattern.size() - 1;
    while (!isPlaceholder(pattern[last]))
        --last;
    shape.prefix = pattern.substr(0, first);
    shape.suffix = pattern.substr(last + 1);
    for (char c : pattern.substr(first, last - first + 1)) {
        if (c == '.') {
            shape.hasPoint = true;
        } else if (!shape.hasPoint) {
            if (c == '0')
                ++shape.minIntegerDigits;
        } else {
            ++shape.maxDecimals;
            if (c == '0')
                shape.minDecimals = shape.maxDecimals;
        }
    }
    return shape;
}

// The digits of a value already rounded to the pattern's decimals, laid out
// as the pattern writes them: the last maxDecimals digits (zeros before
// them when there are fewer) are the fraction, the rest the integer.
std::string layOut(bool negative, std::string_view digits, const PatternShape& shape)
{
    const auto decimals = static_cast<std::size_t>(shape.maxDecimals);
    std::string_view integer = digits.substr(0, digits.size() > decimals ? digits.size() - decimals : 0);
    const std::string_view fraction = digits.substr(integer.size());
    const std::size_t fractionZeros = decimals - fraction.size();  // before the fraction's digits
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    const auto integerZeros = static_cast<std::size_t>(std::max(shape.minIntegerDigits, static_cast<int>(integer.size())) -
                                                       static_cast<int>(integer.size()));
    // The fraction without its trailing zeros beyond the pattern's least decimals.
    std::size_t shown = decimals;
    while (shown > static_cast<std::size_t>(shape.minDecimals) &&
           (shown <= fractionZeros || fraction[shown - 1 - fractionZeros] == '0'))
        --shown;

    std::string text;
    text.reserve(shape.prefix.size() + 2 + integerZeros + integer.size() + shown + shape.suffix.size());
    text += shape.prefix;
    if (negative)
        text += '-';
    text.append(integerZeros, '0');
    text += integer;
    if (shape.hasPoint && (shown > 0 || decimals == 0))
        text += ',';
    text.append(std::min(shown, fractionZeros), '0');
    if (shown > fractionZeros)
        text += fraction.substr(0, shown - fractionZeros);
    text += shape.suffix;
    return text;
}

std::string applyPattern(const Decimal& value, std::string_view pattern)
{
    const PatternShape shape = shapeOf(pattern);
    return layOut(value.negative, scaledRoundedDigits(value, shape.maxDecimals), shape);
}

// A double's fifteen digits as formatting takes them; not finite, no digits.
Decimal decimalOf(double value)
{
    if (!std::isfinite(value))
        return Decimal{};  // never shown; a NaN or infinity is formatted as 0
    return decimalOf(significantDigits(value));
}

// Plain text of an exact decimal: trailing zeros of the fraction dropped.
std::string plainTextOf(const Decimal& value)
{
    std::string digits = value.digits;
    int exponent = value.exponent;
    while (exponent < 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits == "0")
        return "0";
    std::string text = value.negative ? "-" : "";
    if (exponent >= 0)
        return text + digits + std::string(static_cast<std::size_t>(exponent), '0');
    const auto decimals = static_cast<std::size_t>(-exponent);
    if (digits.size() <= decimals)
        return text + "0," + std::string(decimals - digits.size(), '0') + digits;
    return text + digits.substr(0, digits.size() - decimals) + ',' + digits.substr(digits.size() - decimals);
}

}  // namespace

std::string formatPattern(Fixed4 value, std::string_view pattern)
{
    return applyPattern(decimalOf(value.raw(), -4), pattern);
}

std::string formatPattern(double value, std::string_view pattern)
{
    return applyPattern(decimalOf(value), pattern);
}

SignificantDigits significantDigits(double value)
{
    if (!std::isfinite(value) || value == 0)
        return SignificantDigits{false, 0, -14};
    if (const auto exact = exactSignificantDigits(value))
        return *exact;
    const Decimal decimal = decimalOf(value, 15);
    std::uint64_t digits = 0;
    for (const char c : decimal.digits)
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    return SignificantDigits{decimal.negative, digits, decimal.exponent};
}

ShownTenths::ShownTenths(double value) : m_value(value)
{
    // The fifteen digits rounded half away from zero at the tenths, as
    // scaledRoundedDigits rounds them: only the first dropped digit decides.
    const SignificantDigits decimal = significantDigits(value);
    m_negative = decimal.negative;
    const int dropped = -decimal.exponent - 1;
    if (dropped > 15) {
        m_magnitude = 0;
    } else if (dropped > 0) {
        const std::uint64_t unit = powersOfTen[dropped];
        std::uint64_t tenths = decimal.digits / unit;
        if (decimal.digits % unit >= unit / 10 * 5)
            ++tenths;
        m_magnitude = tenths;
    } else if (dropped >= -3) {
        m_magnitude = decimal.digits * powersOfTen[-dropped];  // below 10^18
    }
}

std::string ShownTenths::text(std::string_view pattern) const
{
    const PatternShape shape = shapeOf(pattern);
    if (!m_magnitude || shape.maxDecimals != 1)
        return formatPattern(m_value, pattern);
    return layOut(m_negative, unsignedDigits(*m_magnitude), shape);
}

std::int64_t ShownTenths::count() const
{
    // Far beyond anything a design gives; such a value counts as none
    // rather than overflowing.
    if (!m_magnitude)
        return 0;
    const auto tenths = static_cast<std::int64_t>(*m_magnitude);
    return m_negative ? -tenths : tenths;
}

double ShownTenths::number() const
{
    // Up to fifteen digits parseDouble divides the digits by ten, exactly
    // as here; beyond them it reads the text its own way.
    if (!m_magnitude || *m_magnitude >= fifteenDigits)
        return parseDouble(text(patterns::rowVolume)).value_or(0);
    const double value = static_cast<double>(*m_magnitude) / 10;
    return m_negative ? -value : value;
}

std::int64_t roundedTenths(double value)
{
    return ShownTenths(value).count();
}

std::string formatPattern(float value, std::string_view pattern)
{
    return applyPattern(decimalOf(value, 7), pattern);
}

std::string formatPattern(std::int64_t value, std::string_view pattern)
{
    return applyPattern(decimalOf(value, 0), pattern);
}

std::string plainText(std::int64_t value)
{
    return plainTextOf(decimalOf(value, 0));
}

std::string plainText(Fixed4 value)
{
    return plainTextOf(decimalOf(value.raw(), -4));
}

std::string plainText(double value)
{
    if (!std::isfinite(value))
        return "0";
    Decimal decimal = decimalOf(value);
    // Very large or very small magnitudes are written with a decimal exponent
    // rather than hundreds of zeros.
    const int leadingExponent = decimal.exponent + static_cast<int>(decimal.digits.size()) - 1;
    if (value != 0 && (leadingExponent >= 15 || leadingExponent < -15)) {
        Decimal mantissa{decimal.negative, decimal.digits, -static_cast<int>(decimal.digits.size()) + 1};
        return plainTextOf(mantissa) + (leadingExponent < 0 ? "E-" : "E+") +
               plainText(std::int64_t{std::abs(leadingExponent)});
    }
    return plainTextOf(decimal);
}

std::string tenthsText(std::int64_t tenths, char separator)
{
    const std::string sign = tenths < 0 ? "-" : "";
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    return sign + std::to_string(magnitude / 10) + separator + std::to_string(magnitude % 10);
}

double fromTenths(std::int64_t tenths)
{
    return static_cast<double>(tenths) / 10;
}

}  // namespace termiva
