/*
 * Checks how a draw-off schedule and the heating times become the rows of the result table, and
 * how the window's labels become that schedule. buildResultTable cuts an interval wherever heating
 * starts or ends inside it, shares out its volume and gives each row its heat. readSchedule is the
 * step before: it picks the rows in use out of flat label lists. Both return either a value or a
 * problem, so the tests assert success before they look into the value.
 */
#include "core/result_table.h"

#include "core/number_parse.h"
#include "design_fixtures.h"

#include <gtest/gtest.h>

namespace termiva {
namespace {

using testing_support::checkedNavrh;
using testing_support::HeaterSettings;
using testing_support::presetSchedule;

// One row as the table must hold it. Times and volume are compared as texts, so "250,0" and "250"
// differ; only the heat loss is compared as a number.
struct ExpectedRow {
    std::string_view start;
    std::string_view end;
    std::string_view volume;
    double teploZtrat;
};

// Compares a whole table with the expected rows. The sizes must agree first, because the loop
// reads both lists with the same index.
void expectRows(const ResultTable& table, const std::vector<ExpectedRow>& expected)
{
    ASSERT_EQ(table.rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        EXPECT_EQ(table.rows[r].start, expected[r].start);
        EXPECT_EQ(table.rows[r].end, expected[r].end);
        EXPECT_EQ(table.rows[r].volume, expected[r].volume);
        // The expected losses are written to six decimals, so the tolerance is half a unit of the
        // last one.
        EXPECT_NEAR(table.rows[r].teploZtrat, expected[r].teploZtrat, 5e-7);
        // The water heat follows from the row's own volume text.
        EXPECT_DOUBLE_EQ(table.rows[r].teploVody, *parseDouble(table.rows[r].volume) * 45 * 1.163 / 1000);
    }
}

// With nothing to cut, the rows keep the preset's own texts. The loss is spread evenly over time,
// 10.357967 for each hour: 5 h give 51.789833 and 12 h give 124.2956.
TEST(ResultTable, WholePeriodHeatingKeepsTheSchedule)
{
    const auto table = buildResultTable(presetSchedule(1), checkedNavrh());
    ASSERT_TRUE(table) << table.problem().message;
    expectRows(*table, {{"0", "5", "0", 51.789833},
                        {"5", "17", "1000", 124.2956},
                        {"17", "20", "8000", 31.0739},
                        {"20", "24", "500", 41.431867}});
    EXPECT_EQ(table->prvniRadekOhrevu, 1);
    // 1000 l * 45 * 1.163 / 1000 = 52.335, and the 8000 l row has eight times as much, 418.68.
    EXPECT_DOUBLE_EQ(table->rows[1].teploVody, 52.335);
    EXPECT_DOUBLE_EQ(table->rows[2].teploVody, 418.68);
    EXPECT_DOUBLE_EQ(table->delkaPeriody, 24);
}

// Heating from 6 to 22 h cuts 5-17 and 20-24. The 1000 l over 12 h give 83,3 for the hour before
// the cut and 916,7 for the other eleven; the 500 l split evenly. Cut volumes carry one decimal
// even when whole ("250,0"), while uncut rows keep "0" and "8000" as entered.
TEST(ResultTable, HeatingWindowCutsTwoIntervals)
{
    const auto table = buildResultTable(presetSchedule(1), checkedNavrh({.heatStart = "06,0", .heatEnd = "22,0"}));
    ASSERT_TRUE(table) << table.problem().message;
    expectRows(*table, {{"0", "5", "0", 51.789833},
                        {"5", "6", "83,3", 10.357967},
                        {"6", "17", "916,7", 113.937633},
                        {"17", "20", "8000", 31.0739},
                        {"20", "22", "250,0", 20.715933},
                        {"22", "24", "250,0", 20.715933}});
    // The index counts from 0: row 2 is 6-17, the first row that starts with the heating.
    EXPECT_EQ(table->prvniRadekOhrevu, 2);
}

// Both cuts fall into 5-17. The last part takes what the rounded parts before it leave, 1000 -
// 83,3 - 833,3 = 83,4, although it is as long as the first part with 83,3.
TEST(ResultTable, IntervalHoldingTheWholeHeatingWindowGivesThreeRows)
{
    const auto table = buildResultTable(presetSchedule(1), checkedNavrh({.heatStart = "06,0", .heatEnd = "16,0"}));
    ASSERT_TRUE(table) << table.problem().message;
    expectRows(*table, {{"0", "5", "0", 51.789833},
                        {"5", "6", "83,3", 10.357967},
                        {"6", "16", "833,3", 103.579667},
                        {"16", "17", "83,4", 10.357967},
                        {"17", "20", "8000", 31.0739},
                        {"20", "24", "500", 41.431867}});
    EXPECT_EQ(table->prvniRadekOhrevu, 2);
}

// The heating times equal ends of intervals, though written differently ("05,0" against the
// preset's "5"), so they must be compared as numbers. A comparison of texts would add rows of no
// length.
TEST(ResultTable, HeatingOnABoundaryCutsNothing)
{
    const auto table = buildResultTable(presetSchedule(1), checkedNavrh({.heatStart = "05,0", .heatEnd = "20,0"}));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 4u);
    EXPECT_EQ(table->prvniRadekOhrevu, 1);
}

// A cut writes its time without padding or a trailing zero, "06,5" as "6,5" and "22,0" as "22",
// while entered times are copied. One table can therefore mix both forms, and code that reads it
// must not rely on a fixed width.
TEST(ResultTable, CutsWriteThePlainTextOfTheHeatingTimes)
{
    Schedule schedule;
    schedule.intervals = {{"00,00", "05,50", "100"}, {"05,50", "24,00", "900"}};
    const auto table = buildResultTable(schedule, checkedNavrh({.heatStart = "06,5", .heatEnd = "22,0",
                                                                .totalVolume = "1000"}));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 4u);
    EXPECT_EQ(table->rows[1].start, "05,50");  // an entered time is copied as it stands
    EXPECT_EQ(table->rows[1].end, "6,5");
    EXPECT_EQ(table->rows[2].start, "6,5");
    EXPECT_EQ(table->rows[2].end, "22");
    EXPECT_EQ(table->rows[3].start, "22");
    EXPECT_EQ(table->rows[3].end, "24,00");
}

