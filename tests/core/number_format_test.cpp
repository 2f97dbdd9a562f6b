/*
 * Pins down how numbers become text: a pattern with a fixed count of decimals, a comma for the
 * decimal point and ties rounded away from zero. A double is first cut to fifteen significant
 * digits and a float to seven, and only then rounded to the pattern, so that 2.675 behaves as it
 * reads and not as its binary value. Tables of single cases come first. After them the faster
 * forms, which give digits or tenths without a text, are held against the text itself or against
 * printf over many random values.
 */
#include "core/number_format.h"

#include "core/number_parse.h"

#include "test_printers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace termiva {
namespace {

// The views do not own their characters, so cases have to be built from literals or the pattern
// constants, which outlive the tests.
struct FormatCase {
    std::string_view pattern;
    std::int64_t raw;  // the value as a Fixed4 count
    std::string_view text;
};

// Gives googletest a readable line for a failing case in place of the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << '"' << c.pattern << "\" of raw " << c.raw << " -> \"" << c.text << '"';
}

// Carries no state; it exists to give the table its own type of parameter.
class FormatFixed4 : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed4, WritesThePatternRoundedHalfAwayFromZero)
{
    EXPECT_EQ(formatPattern(Fixed4::fromRaw(GetParam().raw), GetParam().pattern), GetParam().text);
}

// Raw counts are ten-thousandths: 55000 is 5,5. Raw 850 is 0,085, a tie at the second decimal, and
// goes to 0,09, while 425 is 0,0425 and stays at 0,04. Raw 99950 is 9,995 and carries into a new
// digit. A "0" in a pattern sets the least number of digits, so a larger number is written in full
// and not cut.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatFixed4,
    testing::Values(
        // schedule times
        FormatCase{patterns::scheduleTime, 55000, "05,50"}, FormatCase{patterns::scheduleTime, 0, "00,00"},
        FormatCase{patterns::scheduleTime, 240000, "24,00"}, FormatCase{patterns::scheduleTime, 850, "00,09"},
        FormatCase{patterns::scheduleTime, 425, "00,04"}, FormatCase{patterns::scheduleTime, 1005000, "100,50"},
        FormatCase{patterns::scheduleTime, 99950, "10,00"},  // carry through every digit
        FormatCase{patterns::scheduleTime, -850, "-00,09"},  // a tie away from zero on the negative side
        // half hours
        FormatCase{patterns::halfHour, 65000, "06,5"}, FormatCase{patterns::halfHour, 240000, "24,0"},
        FormatCase{patterns::halfHour, 5000, "00,5"}, FormatCase{patterns::halfHour, 1005000, "100,5"},
        // optional integer digits: "#" writes only digits the number has
        FormatCase{patterns::stepHours, 5000, "0,500"}, FormatCase{patterns::stepHours, 170, "0,017"},
        FormatCase{patterns::stepHours, 12345678, "1234,568"},
        FormatCase{patterns::rowVolume, 3500000, "350,0"}, FormatCase{patterns::rowVolume, 833333, "83,3"},
        FormatCase{patterns::rowVolume, 99999, "10,0"},
        // the unit follows the digits exactly as the pattern writes it
        FormatCase{patterns::storageEnergy, 1234500, "123,5kWh"},
        FormatCase{patterns::storageEnergy, 400, "0,0kWh"},
        FormatCase{patterns::storageVolume, 25000000, "2500,0  l"},
        FormatCase{patterns::heatingPower, 42500, "4,3 kW"},
        FormatCase{patterns::totalHeat, 785025, "78,50 kWh"},
        FormatCase{patterns::totalHeat, 7457737, "745,77 kWh"},
        FormatCase{patterns::totalHeat, 7457750, "745,78 kWh"},
        // no thousands separator, whatever the size
        FormatCase{patterns::heatingPower, Fixed4::maxRaw, "10000000000,0 kW"}));

// The same table for doubles. The value is an ordinary binary number, so the decimal written in
// the source may be a little off from what is stored.
struct DoubleCase {
    std::string_view pattern;
    double value;
    std::string_view text;
};

void PrintTo(const DoubleCase& c, std::ostream* os)
{
    *os << '"' << c.pattern << "\" of " << c.value << " -> \"" << c.text << '"';
}

class FormatDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(FormatDouble, TakesFifteenDigitsThenRounds)
{
    EXPECT_EQ(formatPattern(GetParam().value, GetParam().pattern), GetParam().text);
}

