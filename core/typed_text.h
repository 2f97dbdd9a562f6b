#pragma once

#include "fixed4.h"

#include <cstddef>
#include <string_view>
#include <vector>

// What people type into a file or on the command line: the pieces of a line
// and the kinds of number the windows can hold.
namespace termiva {

// The text without surrounding blanks, tabs or carriage returns.
std::string_view trimBlanks(std::string_view text);

// Spaces alone, or nothing: a label or field with nothing entered yet.
bool isBlank(std::string_view text);

// The first line of `text`, which loses it and its end: a line ends in LF,
// CR LF or, as in files of old Macs, CR alone.
std::string_view takeLine(std::string_view& text);

// The fields between semicolons, each without surrounding blanks.
std::vector<std::string_view> splitFields(std::string_view line);

// The length of the UTF-8 sequence at the start of `text` (not empty) and
// its code point; 0 when the bytes there are not UTF-8 (overlong forms,
// surrogates and values beyond U+10FFFF included).
std::size_t utf8SequenceAt(std::string_view text, char32_t& codePoint);

// Whether a value is a whole number, or a whole number of half hours.
bool isWhole(Fixed4 value);
bool isHalfHour(Fixed4 value);

}  // namespace termiva
