/*
 * Narrows and adds whole numbers, giving an empty result instead of one outside the allowed range.
 */
#include "int16.h"

#include <cmath>
#include <limits>

namespace termiva {

std::optional<std::int16_t> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);  // default mode: ties to even
    // Compared before the cast, which is undefined for a double out of range. 2.5 becomes 2,
    // 32767.4 still fits, and 32767.5 rounds to 32768 and is refused.
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> addInt16(std::int16_t a, std::int16_t b)
{
    const int sum = a + b;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(sum);
}

std::optional<Litres> addLitres(Litres a, Litres b)
{
    // Widened first, so the sum itself cannot overflow before it is compared.
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum < 0 || sum > parameters::largestVolume)
        return std::nullopt;
    return static_cast<Litres>(sum);
}

}  // namespace termiva