// Fifteen digits first, then the pattern: 2.675 is stored slightly below that number, becomes
// 2,67500000000000 and only then goes up to 2,68. Rounding the stored value directly would give
// 2,67. The same step hides the error left by a subtraction such as 916.7 - 833.3. Negative zero
// loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatDouble,
    testing::Values(
        DoubleCase{patterns::rowVolume, 350.0, "350,0"},
        DoubleCase{patterns::storageEnergy, 123.45, "123,5kWh"},
        // 0.15 is 0.1499999999999999944... in binary; its 15-digit value is
        // 0.150000000000000, a tie that goes away from zero.
        DoubleCase{patterns::rowVolume, 0.15 * 10, "1,5"}, DoubleCase{"0.0", 0.15, "0,2"},
        DoubleCase{"0.0", -0.15, "-0,2"}, DoubleCase{"0.00", 2.675, "2,68"},
        // 1000/12*1 and what remains after the rounded parts
        DoubleCase{patterns::rowVolume, 1000.0 / 12.0, "83,3"},
        DoubleCase{patterns::rowVolume, 916.7 - 833.3, "83,4"},
        DoubleCase{patterns::storageVolume, 6812.5, "6812,5  l"},
        DoubleCase{patterns::heatingPower, 31.073904166666667, "31,1 kW"},
        DoubleCase{patterns::heatingPower, 4.25, "4,3 kW"},
        DoubleCase{patterns::heatingPower, 9.96, "10,0 kW"},
        DoubleCase{patterns::storageVolume, 1e20, "100000000000000000000,0  l"},
        DoubleCase{patterns::storageEnergy, 0.04, "0,0kWh"}, DoubleCase{patterns::storageEnergy, 0.0, "0,0kWh"},
        DoubleCase{patterns::storageEnergy, -0.0, "0,0kWh"}, DoubleCase{patterns::storageEnergy, 1e-300, "0,0kWh"}));

// Separate from the doubles because a float carries fewer true digits. Taken to fifteen digits it
// would show binary noise, which the last case makes visible with eight decimals.
TEST(FormatFloat, TakesSevenDigitsThenRounds)
{
    // The float nearest 7/60 is 0.11666666716...; seven digits, then three.
    EXPECT_EQ(formatPattern(7.0f / 60.0f, patterns::stepHours), "0,117");
    EXPECT_EQ(formatPattern(1.0f / 60.0f, patterns::stepHours), "0,017");
    EXPECT_EQ(formatPattern(60.0f / 60.0f, patterns::stepHours), "1,000");
    EXPECT_EQ(formatPattern(2.0f / 60.0f, patterns::stepHours), "0,033");
    EXPECT_EQ(formatPattern(6.5f, patterns::halfHour), "06,5");
    // 0.1f is 0.100000001490116...: seven digits leave 0.1000000.
    EXPECT_EQ(formatPattern(0.1f, "0.00000000"), "0,10000000");
}

