#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace termiva {

// Text from a file or the command line as an error line may show it on a
// terminal: control characters (an escape sequence would clear or colour
// the screen), direction overrides and bytes that are not UTF-8 are written
// as \xNN, a backslash as \\, and a text longer than `maxCharacters` is cut
// with "…". Czech letters and every other printable character stay.
std::string visibleText(std::string_view raw, std::size_t maxCharacters = 40);

// The same between Czech quotation marks („…“), as every message quotes a
// field, a typed value or a file's name.
std::string quoted(std::string_view raw, std::size_t maxCharacters = 40);

}  // namespace termiva
