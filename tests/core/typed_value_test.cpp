#include "core/typed_value.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace termiva {
namespace {

using namespace typed_value;

// A bar of the schedule window (half an hour a step, 0 to 24 h), of a
// one-minute step (0,017 h stored, so the times drift from whole minutes)
// and a heating bar of a 0-8 h period.
const TimeBar halfHours{Fixed4::fromRaw(5000), 0, 48, "00.00", "Čas"};
const TimeBar oneMinute{Fixed4::fromRaw(170), 0, 1411, "00.00", "Čas"};
const TimeBar afterFive{Fixed4::fromRaw(5000), 10, 48, "00.00", "Čas"};
const TimeBar heating{Fixed4::fromRaw(5000), 0, 16, "00.0", "Začátek ohřevu"};
const TimeBar dayHeating{Fixed4::fromRaw(5000), 0, 48, "00.0", "Konec ohřevu"};

// Either the position or the start of the refusal.
using Expected = std::variant<int, std::string>;

struct TimeCase {
    const char* typed;
    const TimeBar* bar;
    Expected expected;
};

class TypedTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TypedTime, LandsOnAStepOrIsRefused)
{
    const TimeCase& c = GetParam();
    const auto outcome = timePosition(c.typed, *c.bar);
    if (const int* position = std::get_if<int>(&c.expected)) {
        ASSERT_TRUE(outcome.ok()) << c.typed << ": " << outcome.problem().message;
        EXPECT_EQ(*outcome, *position) << c.typed;
    } else {
        ASSERT_FALSE(outcome.ok()) << c.typed << " gave " << *outcome;
        EXPECT_EQ(outcome.problem().message, std::get<std::string>(c.expected)) << c.typed;
    }
}

const std::string notATime = " není čas: zadejte hodiny s desetinnou čárkou (7,5) nebo hodiny a minuty (7:30).";

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTime,
    ::testing::Values(
        // The three ways of writing half past seven, and a whole hour.
        TimeCase{"7,5", &halfHours, 15}, TimeCase{"7.5", &halfHours, 15}, TimeCase{"7:30", &halfHours, 15},
        TimeCase{" 07,50 ", &halfHours, 15}, TimeCase{"7", &halfHours, 14}, TimeCase{"0", &halfHours, 0},
        TimeCase{"24", &halfHours, 48}, TimeCase{"24:00", &halfHours, 48},
        // Between two steps: the step is named.
        TimeCase{"7,3", &halfHours, std::string("Čas „7,3“ neleží na kroku: zadejte násobek 0,5 h.")},
        TimeCase{"7:15", &halfHours, std::string("Čas „7:15“ neleží na kroku: zadejte násobek 0,5 h.")},
        TimeCase{"7,500001", &halfHours, std::string("Čas „7,500001“ neleží na kroku: zadejte násobek 0,5 h.")},
        // Out of the range the bar would show, the range named as its labels show it.
        TimeCase{"24,5", &halfHours, std::string("Čas „24,5“ leží mimo rozsah: zadejte čas od 00,00 do 24,00 h.")},
        TimeCase{"4,5", &afterFive, std::string("Čas „4,5“ leží mimo rozsah: zadejte čas od 05,00 do 24,00 h.")},
        TimeCase{"5", &afterFive, 10},
        TimeCase{"9", &heating, std::string("Začátek ohřevu „9“ leží mimo rozsah: zadejte čas od 00,0 do 08,0 h.")},
        TimeCase{"6,5", &heating, 13},
        TimeCase{"6,25", &heating, std::string("Začátek ohřevu „6,25“ neleží na kroku: zadejte násobek 0,5 h.")},
        // One minute is stored as 0,017 h: the label of 441 steps shows
        // 07,50 (7,497 h), and 7:30 lands there; 7:20 lands where 07,33 shows.
        TimeCase{"7:30", &oneMinute, 441}, TimeCase{"7,5", &oneMinute, 441}, TimeCase{"7:20", &oneMinute, 431},
        TimeCase{"7:01", &oneMinute, 413},
        // A clock time is the label's time to the minute: a half-hour label
        // shows 7:27 as 07,5, which is 7:30, so 7:27 lies on no step.
        TimeCase{"7:30", &dayHeating, 15}, TimeCase{"24:00", &dayHeating, 48},
        TimeCase{"7:27", &dayHeating, std::string("Konec ohřevu „7:27“ neleží na kroku: zadejte násobek 0,5 h.")},
        TimeCase{"23:57", &dayHeating, std::string("Konec ohřevu „23:57“ neleží na kroku: zadejte násobek 0,5 h.")},
        TimeCase{"6:57", &heating, std::string("Začátek ohřevu „6:57“ neleží na kroku: zadejte násobek 0,5 h.")},
        TimeCase{"7,335", &oneMinute, std::string("Čas „7,335“ neleží na kroku: zadejte násobek 0,017 h.")},
        // What is no time at all.
        TimeCase{"", &halfHours, std::string("„“") + notATime},
        TimeCase{"a", &halfHours, std::string("„a“") + notATime},
        TimeCase{"7,5h", &halfHours, std::string("„7,5h“") + notATime},
        TimeCase{"-1", &halfHours, std::string("„-1“") + notATime},
        TimeCase{"7:60", &halfHours, std::string("„7:60“") + notATime},
        TimeCase{"7:", &halfHours, std::string("„7:“") + notATime},
        TimeCase{"7,5,0", &halfHours, std::string("„7,5,0“") + notATime},
        TimeCase{"1\x1b[2J", &halfHours, std::string("„1\\x1b[2J“") + notATime}));

