#pragma once

#include <cstdint>
#include <cstring>

namespace termiva {

// A double's IEEE 754 bits and back, as std::bit_cast gives them; the
// standard library the WebAssembly build uses has no std::bit_cast yet.
inline std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double doubleFromBits(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace termiva
