// The JSON text the --json report is made of: layout, numbers and strings.

#include "core/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>
#include <ostream>

namespace termiva {
namespace {

// Fixes the whole layout: two spaces for each level, commas placed by the writer, an empty list or
// object kept on one line, and one newline at the end. In an object a key has to be written before
// its value, and each begin needs its end.
TEST(JsonWriter, NestsAndIndents)
{
    JsonWriter json;
    json.beginObject();
    json.key("a");
    json.value(1);
    json.key("list");
    json.beginArray();
    json.value("x");
    json.beginObject();
    json.endObject();
    json.endArray();
    json.key("empty");
    json.beginArray();
    json.endArray();
    json.endObject();
    EXPECT_EQ(json.text(), "{\n  \"a\": 1,\n  \"list\": [\n    \"x\",\n    {}\n  ],\n  \"empty\": []\n}\n");
}

TEST(JsonWriter, NumbersInTheirShortestExactForm)
{
    JsonWriter json;
    json.beginArray();
    json.value(0.1);
    json.value(745.7737);
    json.value(1.0 / 3.0);
    json.value(0.1f);  // not 0.10000000149011612
    json.value(1234.5677f);
    json.value(-0.0);
    // JSON has no way to write NaN or an infinity, so they become null for double as well as
    // float. Negative zero, by contrast, keeps its sign.
    json.value(std::numeric_limits<double>::quiet_NaN());
    json.value(std::numeric_limits<double>::infinity());
    json.value(std::numeric_limits<float>::infinity());
    json.value(true);
    // The braces pick the 64-bit integer type, so the number goes through the integer path rather
    // than a floating one.
    json.value(std::int64_t{-32768});
    json.endArray();
    EXPECT_EQ(json.text(), "[\n  0.1,\n  745.7737,\n  0.3333333333333333,\n  0.1,\n  1234.5677,\n  -0,\n"
                           "  null,\n  null,\n  null,\n  true,\n  -32768\n]\n");
}

// A number alone, as the writer puts it down.
template <typename Number> std::string written(Number number)
{
    // A value needs no list or object around it; the text is then the number and the closing
    // newline.
    JsonWriter json;
    json.value(number);
    return json.text();
}

// The shortest form that reads back, as the standard library's own shortest
// conversion gives it: plain or with an exponent, whichever is shorter.
template <typename Number> std::string standardShortest(Number number)
{
    // to_chars does not end its text with a zero, so the string is cut by the returned pointer. 64
    // characters are more than the shortest form of a double needs. The newline added matches the
    // one the writer puts at the end.
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr) + "\n";
}

TEST(JsonWriter, NumbersAsTheStandardShortestForm)
{
    // A fixed seed, so a failing value comes up again in the next run with the same standard
    // library.
    std::mt19937_64 random(21);
    std::vector<double> doubles{1e-7, 1e-5, 0.001, 12500, 100000, 1e15, 1e16, 1e21, 1.5e20, 5e-324, 1.7976931348623157e308,
                                2.2250738585072014e-308, 9007199254740993.0, 0.000123, 123456.789};
    // Beside a power of two the values below lie closer than those above.
    for (int power = -1074; power <= 1023; ++power)
        doubles.push_back(std::ldexp(1.0, power));
    // The powers of two that a float can hold, from its smallest to its largest. Kept as doubles
    // they lose nothing, and the cast back further down gives the same float.
    for (int power = -149; power <= 127; ++power)
        doubles.push_back(static_cast<double>(std::ldexp(1.0f, power)));
    for (int k = 0; k < 20000; ++k) {
        doubles.push_back(std::ldexp(std::uniform_real_distribution<double>(0.5, 1)(random),
                                     std::uniform_int_distribution<int>(-60, 60)(random)));
        // Numbers of four decimals up to 10000, the kind of value that Fixed4 holds.
        doubles.push_back(static_cast<double>(std::uniform_int_distribution<std::int64_t>(0, 100000000)(random)) / 10000);
        // Random bits reach exponents the ranges above do not. NaN and infinity are dropped,
        // because the writer gives null for them where to_chars gives a word.
        const std::uint64_t bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            doubles.push_back(any);
    }
    for (double d : doubles) {
        ASSERT_EQ(written(d), standardShortest(d)) << standardShortest(d);
        ASSERT_EQ(written(-d), standardShortest(-d)) << standardShortest(-d);
        // The same value is tried as a float too, since its shortest form is shorter: 0.1f is 0.1.
        // Doubles beyond the range of a float are left out.
        const auto f = static_cast<float>(d);
        if (std::isfinite(f)) {
            ASSERT_EQ(written(f), standardShortest(f)) << standardShortest(f);
        }
    }
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The expected JSON includes the quotes but not the final newline.
struct StringCase {
    const char* name;
    std::string text;
    std::string json;
};

// googletest finds this by the argument's type. Only the name is printed, which keeps the invalid
// bytes of some cases out of the test output.
void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << c.name;
}

class JsonString : public testing::TestWithParam<StringCase> {};

// The input may hold broken UTF-8, but the output has to be valid, or a reader could refuse the
// whole report.
TEST_P(JsonString, EscapedAndValidUtf8)
{
    JsonWriter json;
    json.value(GetParam().text);
    EXPECT_EQ(json.text(), GetParam().json + "\n");
}

// U+FFFD, the replacement character, as its three bytes in UTF-8.
const std::string replacement = "\xEF\xBF\xBD";

// Broken input costs one replacement for each rejected byte, not one for each sequence: C0 AF
// gives two, the surrogate ED A0 80 three, the cut-off E2 82 two. Valid text outside ASCII passes
// unchanged. Control characters below 0x20 are escaped, by a short form where the cases show one,
// while 0x7F is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonString,
    testing::Values(StringCase{"Czech", "předvolba 1 – 6812,5  l", "\"předvolba 1 – 6812,5  l\""},
                    StringCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                    StringCase{"Controls", std::string("\n\t\x01\x1f\x7f", 5), "\"\\n\\t\\u0001\\u001f\x7f\""},
                    StringCase{"FourBytes", "\xF0\x9F\x9A\xBF", "\"\xF0\x9F\x9A\xBF\""},
                    StringCase{"StrayContinuation", "a\x80z", "\"a" + replacement + "z\""},
                    StringCase{"Latin2Byte", "r\xF9z", "\"r" + replacement + "z\""},
                    StringCase{"Overlong", "\xC0\xAF", "\"" + replacement + replacement + "\""},
                    StringCase{"OverlongThreeBytes", "\xE0\x80\xAF", "\"" + replacement + replacement + replacement + "\""},
                    StringCase{"Surrogate", "\xED\xA0\x80", "\"" + replacement + replacement + replacement + "\""},
                    StringCase{"BeyondUnicode", "\xF4\x90\x80\x80",
                               "\"" + replacement + replacement + replacement + replacement + "\""},
                    StringCase{"CutShort", "x\xE2\x82", "\"x" + replacement + replacement + "\""}),
    [](const testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace termiva
