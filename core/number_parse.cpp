#include "number_parse.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

namespace termiva {
namespace {

struct DecimalText {
    bool negative = false;
    std::string_view integer;   // digits before the comma, possibly empty
    std::string_view fraction;  // digits after the comma, possibly empty
    // Gathered in the same pass, so that a short text needs no second one:
    // the number of the integer's digits from its first that is not zero,
    // and the values of those digits and of the fraction's digits as whole
    // numbers (exact up to 18 digits; beyond them they wrap and are not used).
    std::size_t significantIntegerDigits = 0;
    std::uint64_t integerValue = 0;
    std::uint64_t fractionValue = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// 10^0 to 10^15, for the digits of a text of at most fifteen.
constexpr std::uint64_t wholePowersOfTen[] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000};

// One pass over the text; the calculation reads hundreds of texts per design.
std::optional<DecimalText> splitDecimal(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;

    DecimalText decimal;
    if (text[begin] == '-' || text[begin] == '+') {
        decimal.negative = text[begin] == '-';
        ++begin;
    }
    std::size_t i = begin;
    while (i < end && text[i] == '0')
        ++i;
    const std::size_t significant = i;
    for (; i < end && isDigit(text[i]); ++i)
        decimal.integerValue = decimal.integerValue * 10 + static_cast<std::uint64_t>(text[i] - '0');
    decimal.significantIntegerDigits = i - significant;
    decimal.integer = text.substr(begin, i - begin);
    if (i < end && text[i] == ',') {
        const std::size_t fractionBegin = ++i;
        for (; i < end && isDigit(text[i]); ++i)
            decimal.fractionValue = decimal.fractionValue * 10 + static_cast<std::uint64_t>(text[i] - '0');
        decimal.fraction = text.substr(fractionBegin, i - fractionBegin);
    }
    // Anything else (a second comma, a letter, a blank inside) is no number.
    if (i != end || (decimal.integer.empty() && decimal.fraction.empty()))
        return std::nullopt;
    return decimal;
}

std::string_view withoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

// The whole digits as a number, empty when there are more than `maxDigits`
// (leading zeros not counted; maxDigits at most 18).
std::optional<std::int64_t> wholeValue(const DecimalText& decimal, std::size_t maxDigits)
{
    if (decimal.significantIntegerDigits > maxDigits)
        return std::nullopt;
    return static_cast<std::int64_t>(decimal.integerValue);
}

// Whether the discarded digits round the kept value up, to nearest with ties
// to even (`keptIsOdd` says whether the last kept digit is odd).
bool roundsUp(std::string_view discarded, bool keptIsOdd)
{
    if (discarded.empty() || discarded.front() < '5')
        return false;
    if (discarded.front() > '5')
        return true;
    const bool exactHalf = discarded.find_first_not_of('0', 1) == std::string_view::npos;
    return !exactHalf || keptIsOdd;
}

std::optional<Fixed4> fixed4Of(const std::optional<DecimalText>& decimal)
{
    if (!decimal)
        return std::nullopt;
    // 10^10 whole units is the Fixed4 limit: twelve digits are always too
    // many, eleven still fit the count before the limit is checked.
    const auto whole = wholeValue(*decimal, 11);
    if (!whole)
        return std::nullopt;
    // The first four decimals as ten-thousandths.
    std::int64_t fraction = 0;
    if (decimal->fraction.size() <= 4) {
        fraction = static_cast<std::int64_t>(decimal->fractionValue * wholePowersOfTen[4 - decimal->fraction.size()]);
    } else {
        for (const char c : decimal->fraction.substr(0, 4))
            fraction = fraction * 10 + (c - '0');
    }
    std::int64_t raw = *whole * Fixed4::scale + fraction;
    if (decimal->fraction.size() > 4 && roundsUp(decimal->fraction.substr(4), raw % 2 != 0))
        ++raw;
    if (raw > Fixed4::maxRaw)
        return std::nullopt;
    return Fixed4::fromRaw(decimal->negative ? -raw : raw);
}

// Exactly representable powers of ten, for the exact fast path below.
constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::optional<double> doubleOf(const std::optional<DecimalText>& decimal)
{
    if (!decimal)
        return std::nullopt;
    // With at most 15 digits the digits are an exact double, and so is a
    // power of ten up to 10^22; one correctly rounded division then gives
    // the nearest double to the decimal.
    if (decimal->integer.size() + decimal->fraction.size() <= 15) {
        const std::uint64_t digits =
            decimal->integerValue * wholePowersOfTen[decimal->fraction.size()] + decimal->fractionValue;
        const double value = static_cast<double>(digits) / powersOfTen[decimal->fraction.size()];
        return decimal->negative ? -value : value;
    }
    // strtod rounds correctly as from_chars does, which not every standard
    // library has for floating values. The digits with an exponent and no
    // decimal point read the same in every locale.
    std::string plain;
    plain.reserve(decimal->integer.size() + decimal->fraction.size() + 8);
    if (decimal->negative)
        plain += '-';
    plain += decimal->integer.empty() ? std::string_view("0") : decimal->integer;
    plain += decimal->fraction;
    plain += "e-" + std::to_string(decimal->fraction.size());
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    if (errno == ERANGE && std::isfinite(value) && value != 0)
        return value;  // below the normal range, yet held
    if (errno == ERANGE) {
        // Too small to hold is zero; too large to hold is no value at all.
        if (withoutLeadingZeros(decimal->integer).empty())
            return decimal->negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (end != plain.c_str() + plain.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<Fixed4> parseFixed4(std::string_view text)
{
    return fixed4Of(splitDecimal(text));
}

std::optional<double> parseDouble(std::string_view text)
{
    return doubleOf(splitDecimal(text));
}

TimeReadings parseFixed4AndDouble(std::string_view text)
{
    const auto decimal = splitDecimal(text);
    return {fixed4Of(decimal), doubleOf(decimal)};
}

namespace {

std::optional<std::int64_t> roundedWhole(std::string_view text, std::size_t maxDigits)
{
    const auto decimal = splitDecimal(text);
    if (!decimal)
        return std::nullopt;
    auto whole = wholeValue(*decimal, maxDigits);
    if (!whole)
        return std::nullopt;
    if (roundsUp(decimal->fraction, *whole % 2 != 0))
        ++*whole;
    return decimal->negative ? -*whole : *whole;
}

}  // namespace

std::optional<std::int32_t> parseInt32(std::string_view text)
{
    const auto value = roundedWhole(text, 11);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int16_t> parseInt16(std::string_view text)
{
    const auto decimal = splitDecimal(text);
    if (!decimal)
        return std::nullopt;
    auto whole = wholeValue(*decimal, 6);
    if (!whole)
        return std::nullopt;
    if (roundsUp(decimal->fraction, *whole % 2 != 0))
        ++*whole;
    const std::int64_t value = decimal->negative ? -*whole : *whole;
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace termiva
