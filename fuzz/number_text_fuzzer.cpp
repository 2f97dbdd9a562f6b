// Arbitrary bytes as a number text: the three readers must never fault, must
// read exactly the decimal the text holds, and what the formatter writes
// must read back as the value it shows.

#include "core/fixed4.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "fuzz_check.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace termiva;

// The decimal a text holds, read here without the parser under test: blanks
// and tabs around, a sign, then digits with at most one comma and at least
// one digit. Leading zeros of the integer and trailing zeros of the fraction
// are dropped, so comparing digit strings compares values.
struct Decimal {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

std::optional<Decimal> readDecimal(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    Decimal decimal;
    if (text.front() == '+' || text.front() == '-') {
        decimal.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t comma = text.find(',');
    const std::string_view integer = text.substr(0, comma);
    const std::string_view fraction = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const auto digitsOnly = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    if (!digitsOnly(integer) || !digitsOnly(fraction) || integer.size() + fraction.size() == 0)
        return std::nullopt;
    decimal.integer = integer.substr(std::min(integer.find_first_not_of('0'), integer.size()));
    decimal.fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    return decimal;
}

std::int64_t digitsValue(std::string_view digits)
{
    std::int64_t value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// Whether dropping `rest` (a fraction of the last kept unit, no trailing
// zeros) rounds to nearest, ties to even, up from `kept`.
bool roundsUpToEven(std::string_view rest, std::int64_t kept)
{
    const int order = rest.compare("5");  // as fractions: above, at or below one half
    return order > 0 || (order == 0 && kept % 2 != 0);
}

std::optional<std::int64_t> expectedFixed4Raw(const Decimal& d)
{
    if (d.integer.size() > 11)
        return std::nullopt;
    const std::string kept = (d.fraction + "0000").substr(0, 4);
    std::int64_t raw = digitsValue(d.integer) * Fixed4::scale + digitsValue(kept);
    if (d.fraction.size() > 4 && roundsUpToEven(std::string_view(d.fraction).substr(4), raw))
        ++raw;
    if (raw > Fixed4::maxRaw)
        return std::nullopt;
    return d.negative ? -raw : raw;
}

std::optional<std::int16_t> expectedInt16(const Decimal& d)
{
    if (d.integer.size() > 6)
        return std::nullopt;
    std::int64_t whole = digitsValue(d.integer);
    if (!d.fraction.empty() && roundsUpToEven(d.fraction, whole))
        ++whole;
    const std::int64_t value = d.negative ? -whole : whole;
    if (value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// The raw count rounded half away from zero to `decimals` (at most four).
std::int64_t roundedAwayFromZero(std::int64_t raw, int decimals)
{
    std::int64_t unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    const std::int64_t magnitude = raw < 0 ? -raw : raw;
    std::int64_t units = magnitude / unit;
    if (2 * (magnitude % unit) >= unit)
        ++units;
    return raw < 0 ? -units * unit : units * unit;
}

void checkPatterns(Fixed4 value)
{
    static constexpr std::string_view all[] = {
        patterns::scheduleTime,  patterns::halfHour,      patterns::stepHours,     patterns::rowVolume,
        patterns::storageEnergy, patterns::storageVolume, patterns::heatingPower,  patterns::totalHeat,
    };
    for (std::string_view pattern : all) {
        const std::size_t point = pattern.find('.');
        const std::size_t last = pattern.find_last_of("0#.");
        const int decimals = static_cast<int>(last - point);
        const std::string_view suffix = pattern.substr(last + 1);

        const std::string text = formatPattern(value, pattern);
        FUZZ_CHECK(text.ends_with(suffix));
        const auto back = parseFixed4(std::string_view(text).substr(0, text.size() - suffix.size()));
        FUZZ_CHECK(back && back->raw() == roundedAwayFromZero(value.raw(), decimals));
    }
}

// The library's reading of the same decimal with a point; it skips the same
// leading blanks and stops at trailing ones.
double libraryDouble(std::string_view text)
{
    std::string withPoint(text);
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    return std::strtod(withPoint.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto fixed = parseFixed4(text);
    const auto real = parseDouble(text);
    const auto whole = parseInt16(text);

    const auto decimal = readDecimal(text);
    if (!decimal) {
        FUZZ_CHECK(!fixed && !real && !whole);
        return 0;
    }

    const auto raw = expectedFixed4Raw(*decimal);
    FUZZ_CHECK(fixed.has_value() == raw.has_value());
    FUZZ_CHECK(!fixed || fixed->raw() == *raw);
    FUZZ_CHECK(whole == expectedInt16(*decimal));

    if (size <= 300) {
        const double expected = libraryDouble(text);
        if (std::isinf(expected))
            FUZZ_CHECK(!real);
        else
            FUZZ_CHECK(real && std::bit_cast<std::uint64_t>(*real) == std::bit_cast<std::uint64_t>(expected));
    }

    if (fixed) {
        const auto back = parseFixed4(plainText(*fixed));
        FUZZ_CHECK(back && *back == *fixed);
        checkPatterns(*fixed);
    }
    return 0;
}
