#include "core/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace termiva::test {
namespace {

struct ShownCase {
    std::string raw;
    std::string shown;
};

TEST(VisibleText, EscapesWhatActsOnATerminal)
{
    const ShownCase cases[] = {
        {"Ohřev 5,5 h", "Ohřev 5,5 h"},
        {"a\\b", "a\\\\b"},
        {"\x1b[2J\t\r", "\\x1b[2J\\x09\\x0d"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},           // C1 control sequence introducer
        {"\xe2\x80\xae" "cba", "\\xe2\\x80\\xaecba"},  // right-to-left override
        {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"ž\xc5", "ž\\xc5"},                           // a sequence cut off at the end
        {"€😀", "€😀"},
    };
    for (const ShownCase& c : cases)
        EXPECT_EQ(visibleText(c.raw), c.shown) << c.shown;
}

TEST(VisibleText, CutsLongTextsAtWholeCharacters)
{
    EXPECT_EQ(visibleText("žluťoučký", 4), "žluť…");
    EXPECT_EQ(visibleText("žluť", 4), "žluť");
    // An escaped byte counts as one character.
    EXPECT_EQ(visibleText("\x1b\x1b\x1b", 2), "\\x1b\\x1b…");
    EXPECT_EQ(visibleText(std::string(1 << 20, '9')), std::string(40, '9') + "…");
}

}  // namespace
}  // namespace termiva::test
