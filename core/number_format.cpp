#include "number_format.h"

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

PatternShape shapeOf(std::string_view pattern)
{
    PatternShape shape;
    const std::size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) {
        shape.prefix = pattern;
        return shape;
    }
    const std::size_t last = pattern.find_last_of("0#.");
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

std::string applyPattern(const Decimal& value, std::string_view pattern)
{
    const PatternShape shape = shapeOf(pattern);
    std::string digits = scaledRoundedDigits(value, shape.maxDecimals);
    if (digits.size() < static_cast<std::size_t>(shape.maxDecimals) + 1)
        digits.insert(0, static_cast<std::size_t>(shape.maxDecimals) + 1 - digits.size(), '0');

    std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(shape.maxDecimals));
    std::string fraction = digits.substr(integer.size());
    const std::size_t firstNonZero = integer.find_first_not_of('0');
    integer.erase(0, firstNonZero == std::string::npos ? integer.size() : firstNonZero);
    if (integer.size() < static_cast<std::size_t>(shape.minIntegerDigits))
        integer.insert(0, static_cast<std::size_t>(shape.minIntegerDigits) - integer.size(), '0');
    while (fraction.size() > static_cast<std::size_t>(shape.minDecimals) && fraction.back() == '0')
        fraction.pop_back();

    std::string text(shape.prefix);
    if (value.negative)
        text += '-';
    text += integer;
    if (shape.hasPoint && (!fraction.empty() || shape.maxDecimals == 0))
        text += ',';
    text += fraction;
    text += shape.suffix;
    return text;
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
    return applyPattern(decimalOf(value, 15), pattern);
}

std::int64_t roundedTenths(double value)
{
    const Decimal decimal = decimalOf(value, 15);
    const std::string digits = scaledRoundedDigits(decimal, 1);
    // Far beyond anything a design gives; such a value counts as none
    // rather than overflowing.
    if (digits.size() > 18)
        return 0;
    const std::int64_t tenths = std::stoll(digits);
    return decimal.negative ? -tenths : tenths;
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
    Decimal decimal = decimalOf(value, 15);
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