struct WholeCase {
    const char* typed;
    WholeRange range;
    Expected expected;
};

class TypedWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(TypedWhole, InRangeOnStepOrRefused)
{
    const WholeCase& c = GetParam();
    const auto outcome = wholeValue(c.typed, c.range);
    if (const int* value = std::get_if<int>(&c.expected)) {
        ASSERT_TRUE(outcome.ok()) << c.typed << ": " << outcome.problem().message;
        EXPECT_EQ(*outcome, *value) << c.typed;
    } else {
        ASSERT_FALSE(outcome.ok()) << c.typed << " gave " << *outcome;
        EXPECT_EQ(outcome.problem().message, std::get<std::string>(c.expected)) << c.typed;
    }
}

const WholeRange volume{0, 31767, 1, "Objem", "l"};
const WholeRange losses{0, 2500, 10, "Ztráty", "%"};
const WholeRange cold{5, 60, 1, "Teplota", "°C"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedWhole,
    ::testing::Values(
        WholeCase{"860", volume, 860}, WholeCase{" 865 ", volume, 865}, WholeCase{"0", volume, 0},
        WholeCase{"000", volume, 0}, WholeCase{"31767", volume, 31767},
        WholeCase{"31768", volume, std::string("Objem „31768“ leží mimo rozsah: zadejte 0 až 31767 l.")},
        WholeCase{"99999999999999", volume,
                  std::string("Objem „99999999999999“ leží mimo rozsah: zadejte 0 až 31767 l.")},
        WholeCase{"8a0", volume, std::string("„8a0“ není celé číslo: zadejte číslicemi 0 až 31767 l.")},
        WholeCase{"1.000", volume, std::string("„1.000“ není celé číslo: zadejte číslicemi 0 až 31767 l.")},
        WholeCase{"-5", volume, std::string("„-5“ není celé číslo: zadejte číslicemi 0 až 31767 l.")},
        WholeCase{"", volume, std::string("„“ není celé číslo: zadejte číslicemi 0 až 31767 l.")},
        WholeCase{"60", losses, 60}, WholeCase{"2500", losses, 2500},
        WholeCase{"55", losses, std::string("Ztráty „55“ neleží na kroku: zadejte násobek 10 %.")},
        WholeCase{"2510", losses, std::string("Ztráty „2510“ leží mimo rozsah: zadejte 0 až 2500 %.")},
        WholeCase{"5", cold, 5}, WholeCase{"60", cold, 60},
        WholeCase{"4", cold, std::string("Teplota „4“ leží mimo rozsah: zadejte 5 až 60 °C.")}));

TEST(ClockTip, TimesAsAClockReadsThem)
{
    EXPECT_EQ(clockTip("07,50"), "07,50 h = 7:30");
    EXPECT_EQ(clockTip("24,0"), "24,0 h = 24:00");
    EXPECT_EQ(clockTip("5"), "5 h = 5:00");  // a preset's whole hour
    EXPECT_EQ(clockTip("00,00"), "00,00 h = 0:00");
    EXPECT_EQ(clockTip("21,25"), "21,25 h = 21:15");
    EXPECT_EQ(clockTip("07,33"), "07,33 h ≈ 7:20");  // 7 h 19,8 min
    EXPECT_EQ(clockTip("47,99"), "47,99 h ≈ 47:59");
    EXPECT_EQ(clockTip(" "), "");
    EXPECT_EQ(clockTip(""), "");
}

}  // namespace
}  // namespace termiva
