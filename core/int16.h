#pragma once

#include <cstdint>
#include <optional>

#include "parameters.h"

namespace termiva {

// Volumes, losses and counts of the design are 16-bit signed integers; a
// value outside -32768..32767 is an overflow the caller must handle.

// The double rounded to the nearest whole number, ties to even (2,5 -> 2,
// 3,5 -> 4); empty when it is not finite or outside the 16-bit range.
std::optional<std::int16_t> toInt16(double value);

// a + b, empty on overflow: a total of volumes above 32767 l.
std::optional<std::int16_t> addInt16(std::int16_t a, std::int16_t b);

// Volumes in whole litres, a row's and a day's, up to
// parameters::largestVolume: wider than 16 bits.
using Litres = std::int32_t;

// a + b, empty above the largest volume a day may draw.
std::optional<Litres> addLitres(Litres a, Litres b);

}  // namespace termiva
