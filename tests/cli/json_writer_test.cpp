// The JSON text the --json report is made of: layout, numbers and strings.

#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace termiva::cli {
namespace {

// A container with members puts each on its own line, two spaces deeper than itself; an empty one
// closes at once as {} or [] with no line inside. The one line feed at the end of the text follows
// the outermost container.
TEST(CliJsonWriter, NestsAndIndents)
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

TEST(CliJsonWriter, NumbersInTheirShortestExactForm)
{
    JsonWriter json;
    json.beginArray();
    json.value(0.1);
    json.value(745.7737);
    // All sixteen digits are needed: cut to fifteen, the text would read back as a different
    // double.
    json.value(1.0 / 3.0);
    json.value(0.1f);  // not 0.10000000149011612
    // The float nearest to this literal is 1234.5677490234375. It has to be shortened as a float,
    // for the same value widened to double needs more digits to be exact.
    json.value(1234.5677f);
    json.value(-0.0);
    // JSON has no way to write NaN or infinity, so they become null and the text stays parsable.
    json.value(std::numeric_limits<double>::quiet_NaN());
    json.value(std::numeric_limits<double>::infinity());
    json.value(std::numeric_limits<float>::infinity());
    json.value(true);
    json.value(std::int64_t{-32768});
    json.endArray();
    EXPECT_EQ(json.text(), "[\n  0.1,\n  745.7737,\n  0.3333333333333333,\n  0.1,\n  1234.5677,\n  -0,\n"
                           "  null,\n  null,\n  null,\n  true,\n  -32768\n]\n");
}

// json includes the quotes but not the closing line feed, which the test adds. name also ends up
// in the test's name, so it has to be unique and made of letters, digits or underscores.
struct StringCase {
    const char* name;
    std::string text;
    std::string json;
};

void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliJsonString : public testing::TestWithParam<StringCase> {};

TEST_P(CliJsonString, EscapedAndValidUtf8)
{
    JsonWriter json;
    json.value(GetParam().text);
    EXPECT_EQ(json.text(), GetParam().json + "\n");
}

const std::string replacement = "\xEF\xBF\xBD";

// Each byte outside valid UTF-8 gets its own replacement mark: the surrogate ED A0 80 gives three,
// the cut-off E2 82 two. The control byte 7F passes as it is, because JSON demands escapes only
// for those below 20 hex.
INSTANTIATE_TEST_SUITE_P(
    Texts, CliJsonString,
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
}  // namespace termiva::cli
