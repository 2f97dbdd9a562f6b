#pragma once

#include "core/fixed4.h"
#include "core/typed_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace termiva::cli {

// A number the user typed, on the command line or in a schedule file: the
// core reads only the decimal comma, people write a point just as often.
std::optional<Fixed4> parseUserNumber(std::string_view text);

}  // namespace termiva::cli
