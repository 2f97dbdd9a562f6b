/*
 * Checks the readers that turn decimal-comma text into a Fixed4, a double or a 16-bit integer, and
 * that formatted numbers can be read back. Tables of texts and expected results drive the Fixed4
 * and integer readers, with an empty optional standing for a refused text. The double reader is
 * compared with literals and with strtod on random decimals. The last two tests send random Fixed4
 * values out through formatPattern or plainText and in again through the parsers. The random seeds
 * are fixed, so a failing run can be repeated.
 */
#include "core/number_parse.h"

#include "core/number_format.h"
#include "test_printers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <random>

namespace termiva {
namespace {

// The expected raw value counts ten-thousandths: "05,50" is 5,5 and so 55000.
struct Fixed4Case {
    std::string_view text;
    std::optional<std::int64_t> raw;  // empty: not a number
};

// GoogleTest finds this overload by argument-dependent lookup and shows a failing case by its text
// instead of the struct's bytes. The quotes make "" and " " visible in the message.
void PrintTo(const Fixed4Case& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParseFixed4 : public testing::TestWithParam<Fixed4Case> {};

TEST_P(ParseFixed4, ReadsTheExactDecimal)
{
    const auto value = parseFixed4(GetParam().text);
    // A mismatch ends the test here, so below this line a value in one optional means a value in
    // the other and both can be dereferenced.
    ASSERT_EQ(value.has_value(), GetParam().raw.has_value());
    if (value) {
        EXPECT_EQ(value->raw(), *GetParam().raw);
    }
}

// One raw unit is 0,0001. "0,00005" is half a unit and ties to the even 0, "0,00015" is one and a
// half and goes to 2, and "0,000050001" lies just past the tie and gives 1. Leading zeros do not
// count towards the size, but "10000000000,0001" is one unit past maxRaw and is refused. Digits
// may be missing on one side of the comma, not on both.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseFixed4,
    testing::Values(Fixed4Case{"05,50", 55000}, Fixed4Case{"0,017", 170}, Fixed4Case{"24,0", 240000},
                    Fixed4Case{"24,00", 240000}, Fixed4Case{"24", 240000}, Fixed4Case{"  6,5  ", 65000},
                    Fixed4Case{"-0,0005", -5}, Fixed4Case{"+3", 30000}, Fixed4Case{",5", 5000}, Fixed4Case{"5,", 50000},
                    Fixed4Case{"0,0167", 167},
                    // more than four decimals round to nearest, ties to even
                    Fixed4Case{"0,00005", 0}, Fixed4Case{"0,00015", 2}, Fixed4Case{"0,000050001", 1},
                    Fixed4Case{"-0,00015", -2}, Fixed4Case{"0,99995", 10000}, Fixed4Case{"10000000000", Fixed4::maxRaw},
                    Fixed4Case{"0000000000000001", 10000}, Fixed4Case{"10000000000,0001", std::nullopt},
                    Fixed4Case{"99999999999", std::nullopt}, Fixed4Case{"", std::nullopt},
                    Fixed4Case{" ", std::nullopt}, Fixed4Case{",", std::nullopt}, Fixed4Case{"-", std::nullopt},
                    Fixed4Case{"5.5", std::nullopt}, Fixed4Case{"1,2,3", std::nullopt}, Fixed4Case{"1e3", std::nullopt},
                    Fixed4Case{"5 5", std::nullopt}, Fixed4Case{"Text1", std::nullopt},
                    Fixed4Case{"--5", std::nullopt}));

TEST(ParseDouble, ReadsTheNearestDouble)
{
    // An empty optional never equals a plain double, so comparing with a literal also proves that
    // the text was accepted.
    EXPECT_EQ(parseDouble("05,50"), 5.5);
    EXPECT_EQ(parseDouble("24,0"), parseDouble("24,00"));
    EXPECT_EQ(parseDouble("83,3"), 83.3);
    EXPECT_EQ(parseDouble(" -0,1 "), -0.1);
    EXPECT_EQ(parseDouble("8"), 8.0);
    EXPECT_EQ(parseDouble(",25"), 0.25);
    EXPECT_EQ(parseDouble("0," + std::string(400, '0') + "1"), 0.0);  // below the smallest double
    EXPECT_EQ(parseDouble("0," + std::string(309, '0') + "5"), 5e-310);  // below the normal range, still held
    EXPECT_EQ(parseDouble("1" + std::string(308, '0') + ",0"), 1e308);  // past the fast path, correctly rounded
    EXPECT_FALSE(parseDouble("1" + std::string(400, '0')));           // beyond the largest
    EXPECT_FALSE(parseDouble(""));
    EXPECT_FALSE(parseDouble("8.5"));
    EXPECT_FALSE(parseDouble("inf"));
    EXPECT_FALSE(parseDouble("nan"));
}

TEST(ParseDouble, AgreesWithTheLibraryOnRandomDecimals)
{
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int> lengths(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 20000; ++i) {
        std::string integer;
        std::string fraction;
        // Lengths 8 and 16 leave no integer digits, so texts such as ",25" are tried too. The
        // fraction has at least one digit, so there is always a number to read.
        for (int n = lengths(random) % 8; n > 0; --n)
            integer += static_cast<char>('0' + digit(random));
        for (int n = lengths(random); n > 0; --n)
            fraction += static_cast<char>('0' + digit(random));
        // In the "C" locale strtod wants a point, so the same digits are joined once with a point
        // and once with a comma.
        const double expected = std::strtod((integer + "." + fraction).c_str(), nullptr);
        EXPECT_EQ(parseDouble(integer + "," + fraction), expected) << integer << ',' << fraction;
    }
}

struct Int16Case {
    std::string_view text;
    std::optional<std::int16_t> value;
};

void PrintTo(const Int16Case& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParseInt16 : public testing::TestWithParam<Int16Case> {};

TEST_P(ParseInt16, RoundsTiesToEvenWithinRange)
{
    EXPECT_EQ(parseInt16(GetParam().text), GetParam().value);
}

// The range is checked after rounding: "32766,5" ties to the even 32766 and fits, while "32767,5"
// ties to 32768, one past the largest value, and is refused.
INSTANTIATE_TEST_SUITE_P(Texts, ParseInt16,
                         testing::Values(Int16Case{"2500", 2500}, Int16Case{"0", 0}, Int16Case{"2,5", 2},
                                         Int16Case{"3,5", 4}, Int16Case{"-2,5", -2}, Int16Case{"2,5001", 3},
                                         Int16Case{"2,4999", 2}, Int16Case{"32767", 32767}, Int16Case{"32767,4", 32767},
                                         Int16Case{"32766,5", 32766}, Int16Case{"-32768", -32768},
                                         Int16Case{"32767,5", std::nullopt}, Int16Case{"32768", std::nullopt},
                                         Int16Case{"-32769", std::nullopt},
                                         Int16Case{"99999999999999999999", std::nullopt}, Int16Case{"", std::nullopt},
                                         Int16Case{" ", std::nullopt}, Int16Case{"abc", std::nullopt}));

// What a pattern writes reads back as the value rounded as the pattern rounds.
TEST(NumberText, PatternTextsReadBackAsTheRoundedValue)
{
    struct Shape {
        std::string_view pattern;
        std::string_view unit;
        int decimals;
    };
    const Shape shapes[] = {{patterns::scheduleTime, "", 2},     {patterns::halfHour, "", 1},
                            {patterns::stepHours, "", 3},        {patterns::rowVolume, "", 1},
                            {patterns::storageEnergy, "kWh", 1}, {patterns::storageVolume, "  l", 1},
                            {patterns::heatingPower, " kW", 1},  {patterns::totalHeat, " kWh", 2}};
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::int64_t> raws(-10'000'000'000, 10'000'000'000);
    for (int i = 0; i < 20000; ++i) {
        const Fixed4 value = Fixed4::fromRaw(raws(random));
        // Integer division drops the remainder towards zero, so the rounding is done on the
        // magnitude and the sign put back afterwards.
        const std::int64_t magnitude = value.raw() < 0 ? -value.raw() : value.raw();
        for (const Shape& shape : shapes) {
            std::string text = formatPattern(value, shape.pattern);
            // The unit must be there before its length is cut off, and it must go because the
            // parser accepts no letters.
            ASSERT_TRUE(text.ends_with(shape.unit)) << text;
            text.resize(text.size() - shape.unit.size());
            const auto readBack = parseFixed4(text);
            ASSERT_TRUE(readBack.has_value()) << text;
            // The raw size of one step in the last decimal shown. With one decimal it is 1000, so
            // 1,25 (raw 12500) becomes 13000 / 1000 * 1000 = 13000, where ties to even would give
            // 12000.
            std::int64_t unit = 1;
            for (int d = shape.decimals; d < 4; ++d)
                unit *= 10;
            const std::int64_t rounded = (magnitude + unit / 2) / unit * unit;  // half away from zero
            EXPECT_EQ(readBack->raw(), value.raw() < 0 ? -rounded : rounded)
                << shape.pattern << " of " << plainText(value);
        }
        EXPECT_EQ(parseFixed4(plainText(value)), value);
    }
}

// The tables take a cut time as the Fixed4's own double rather than reading
// its plain text back: both are the double nearest the same decimal.
TEST(NumberText, PlainTextOfAFixed4ReadsBackAsItsDouble)
{
    std::mt19937_64 random(48);
    std::uniform_int_distribution<std::int64_t> raws(-Fixed4::maxRaw, Fixed4::maxRaw);
    // Raw values up to a million are at most 100 h either way, sizes that draws over the full
    // range would hardly ever hit.
    std::uniform_int_distribution<std::int64_t> hours(-1'000'000, 1'000'000);
    for (int i = 0; i < 100000; ++i) {
        for (const Fixed4 value : {Fixed4::fromRaw(raws(random)), Fixed4::fromRaw(hours(random))}) {
            const auto readBack = parseDouble(plainText(value));
            ASSERT_TRUE(readBack.has_value());
            // Bits are compared because == would take -0.0 for 0.0.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*readBack), std::bit_cast<std::uint64_t>(value.toDouble()))
                << plainText(value);
        }
    }
}

}  // namespace
}  // namespace termiva
