#pragma once

#include "core/fixed4.h"
#include "core/number_format.h"

#include <ostream>

namespace termiva {

// A failing comparison shows the value as the program writes it and its raw
// count, so a rounding fault is visible at a glance.
inline void PrintTo(Fixed4 value, std::ostream* os)
{
    *os << plainText(value) << " (raw " << value.raw() << ")";
}

}  // namespace termiva
