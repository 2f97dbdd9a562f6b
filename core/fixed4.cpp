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

std::optional<Fixed4> multiply(Fixed4 a, Fixed4 b)
{
    __extension__ using Wide = __int128;
    const Wide product = static_cast<Wide>(a.raw()) * b.raw();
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

}  // namespace termiva
