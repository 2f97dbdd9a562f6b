#pragma once

#include "fixed4.h"

#include <string_view>
#include <vector>

// What people type into a file or on the command line: the pieces of a line
// and the kinds of number the windows can hold.
namespace termiva {

// The text without surrounding blanks, tabs or carriage returns.
std::string_view trimBlanks(std::string_view text);

// The fields between semicolons, each without surrounding blanks.
std::vector<std::string_view> splitFields(std::string_view line);

// Whether a value is a whole number, or a whole number of half hours.
bool isWhole(Fixed4 value);
bool isHalfHour(Fixed4 value);

}  // namespace termiva
