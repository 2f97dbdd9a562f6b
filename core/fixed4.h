#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace termiva {

// A decimal value with exactly four fixed decimals, held as a count of
// ten-thousandths. Times, temperatures and heats are Fixed4 so that a value
// read back from its text is exactly the value the text shows.
//
// Every Fixed4 that comes from outside (a text or a double) is limited to
// |count| <= maxRaw, so sums of a few values and products with a 16-bit
// integer cannot overflow the 64-bit count.
class Fixed4 {
public:
    static constexpr std::int64_t scale = 10000;
    // 10^10 units: far above any heat, time or temperature of a design.
    static constexpr std::int64_t maxRaw = 100'000'000'000'000;  // 10^14

    constexpr Fixed4() = default;

    // Fixed4::fromRaw(55000) is 5,5.
    static constexpr Fixed4 fromRaw(std::int64_t raw) { return Fixed4(raw); }
    // Fixed4::fromInt(24) is 24.
    static constexpr Fixed4 fromInt(std::int64_t units) { return Fixed4(units * scale); }

    // The double times 10000, rounded to the nearest count, ties to even:
    // fromDouble(0.00005) is 0 and fromDouble(0.00015) is 0,0002.
    // Empty when the value is not finite or beyond maxRaw.
    static std::optional<Fixed4> fromDouble(double value);

    constexpr std::int64_t raw() const { return m_raw; }
    // The count divided by 10000 in double precision.
    double toDouble() const { return static_cast<double>(m_raw) / static_cast<double>(scale); }

    // Exact for values within maxRaw (the only ones there are).
    friend constexpr Fixed4 operator+(Fixed4 a, Fixed4 b) { return Fixed4(a.m_raw + b.m_raw); }
    friend constexpr Fixed4 operator-(Fixed4 a, Fixed4 b) { return Fixed4(a.m_raw - b.m_raw); }
    // Exact: a 16-bit factor times a count below 10^14 stays below 2^63.
    friend constexpr Fixed4 operator*(std::int16_t factor, Fixed4 a) { return Fixed4(factor * a.m_raw); }

    friend constexpr auto operator<=>(Fixed4, Fixed4) = default;

private:
    constexpr explicit Fixed4(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

// The exact product of two Fixed4 values rounded to four decimals, ties to
// even, in integer arithmetic: 745,7737 x 5 is 3728,8685. Empty when the
// product lies beyond Fixed4::maxRaw.
std::optional<Fixed4> multiply(Fixed4 a, Fixed4 b);

}  // namespace termiva
