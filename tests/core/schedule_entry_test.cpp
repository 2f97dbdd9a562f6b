/*
 * Checks the small conversions behind the entry of a schedule: from bar positions to the texts of
 * times and volumes, and from texts back to positions. Times are decimal hours with a comma, so
 * half past five is "05,50". Steps are fixed-point numbers with four decimals, which makes the
 * rounding exact enough to test at its ties. A text that holds no number gives an empty result or
 * false, not zero.
 */
#include "core/schedule_entry.h"

#include <gtest/gtest.h>

namespace termiva {
namespace {

using namespace schedule_entry;

// Raw values count ten-thousandths of an hour, so 5000 is 0,5 h.
const Fixed4 halfHour = Fixed4::fromRaw(5000);
const Fixed4 quarterHour = Fixed4::fromRaw(2500);
const Fixed4 oneMinute = Fixed4::fromRaw(170);  // 0,017 h

// The period's end is counted in half hours and written with one decimal, unlike the times of
// rows, which have two.
TEST(ScheduleEntry, PeriodEndInHalfHours)
{
    EXPECT_EQ(halfHoursText(2), "01,0");
    EXPECT_EQ(halfHoursText(13), "06,5");
    EXPECT_EQ(halfHoursText(96), "48,0");
    EXPECT_EQ(halfHoursText(0), "00,0");
    EXPECT_EQ(periodEndMinimum("00,00"), 0);
    EXPECT_EQ(periodEndMinimum("01,25"), 2);  // 2,5 rounds to even
    EXPECT_EQ(periodEndMinimum(""), std::nullopt);
}

// timeText multiplies a position by the step and stepsIn divides it back. They round ties
// differently: 5 * 0,017 = 0,085 goes up to "00,09", while 0,25 / 0,5 = 0,5 goes to the even 0.
TEST(ScheduleEntry, TimeBarsStepByTheEntryStep)
{
    EXPECT_EQ(timeText(11, halfHour), "05,50");
    EXPECT_EQ(timeText(48, halfHour), "24,00");
    EXPECT_EQ(timeText(5, quarterHour), "01,25");
    EXPECT_EQ(timeText(60, oneMinute), "01,02");  // the 1-minute step drifts
    EXPECT_EQ(timeText(5, Fixed4::fromRaw(170)), "00,09");  // 0,085 rounds away from zero
    EXPECT_EQ(stepsIn("24,0", halfHour), 48);
    EXPECT_EQ(stepsIn("24,0", quarterHour), 96);
    EXPECT_EQ(stepsIn("05,50", halfHour), 11);
    EXPECT_EQ(stepsIn("01,02", oneMinute), 60);
    EXPECT_EQ(stepsIn("00,25", halfHour), 0);  // 0,5 rounds to even
    EXPECT_EQ(stepsIn("00,75", halfHour), 2);  // 1,5 rounds to even
    EXPECT_EQ(stepsIn(" ", halfHour), std::nullopt);
    EXPECT_EQ(stepsIn("", halfHour), std::nullopt);
    // A step of zero gives no position, as there is nothing to divide by.
    EXPECT_EQ(stepsIn("24", Fixed4{}), std::nullopt);
}

// The argument is in minutes and the text in hours: 7 / 60 = 0,11667 is shown as "0,117".
TEST(ScheduleEntry, StepSettingsReadoutInHours)
{
    EXPECT_EQ(stepHoursText(1), "0,017");
    EXPECT_EQ(stepHoursText(2), "0,033");
    EXPECT_EQ(stepHoursText(7), "0,117");
    EXPECT_EQ(stepHoursText(30), "0,500");
    EXPECT_EQ(stepHoursText(60), "1,000");
}

// The later of the bar's time and the earlier time wins, and either is written in the two-decimal
// form. Position 2 means 1,00 h, so after "01,50" the text stays "01,50".
TEST(ScheduleEntry, TimeNeverBeforeTheOneBefore)
{
    EXPECT_EQ(timeTextNotBefore(4, halfHour, "01,50"), "02,00");
    EXPECT_EQ(timeTextNotBefore(2, halfHour, "01,50"), "01,50");  // the bar lies below: the earlier time again
    EXPECT_EQ(timeTextNotBefore(3, halfHour, "01,50"), "01,50");
    EXPECT_EQ(timeTextNotBefore(2, halfHour, "17"), "17,00");     // a preset's text, rewritten
    EXPECT_EQ(timeTextNotBefore(2, halfHour, " "), "01,00");      // a blank is no time
}

TEST(ScheduleEntry, RewritingATimeKeepsItsValue)
{
    EXPECT_EQ(rewrittenTime("5"), "05,00");
    EXPECT_EQ(rewrittenTime("05,50"), "05,50");
    EXPECT_EQ(rewrittenTime("24,0"), "24,00");
    EXPECT_EQ(rewrittenTime(" "), std::nullopt);
}

// The last position is 3276, or 32760 l. One step more would be 32770, above the 32767 of a signed
// 16-bit number, and gives no text.
TEST(ScheduleEntry, VolumesInTenLitreStepsUpToSixteenBits)
{
    EXPECT_EQ(volumeText(0), "0");
    EXPECT_EQ(volumeText(100), "1000");
    EXPECT_EQ(volumeText(maxVolumePosition), "32760");
    EXPECT_EQ(volumeText(maxVolumePosition + 1), std::nullopt);
    EXPECT_EQ(volumeText(10000), std::nullopt);
}

// Character order agrees with time order only while the hours have two digits. Texts such as "5"
// need rewrittenTime first.
TEST(ScheduleEntry, TimeTextsCompareCharacterByCharacter)
{
    EXPECT_TRUE(textNotAfter("05,00", "06,50"));
    EXPECT_TRUE(textNotAfter("06,50", "06,50"));
    EXPECT_FALSE(textNotAfter("10,00", "09,50"));
    EXPECT_TRUE(textNotAfter("", "00,00"));
    EXPECT_TRUE(textNotAfter(" ", "00,00"));
    // Character order, not numbers: a preset's "5" sorts after "17".
    EXPECT_FALSE(textNotAfter("5", "17"));
}

TEST(ScheduleEntry, NumbersOfTimeTexts)
{
    EXPECT_TRUE(isTwentyFour("24,00"));
    EXPECT_TRUE(isTwentyFour("24"));
    EXPECT_FALSE(isTwentyFour("08,00"));
    EXPECT_FALSE(isTwentyFour(" "));
    EXPECT_TRUE(sameTime("24,00", "24,0"));
    EXPECT_FALSE(sameTime("20,00", "24,0"));
    // Two empty texts are equal as texts but hold no time, so they do not count as the same time.
    EXPECT_FALSE(sameTime("", ""));
}

// Returns the index, counted from 0, of the first time after the period's end. "08,00" equals
// "08,0" as a number and is not beyond it.
TEST(ScheduleEntry, TimesBeyondAShortenedPeriod)
{
    EXPECT_EQ(firstTimeAfter({"00,00", "05,00", "05,00", "08,00"}, "08,0"), std::nullopt);
    EXPECT_EQ(firstTimeAfter({"00,00", "05,00", "05,00", "09,50"}, "08,0"), 3u);
    EXPECT_EQ(firstTimeAfter({"00,00", " "}, "08,0"), std::nullopt);  // a blank end is no time
}

// The sum may pass 16 bits and may reach 1000000 l exactly. 990000 + 9990 + 11 = 1000001 is one
// litre too many. A blank volume is a problem that names its row, counted from 1.
TEST(ScheduleEntry, TotalVolumeOfTheRows)
{
    EXPECT_EQ(totalVolume({"0", "1000", "8000", "500"}).value(), 9500);
    EXPECT_EQ(totalVolume({"32767", "1"}).value(), 32768);
    EXPECT_EQ(totalVolume({"1000000"}).value(), 1000000);
    const auto tooMuch = totalVolume({"990000", "9990", "11"});
    ASSERT_FALSE(tooMuch);
    EXPECT_NE(tooMuch.problem().message.find("1000000"), std::string::npos);
    const auto blank = totalVolume({"100", " "});
    ASSERT_FALSE(blank);
    EXPECT_NE(blank.problem().message.find("Řádek 2"), std::string::npos);
}

}  // namespace
}  // namespace termiva
