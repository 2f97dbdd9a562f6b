/*
 * Checks a fixed-point number held as a whole count of ten-thousandths: how a double becomes a
 * count, how counts add, subtract and scale, and how two such numbers multiply. Conversion and
 * product are both expected to round ties to even and to give no value once the result passes
 * maxRaw. The parameterised suites pair inputs with the raw count they must give, and a random
 * test compares multiply with a reference worked out in 128 bits inside the loop.
 */
#include "core/fixed4.h"

#include "test_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace termiva {
namespace {

struct FromDoubleCase {
    double value;
    // Expected count of ten-thousandths, so 5.5 is 55000.
    std::int64_t raw;
};

class Fixed4FromDouble : public testing::TestWithParam<FromDoubleCase> {};

TEST_P(Fixed4FromDouble, RoundsToNearestTiesToEven)
{
    const auto value = Fixed4::fromDouble(GetParam().value);
    // Must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->raw(), GetParam().raw);
}

// The last case shows that the limit is inclusive: 1e10 scaled by 10000 is 1e14, which is maxRaw
// itself.
INSTANTIATE_TEST_SUITE_P(Cases, Fixed4FromDouble,
                         testing::Values(FromDoubleCase{0.0, 0}, FromDoubleCase{5.5, 55000},
                                         FromDoubleCase{52.335, 523350}, FromDoubleCase{-52.335, -523350},
                                         // exact ties after scaling go to the even count
                                         FromDoubleCase{0.00025, 2}, FromDoubleCase{0.00035, 4},
                                         FromDoubleCase{0.00125, 12}, FromDoubleCase{-0.00035, -4},
                                         FromDoubleCase{-0.00125, -12},
                                         // scaled just below a half: 1.4999999999999998
                                         FromDoubleCase{0.00015, 1},
                                         FromDoubleCase{248.59125, 2485912},  // 2485912.5 -> even
                                         FromDoubleCase{1e10, Fixed4::maxRaw}));

TEST(Fixed4, FromDoubleRefusesWhatItCannotHold)
{
    EXPECT_FALSE(Fixed4::fromDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(Fixed4::fromDouble(std::numeric_limits<double>::infinity()));
    // Scales to 1.0000001e14, just past the limit that 1e10 still meets.
    EXPECT_FALSE(Fixed4::fromDouble(1.0000001e10));
    EXPECT_FALSE(Fixed4::fromDouble(-1e300));
}

TEST(Fixed4, ArithmeticIsExact)
{
    const Fixed4 a = Fixed4::fromRaw(4972);  // 0,4972
    const Fixed4 b = Fixed4::fromRaw(2486);
    EXPECT_EQ((a + b).raw(), 7458);
    EXPECT_EQ((b - a).raw(), -2486);
    // A whole factor scales the count directly, with no division by 10000: 50 x 52,335 is 2616,75,
    // or 26167500 counts.
    EXPECT_EQ((std::int16_t{50} * Fixed4::fromRaw(523350)).raw(), 26167500);
    // The lowest 16-bit factor gives about -3.28e18, which still fits in 64 bits. It lies far
    // beyond maxRaw, so this operator does not apply the limit that multiply does.
    EXPECT_EQ((std::int16_t{-32768} * Fixed4::fromRaw(Fixed4::maxRaw)).raw(), -32768 * Fixed4::maxRaw);
    EXPECT_DOUBLE_EQ(Fixed4::fromRaw(55000).toDouble(), 5.5);
}

struct ProductCase {
    std::int64_t a;
    std::int64_t b;
    std::int64_t raw;
};

class Fixed4Product : public testing::TestWithParam<ProductCase> {};

TEST_P(Fixed4Product, RoundsTheExactProductTiesToEven)
{
    const auto product = multiply(Fixed4::fromRaw(GetParam().a), Fixed4::fromRaw(GetParam().b));
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->raw(), GetParam().raw);
    // The product does not depend on the order of its factors.
    EXPECT_EQ(multiply(Fixed4::fromRaw(GetParam().b), Fixed4::fromRaw(GetParam().a))->raw(), GetParam().raw);
}

// Two counts multiplied carry the scale twice, so the product is divided by 10000 once: 15 x 5000
// = 75000 gives 7.5, a tie that goes to 8. Negative products mirror the positive ones.
INSTANTIATE_TEST_SUITE_P(Cases, Fixed4Product,
                         testing::Values(ProductCase{7457737, 50000, 37288685},     // 745,7737 x 5
                                         ProductCase{7457737, 170000, 126781529},   // x 17
                                         ProductCase{7457737, -60000, -44746422},   // x -6
                                         ProductCase{5, 10000, 5},                  // 0,0005 x 1
                                         ProductCase{5, 5000, 2},                   // 0,00025 -> even 2
                                         ProductCase{15, 5000, 8},                  // 0,00075 -> even 8
                                         ProductCase{-5, 5000, -2}, ProductCase{-15, 5000, -8},
                                         ProductCase{1, 1, 0}, ProductCase{5001, 1, 1},  // 0,00005001 -> 1
                                         ProductCase{Fixed4::maxRaw, 10000, Fixed4::maxRaw}));

// Small factors multiply in 64 bits, large ones in 128: both round alike,
// on either side of the boundary.
TEST(Fixed4, ProductIsTheSameInEitherWidth)
{
    // A fixed seed repeats the same factors on every run, so a reported failure can be reproduced.
    std::mt19937_64 random(31);
    const std::int64_t edge = std::int64_t{1} << 31;
    for (int i = 0; i < 100000; ++i) {
        // Spans -2^31 to 2^31 - 1. The remainder is taken unsigned and shifted down only after the
        // cast back to signed.
        const std::int64_t small = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * edge)) - edge;
        // One of the four values from 2^31 - 2 to 2^31 + 1, so factors fall on both sides of the
        // edge.
        const std::int64_t near = edge - 2 + static_cast<std::int64_t>(random() % 4);
        const std::int64_t large = static_cast<std::int64_t>(random() % 1'000'000'000'000);
        // The near, -near pair is about 4.6e14 after scaling and so always tests refusal; the last
        // two pairs stay small enough to test rounding.
        for (const auto& [a, b] : {std::pair{small, near}, std::pair{near, -near}, std::pair{small, large % 100000},
                                   std::pair{large, small % 1000}}) {
            __extension__ using Wide = __int128;
            const Wide product = static_cast<Wide>(a) * b;
            // Rounding works on the magnitude, since % on a negative product would give a negative
            // remainder and miss the comparison with 5000.
            const Wide magnitude = product < 0 ? -product : product;
            Wide quotient = magnitude / 10000;
            const Wide remainder = magnitude % 10000;
            if (remainder > 5000 || (remainder == 5000 && quotient % 2 != 0))
                ++quotient;
            const auto result = multiply(Fixed4::fromRaw(a), Fixed4::fromRaw(b));
            // The limit is tested after rounding, on the magnitude, so it is the same for both
            // signs.
            if (quotient > Fixed4::maxRaw) {
                ASSERT_FALSE(result) << a << " x " << b;
                continue;
            }
            ASSERT_TRUE(result) << a << " x " << b;
            const auto raw = static_cast<std::int64_t>(quotient);
            ASSERT_EQ(result->raw(), product < 0 ? -raw : raw) << a << " x " << b;
        }
    }
}

TEST(Fixed4, ProductBeyondTheLimitIsRefused)
{
    EXPECT_FALSE(multiply(Fixed4::fromRaw(Fixed4::maxRaw), Fixed4::fromRaw(Fixed4::maxRaw)));
    // One count above a factor of 1 is enough: 1e14 x 10001 / 10000 is 1.0001e14, while the factor
    // 10000 in the cases above passes.
    EXPECT_FALSE(multiply(Fixed4::fromRaw(Fixed4::maxRaw), Fixed4::fromRaw(10001)));
}

}  // namespace
}  // namespace termiva