TEST(FormatInteger, WritesTheExactValue)
{
    EXPECT_EQ(formatPattern(std::int64_t{24}, patterns::halfHour), "24,0");
    EXPECT_EQ(formatPattern(std::int64_t{-7}, patterns::scheduleTime), "-07,00");
    // The magnitude of the smallest value does not fit into the signed type, so it cannot simply
    // be negated before its digits are written.
    EXPECT_EQ(formatPattern(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808");
}

// NaN and infinity are shown as zero with the unit, so a text keeps its usual form even when a
// calculation did not produce a number.
TEST(FormatPattern, NonFiniteDoublesNeverReachTheText)
{
    EXPECT_EQ(formatPattern(std::numeric_limits<double>::quiet_NaN(), patterns::heatingPower), "0,0 kW");
    EXPECT_EQ(formatPattern(std::numeric_limits<double>::infinity(), patterns::heatingPower), "0,0 kW");
}

// The tenths that the variants compare by are the ones the texts show:
// rounding at the fifteenth digit, then half away from zero.
TEST(RoundedTenths, AreTheTenthsTheOneDecimalTextShows)
{
    // The expected tenths are a whole number with its sign: 311 stands for 31,1.
    struct Case {
        double value;
        std::int64_t tenths;
    };
    // 0.04999999999999999 has sixteen digits; at fifteen it becomes 0,05, a tie, and so gives 1
    // tenth where plain rounding would give 0. Values that are not finite count as 0, in line with
    // their text.
    for (const Case c :
         {Case{356.45, 3565}, Case{6812.5, 68125}, Case{31.05, 311}, Case{0.04999999999999999, 1}, Case{-0.04, 0},
          Case{-0.05, -1}, Case{0, 0}, Case{1e-300, 0}, Case{std::numeric_limits<double>::quiet_NaN(), 0},
          Case{std::numeric_limits<double>::infinity(), 0}})
        EXPECT_EQ(roundedTenths(c.value), c.tenths) << c.value;
    // Steps of half a tenth, so an odd k sits on a tie. The small second term moves positive
    // values just below, exactly onto or just above it as k % 3 is 0, 1 or 2; negative ones are
    // moved towards zero. It stays far larger than the fifteenth digit, so it has to decide the
    // rounding.
    for (int k = -2000; k <= 2000; ++k) {
        const double value = k * 0.05 + k * 1e-9 * (k % 3 - 1);
        // A small negative value shows as "-0,0": its tenths are 0 all the same.
        const std::string shown = formatPattern(value, "0.0");
        const std::int64_t tenths = roundedTenths(value);
        // Rebuilds the text from the tenths: 311 splits into "31" and "1". A single digit has no
        // whole part, so 3 becomes "0,3".
        const std::string digits = std::to_string(tenths < 0 ? -tenths : tenths);
        const std::string whole = digits.size() < 2 ? "0" : digits.substr(0, digits.size() - 1);
        // The sign comes from the value and not from the tenths, since -0.03 has 0 tenths but
        // shows as "-0,0".
        const std::string expected = (value < 0 ? "-" : "") + whole + "," + digits.back();
        EXPECT_EQ(shown, expected) << value;
    }
}

// The fifteen digits come from integer arithmetic where a design's values
// lie and from printf elsewhere; both must be printf's correctly rounded
// digits, exact ties going to the even digit.
SignificantDigits digitsByPrintf(double value)
{
    // One digit before the point and fourteen after it make fifteen. The sign is taken separately,
    // hence the absolute value.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string text = buffer;
    // A comparison with zero, so negative zero counts as not negative, just as the tested function
    // has it.
    SignificantDigits expected{value < 0, 0, 0};
    // Reads the digits as one whole number and skips the decimal point, whichever sign the locale
    // uses for it.
    for (const char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9')
            expected.digits = expected.digits * 10 + static_cast<std::uint64_t>(c - '0');
    // The digits now stand for a whole number, so the exponent drops by the fourteen places moved:
    // 2.675 becomes 267500000000000 with exponent -14.
    expected.exponent = std::stoi(text.substr(text.find('e') + 1)) - 14;
    return expected;
}

TEST(SignificantDigits, AreThoseOfPrintf)
{
    // In a tie the last kept digit decides: 1024.000244140625 ends in 2 before the final 5 and
    // stays, while 123456789012345.5 ends in 5 and goes up to 6. The smallest and the largest
    // double are here for the far ends of the range.
    std::vector<double> values = {1.0, 0.1, 0.15, 2.675, 1e-5, 1e20, 9.999999999999995, 999999999999999.5,
                                  // exact ties at the sixteenth digit: 1024 + 2^-12, 123456789012345,5
                                  1024.000244140625, 123456789012345.5, 1234567890123455.0, 0.5, 4.35, 1e15,
                                  1e14, 2.5e-6, 3e21, 1e-300, 5e-324, 1.7976931348623157e308};
    // Right below a power of ten the fifteen digits may round up to the power itself, which has to
    // raise the exponent by one and not leave a sixteenth digit.
    for (int power = -8; power <= 22; ++power) {
        const double ten = std::pow(10.0, power);
        values.insert(values.end(), {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300)});
    }
    std::mt19937_64 random(2026);
    // The shift leaves 53 random bits, as many as a double holds, and the division by 2^53 brings
    // them to between 0 and 1.
    for (int k = 0; k < 200000; ++k) {
        // Any mantissa, magnitudes from 2^-30 to 2^80.
        const double mantissa = static_cast<double>(random() >> 11) / 9007199254740992.0;
        values.push_back(std::ldexp(1 + mantissa, static_cast<int>(random() % 110) - 30));
        // Sums of halves, quarters and tenths, as volumes and heats are.
        values.push_back(static_cast<double>(random() % 100000000) / 8 - static_cast<double>(random() % 1000) / 10);
    }
    for (const double value : values) {
        for (const double signed_ : {value, -value}) {
            const SignificantDigits digits = significantDigits(signed_);
            const SignificantDigits expected = digitsByPrintf(signed_);
            ASSERT_EQ(digits.negative, expected.negative) << signed_;
            ASSERT_EQ(digits.digits, expected.digits) << signed_;
            ASSERT_EQ(digits.exponent, expected.exponent) << signed_;
        }
    }
    // Zero has no leading digit, so its exponent is a convention: -14, the same that printf's zero
    // leads to. NaN is turned into this zero too.
    EXPECT_EQ(significantDigits(0.0), (SignificantDigits{false, 0, -14}));
    EXPECT_EQ(significantDigits(-0.0), (SignificantDigits{false, 0, -14}));
    EXPECT_EQ(significantDigits(std::numeric_limits<double>::quiet_NaN()), (SignificantDigits{false, 0, -14}));
}

// A cut part's volume is taken as the number its text shows: the same
// rounding without the text, down to the sign of a zero.
TEST(ShownTenths, AreWhatTheTextShowsAndReadsBackAs)
{
    // Hand-picked values on both sides of a tie, zeros of either sign, and magnitudes at which a
    // count of tenths no longer fits into fifteen digits.
    std::vector<double> values = {0.0, -0.0, 0.04, -0.04, 0.05, -0.05, 0.15 * 10, 83.33333333333333, 916.7 - 833.3,
                                  1e13, 99999999999999.95, 1e14, 123456789012345.5, 1e17, 1e18, 1e20, 1e-300,
                                  std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(7);
    for (int k = 0; k < 100000; ++k) {
        // Volumes cut the way a schedule cuts them: a volume over an interval in steps of 0,05 h,
        // times a part of it. The part may be longer than the interval, so the remainder becomes
        // negative too. The last value inserted is unrelated to a schedule: random bits scaled to
        // below 8192.
        const double litres = static_cast<double>(random() % 32768);
        const double hours = static_cast<double>(random() % 480 + 1) / 20;
        const double part = static_cast<double>(random() % 480) / 20;
        const double cut = litres / hours * part;
        values.insert(values.end(), {cut, litres - cut, -cut, std::ldexp(static_cast<double>(random() >> 11), -40)});
    }
    for (const double value : values) {
        // Rounds once; the texts, the number and the count below are then taken from this one
        // object and have to agree.
        const ShownTenths shown(value);
        const std::string text = formatPattern(value, patterns::rowVolume);
        ASSERT_EQ(shown.text(patterns::rowVolume), text) << value;
        // These patterns share the one decimal and differ in their unit, so the same rounded
        // tenths have to serve each of them.
        for (const std::string_view pattern : {patterns::storageEnergy, patterns::storageVolume, patterns::heatingPower})
            ASSERT_EQ(shown.text(pattern), formatPattern(value, pattern)) << value;
        const double readBack = *parseDouble(text);
        // Compared bit by bit because == takes 0.0 and -0.0 as equal: the text "-0,0" reads back
        // as negative zero, and number() has to return exactly that.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(shown.number()), std::bit_cast<std::uint64_t>(readBack)) << text;
        ASSERT_EQ(shown.count(), roundedTenths(value)) << value;
    }
    // A pattern of other decimals is formatted whole.
    EXPECT_EQ(ShownTenths(2.675).text("0.00"), "2,68");
}

// For numbers shown without a fixed count of decimals. A Fixed4 is written exactly, so raw 167
// gives 0,0167. A double is limited to fifteen digits, which is why 2/3 ends in 7, and very large
// or very small ones take an exponent with its sign. Negative zero is a plain "0".
TEST(PlainText, DropsTrailingZerosAndTheComma)
{
    EXPECT_EQ(plainText(std::int64_t{350}), "350");
    EXPECT_EQ(plainText(std::int64_t{0}), "0");
    EXPECT_EQ(plainText(std::int64_t{-32768}), "-32768");
    EXPECT_EQ(plainText(Fixed4::fromRaw(65000)), "6,5");
    EXPECT_EQ(plainText(Fixed4::fromRaw(240000)), "24");
    EXPECT_EQ(plainText(Fixed4::fromRaw(167)), "0,0167");
    EXPECT_EQ(plainText(Fixed4::fromRaw(-5)), "-0,0005");
    EXPECT_EQ(plainText(Fixed4::fromRaw(0)), "0");
    EXPECT_EQ(plainText(0.5), "0,5");
    EXPECT_EQ(plainText(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(plainText(2.0 / 3.0), "0,666666666666667");
    EXPECT_EQ(plainText(52.335), "52,335");
    EXPECT_EQ(plainText(-0.0), "0");
    EXPECT_EQ(plainText(1e20), "1E+20");
    EXPECT_EQ(plainText(-2.5e-20), "-2,5E-20");
}

}  // namespace
}  // namespace termiva
