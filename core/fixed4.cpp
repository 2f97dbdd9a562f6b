#include "fixed4.h"

#include <cmath>

namespace termiva {

std::optional<Fixed4> Fixed4::fromDouble(double value)
{
    const double scaled = value * static_cast<double>(scale);
    if (!std::isfinite(scaled) || std::fabs(scaled) > static_cast<double>(maxRaw))
        return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return Fixed4(static_cast<std::int64_t>(std::nearbyint(scaled)));
}

namespace {

// The product of two counts, ten thousand times too large, rounded to four
// decimals in integer arithmetic of the width it needs.
template <typename Wide> std::optional<Fixed4> roundedProduct(Wide product)
{
    const Wide magnitude = product < 0 ? -product : product;
    Wide quotient = magnitude / Fixed4::scale;
    const Wide remainder = magnitude % Fixed4::scale;
    if (remainder * 2 > Fixed4::scale || (remainder * 2 == Fixed4::scale && quotient % 2 != 0))
        ++quotient;
    if (quotient > Fixed4::maxRaw)
        return std::nullopt;
    const auto raw = static_cast<std::int64_t>(quotient);
    return Fixed4::fromRaw(product < 0 ? -raw : raw);
}

}  // namespace

std::optional<Fixed4> multiply(Fixed4 a, Fixed4 b)
{
    // A design's heats and times are far below 2^31 counts: their product
    // fits 64 bits, whose division is much cheaper than a 128-bit one.
    constexpr std::int64_t narrow = std::int64_t{1} << 31;
    if (a.raw() > -narrow && a.raw() < narrow && b.raw() > -narrow && b.raw() < narrow)
        return roundedProduct<std::int64_t>(a.raw() * b.raw());
    __extension__ using Wide = __int128;
    return roundedProduct<Wide>(static_cast<Wide>(a.raw()) * b.raw());
}

}  // namespace termiva
