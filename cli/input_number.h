#pragma once

#include "core/fixed4.h"

#include <optional>
#include <string>
#include <string_view>

namespace termiva::cli {

// A number the user typed, on the command line or in a schedule file: the
// core reads only the decimal comma, people write a point just as often.
std::optional<Fixed4> parseUserNumber(std::string_view text);

// The text without surrounding blanks, tabs or carriage returns.
std::string_view trimBlanks(std::string_view text);

// Whether a value is a whole number, or a whole number of half hours.
bool isWhole(Fixed4 value);
bool isHalfHour(Fixed4 value);

}  // namespace termiva::cli
