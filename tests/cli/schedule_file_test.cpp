// The schedule file reader on its own: the intervals it hands on, in the texts
// the schedule window would hold. Its fault lines are checked through the
// program in cli_error_test.cpp.

#include "cli/schedule_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace termiva {

void PrintTo(const ScheduleInterval& interval, std::ostream* os)
{
    *os << "{" << interval.start << " - " << interval.end << ": " << interval.volume << "}";
}

namespace cli {
namespace {

using Intervals = std::vector<ScheduleInterval>;

LoadedSchedule parsed(std::string_view text, const PeriodEnd& periodEnd = {})
{
    auto loaded = parseScheduleText(text, "rozpis.txt", periodEnd);
    if (!loaded) {
        ADD_FAILURE() << loaded.problem().message;
        return {};
    }
    return std::move(loaded).value();
}

TEST(CliScheduleFile, FillsTheGapsAsTheWindowDoes)
{
    const LoadedSchedule loaded = parsed("5,5;7;200\n8;9;100\n");
    EXPECT_EQ(loaded.schedule.intervals, (Intervals{{"00,00", "05,50", "0"},
                                                    {"05,50", "07,00", "200"},
                                                    {"07,00", "08,00", "0"},
                                                    {"08,00", "09,00", "100"},
                                                    {"09,00", "24,0", "0"}}));
    EXPECT_TRUE(loaded.pridanKonec);
    EXPECT_EQ(loaded.objemCelkem, 300);
    EXPECT_EQ(loaded.schedule.periodStart, "00,00");
    EXPECT_EQ(loaded.schedule.periodEnd, "24,0");
}

TEST(CliScheduleFile, NothingAppendedWhenTheLastIntervalEndsThePeriod)
{
    const LoadedSchedule loaded = parsed("0;6;100\n6;8;50\n", PeriodEnd{Fixed4::fromInt(8), "08,0"});
    EXPECT_EQ(loaded.schedule.intervals, (Intervals{{"00,00", "06,00", "100"}, {"06,00", "08,00", "50"}}));
    EXPECT_FALSE(loaded.pridanKonec);
    EXPECT_EQ(loaded.schedule.periodEnd, "08,0");
}

TEST(CliScheduleFile, AppendedIntervalEndsWithThePeriodEndText)
{
    const LoadedSchedule loaded = parsed("1;2;10\n", PeriodEnd{Fixed4::fromRaw(65000), "06,5"});
    ASSERT_EQ(loaded.schedule.intervals.size(), 3u);
    EXPECT_EQ(loaded.schedule.intervals.back(), (ScheduleInterval{"02,00", "06,5", "0"}));
}

TEST(CliScheduleFile, CommentsBlanksLineEndsAndByteOrderMark)
{
    const LoadedSchedule loaded =
        parsed("\xEF\xBB\xBF# ranní odběr\r\n\t 0 ; 5 ;\t100 # sprchy\r\n\r\n  \n5;24;+20#bez mezery\n");
    EXPECT_EQ(loaded.schedule.intervals, (Intervals{{"00,00", "05,00", "100"}, {"05,00", "24,00", "20"}}));
    EXPECT_EQ(loaded.objemCelkem, 120);
    // Old Mac line ends, CR alone, are line ends too.
    EXPECT_EQ(parsed("# ráno\r0;5;100\r5;24;20\r").schedule.intervals, loaded.schedule.intervals);
}

TEST(CliScheduleFile, SixteenRowsAndTheAppendedOneFit)
{
    std::string text;
    for (int hour = 0; hour < 16; ++hour)
        text += std::to_string(hour) + ";" + std::to_string(hour + 1) + ";10\n";
    const LoadedSchedule loaded = parsed(text);
    EXPECT_EQ(loaded.schedule.intervals.size(), 17u);
    EXPECT_TRUE(loaded.pridanKonec);
}

TEST(CliScheduleFile, TotalUpToTheLargestVolume)
{
    EXPECT_EQ(parsed("0;1;32767\n1;2;0\n").objemCelkem, 32767);
}

// Times are held to hundredths, rounded half away from zero from the typed
// decimal itself.
struct TimeCase {
    const char* typed;
    const char* held;
};

void PrintTo(const TimeCase& c, std::ostream* os)
{
    *os << c.typed << " -> " << c.held;
}

class CliScheduleTime : public testing::TestWithParam<TimeCase> {};

TEST_P(CliScheduleTime, HeldAsTheWindowWritesIt)
{
    const LoadedSchedule loaded = parsed(std::string("0;") + GetParam().typed + ";1\n");
    ASSERT_FALSE(loaded.schedule.intervals.empty());
    EXPECT_EQ(loaded.schedule.intervals.front().end, GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Texts, CliScheduleTime,
                         testing::Values(TimeCase{"5", "05,00"}, TimeCase{"5.5", "05,50"}, TimeCase{"5,5", "05,50"},
                                         TimeCase{"0,25", "00,25"}, TimeCase{"12", "12,00"},
                                         TimeCase{"5,004", "05,00"}, TimeCase{"5,005", "05,01"},
                                         // 5,00499 would become 5,0050 at four decimals
                                         // and then 05,01: rounded once, it is 05,00.
                                         TimeCase{"5,00499", "05,00"}, TimeCase{"23,995", "24,00"},
                                         TimeCase{"0,005", "00,01"}));

// Checks read the held time, so rounding can join two intervals or part them.
TEST(CliScheduleFile, OrderIsCheckedOnTheHeldTimes)
{
    EXPECT_EQ(parsed("0;5,004;1\n5,001;6;1\n").schedule.intervals.size(), 3u);  // 05,00 meets 05,00
    const auto late = parseScheduleText("0;5,006;1\n5,004;6;1\n", "rozpis.txt", {});
    ASSERT_FALSE(late);
    EXPECT_EQ(late.problem().message, "rozpis.txt:2: začátek 5,004 je dřív než konec předchozího řádku 5,006");
    // A row whose held times meet has no length: no interval, however typed.
    const auto none = parseScheduleText("0;5,004;1\n5;5,001;1\n", "rozpis.txt", {});
    ASSERT_FALSE(none);
    EXPECT_EQ(none.problem().message, "rozpis.txt:2: konec 5,001 je stejný jako začátek: řádek nemá žádnou délku");
    const auto atEnd = parseScheduleText("20;24,004;1\n", "rozpis.txt", {});
    EXPECT_TRUE(atEnd);  // held as 24,00
}

}  // namespace
}  // namespace cli
}  // namespace termiva
