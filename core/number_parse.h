#pragma once

#include "fixed4.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace termiva {

// Reading back the texts the program writes. Leading and trailing blanks are
// ignored; an optional sign, then digits with at most one decimal comma and at
// least one digit. Anything else is not a number and gives an empty result.

// Exact for at most four decimals ("05,50" is 5,5; "0,017" is 0,017); more
// decimals round to the nearest ten-thousandth, ties to even. Empty beyond
// Fixed4::maxRaw.
std::optional<Fixed4> parseFixed4(std::string_view text);

// The nearest double; empty when the value is beyond the double range.
std::optional<double> parseDouble(std::string_view text);

// Both readings above of one text, split once: the calculation takes every
// schedule time as a Fixed4 for comparisons and as a double for arithmetic.
struct TimeReadings {
    std::optional<Fixed4> exact;
    std::optional<double> hours;
};
TimeReadings parseFixed4AndDouble(std::string_view text);

// Rounded to the nearest whole number, ties to even ("2,5" is 2); empty when
// the result lies outside -32768..32767.
std::optional<std::int16_t> parseInt16(std::string_view text);

// The same for volumes: empty outside the 32-bit range.
std::optional<std::int32_t> parseInt32(std::string_view text);

}  // namespace termiva
