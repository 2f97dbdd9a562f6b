#pragma once

#include "fixed4.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace termiva {

// The display patterns of the program. "." prints as the decimal comma; text
// after the last placeholder is copied as it stands.
namespace patterns {
inline constexpr std::string_view scheduleTime = "00.00";         // 5,5 -> 05,50
inline constexpr std::string_view halfHour = "00.0";              // 6,5 -> 06,5
inline constexpr std::string_view stepHours = "##0.000";          // 0,5 -> 0,500
inline constexpr std::string_view rowVolume = "######0.0";        // 350 -> 350,0
inline constexpr std::string_view storageEnergy = "#####0.0kWh";  // 123,45 -> 123,5kWh
inline constexpr std::string_view storageVolume = "#########0.0  l";
inline constexpr std::string_view heatingPower = "#########0.0 kW";
inline constexpr std::string_view totalHeat = "########0.00 kWh";
}  // namespace patterns

// Pattern formatting: the placeholders after the "." fix the decimals and the
// value is rounded to them half away from zero; each "0" before the "." forces
// a digit, each "#" adds one only where the number has it; integer digits
// beyond the placeholders are all written; no thousands separator; a negative
// value gets a leading "-".
//
// A Fixed4 and an integer are rounded from their exact decimal value, a double
// after it is first taken to 15 significant digits, a float to 7:
// formatPattern(Fixed4 0,085, "00.00") is "00,09".
std::string formatPattern(Fixed4 value, std::string_view pattern);
std::string formatPattern(double value, std::string_view pattern);
std::string formatPattern(float value, std::string_view pattern);
std::string formatPattern(std::int64_t value, std::string_view pattern);

// A finite double to 15 significant digits, correctly rounded from its
// binary value (an exact tie to the even digit, as printf rounds): the value
// is -1 if negative, times digits x 10^exponent, with 10^14 <= digits < 10^15,
// or digits 0 and exponent -14 for zero. Every double pattern and plain text
// rounds further from these digits; a value that is not finite gives 0.
struct SignificantDigits {
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
    friend bool operator==(const SignificantDigits&, const SignificantDigits&) = default;
};
SignificantDigits significantDigits(double value);

// A double as a pattern with one decimal writes it (rowVolume,
// storageEnergy, storageVolume, heatingPower): rounded once, as formatPattern
// rounds it, so that its text, its count of tenths and the number the text
// reads back as all follow from that one rounding, and the calculation takes
// a rounded figure as a number without writing and reading its text.
class ShownTenths {
public:
    explicit ShownTenths(double value);

    // formatPattern(value, pattern) for a pattern with one decimal.
    std::string text(std::string_view pattern) const;
    // The tenths the text shows, signed: 356,45 is 3565 ("356,5"), -0,04 is
    // 0 ("-0,0").
    std::int64_t count() const;
    // The number the text shows, exactly as parseDouble reads it back from
    // the rowVolume text (-0,0 for "-0,0").
    double number() const;

private:
    double m_value;
    bool m_negative = false;
    // The tenths' magnitude; empty for a value too large to count in 64 bits
    // (or not finite), which takes the text's way.
    std::optional<std::uint64_t> m_magnitude;
};

// A double in the tenths that a pattern with one decimal shows it in,
// rounded the same way: 356,45 is 3565 ("356,5"), -0,04 is 0. Those who
// need the shown value as a number take it here rather than from the text.
std::int64_t roundedTenths(double value);

// Plain text: decimal comma, no leading blank, no trailing zeros and no comma
// for whole values. plainText(Fixed4 6,5) is "6,5", of 24 is "24"; a double
// keeps at most 15 significant digits.
std::string plainText(std::int64_t value);
std::string plainText(Fixed4 value);
std::string plainText(double value);

// A value held in tenths, as the result texts write it: 68125 is "6812,5";
// with a point for a file that other programs read.
std::string tenthsText(std::int64_t tenths, char separator = ',');

// The same value as a number: 68125 is 6812,5.
double fromTenths(std::int64_t tenths);

}  // namespace termiva