TEST(ResultTable, PartsOfACutIntervalAddUpToItsVolume)
{
    // 1000 l over 0-3 h cut at 1 and 2 h: 333,3 + 333,3 + 333,4.
    Schedule schedule;
    schedule.intervals = {{"00,00", "03,00", "1000"}};
    schedule.periodEnd = "03,0";
    const auto table = buildResultTable(schedule, checkedNavrh({.heatStart = "01,0", .heatEnd = "02,0",
                                                                .totalVolume = "1000"}));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 3u);
    EXPECT_EQ(table->rows[0].volume, "333,3");
    EXPECT_EQ(table->rows[1].volume, "333,3");
    EXPECT_EQ(table->rows[2].volume, "333,4");
}

// Guards the upper end of the row count: 17 intervals and two cuts inside the last one, 16-24,
// give 17 + 2 = 19 rows.
TEST(ResultTable, LargestScheduleIsComputedWhole)
{
    // Sixteen intervals, the appended one and both cuts: nineteen rows.
    Schedule schedule;
    for (int k = 0; k < 16; ++k)
        schedule.intervals.push_back({std::to_string(k), std::to_string(k + 1), "100"});
    schedule.intervals.push_back({"16", "24,0", "0"});
    const auto table = buildResultTable(schedule, checkedNavrh({.heatStart = "20,0", .heatEnd = "22,0",
                                                                .totalVolume = "1600"}));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows.size(), 19u);
    // Rows 0 to 15 are the single hours and row 16 is 16-20, so heating starts with row 17, 20-22.
    EXPECT_EQ(table->prvniRadekOhrevu, 17);
    EXPECT_EQ(table->rows.back().start, "22");
    EXPECT_EQ(table->rows.back().end, "24,0");
}

// A period from 0 to 0 must end in a problem that names the zero length, not in a table.
TEST(ResultTable, ZeroLengthPeriodIsAProblem)
{
    Schedule schedule;
    schedule.intervals = {{"00,00", "00,00", "0"}};
    schedule.periodEnd = "00,0";
    const auto table = buildResultTable(schedule, checkedNavrh());
    ASSERT_FALSE(table);
    EXPECT_NE(table.problem().message.find("nulovou délku"), std::string::npos);
}

// Both times are readable here and only the volume is blank. A blank is refused, not taken as 0 l.
TEST(ResultTable, TextThatIsNotANumberIsAProblem)
{
    Schedule schedule;
    schedule.intervals = {{"00,00", "05,00", " "}};
    EXPECT_FALSE(buildResultTable(schedule, checkedNavrh()));
}

// The label lists are flat: row r starts at cas[2r - 1], ends at cas[2r] and has its volume at
// spotreba[2r]. Row 2 is thus labels 3 and 4 with volume 4. The "99,00" at index 7 belongs to no
// row read here and must not show up.
TEST(ReadSchedule, TakesTheRowsInUseAndTheAppendedInterval)
{
    ScheduleLabels labels;
    labels.cas = {"", "00,00", "05,00", "05,00", "20,00", "20,00", "24,0", "99,00"};
    labels.spotreba = {"", "", "0", "", "700", "", "0", ""};
    labels.rows = 2;
    labels.periodStart = "00,00";
    labels.periodEnd = "24,0";
    auto schedule = readSchedule(labels);
    ASSERT_TRUE(schedule);
    ASSERT_EQ(schedule->intervals.size(), 2u);
    EXPECT_EQ(schedule->intervals[1], (ScheduleInterval{"05,00", "20,00", "700"}));

    // The appended interval is not counted in rows. With rows = 2 it is read as a third row, from
    // labels 5 and 6.
    labels.pridanKonec = true;
    schedule = readSchedule(labels);
    ASSERT_TRUE(schedule);
    ASSERT_EQ(schedule->intervals.size(), 3u);
    EXPECT_EQ(schedule->intervals[2], (ScheduleInterval{"20,00", "24,0", "0"}));
}

TEST(ReadSchedule, RefusesRowCountsTheWindowCannotHold)
{
    ScheduleLabels labels;
    // Indexes 0 to 33 are enough for 16 rows, whose last label is 32. A seventeenth row would need
    // label 34.
    labels.cas.assign(34, "01,00");
    labels.spotreba.assign(34, "10");
    for (int rows : {0, 17, -1}) {
        labels.rows = rows;
        EXPECT_FALSE(readSchedule(labels)) << rows;
    }
    labels.rows = 0;
    EXPECT_EQ(readSchedule(labels).problem().message,
              "Rozpis odběru nemá žádný úplný interval (počet časových údajů „0“).");
    labels.rows = 16;
    EXPECT_TRUE(readSchedule(labels));
    labels.pridanKonec = true;  // a seventeenth interval needs labels the window has
    EXPECT_FALSE(readSchedule(labels));
    // resize keeps the 34 labels and adds only index 34, the end and volume of the seventeenth
    // interval, which is then accepted.
    labels.cas.resize(35, "24,0");
    labels.spotreba.resize(35, "0");
    EXPECT_TRUE(readSchedule(labels));
}

}  // namespace
}  // namespace termiva
