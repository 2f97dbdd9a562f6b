/*
 * Checks the rule that a schedule's rows follow one another without gap or overlap from the
 * period's start at least to its end. The rule is tried on schedules built directly, on labels
 * read through readCheckedSchedule and on a design about to be written as a file. A broken rule
 * gives a message for the user that names the row, counted from 1.
 */
#include "core/design_file.h"
#include "core/schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace termiva {
namespace {

// Builds a schedule from its rows and the period's end. The period's start keeps its default,
// which the message for a late first row shows as 00,00.
Schedule scheduleOf(std::vector<ScheduleInterval> rows, std::string periodEnd = "24,0")
{
    Schedule schedule;
    schedule.intervals = std::move(rows);
    schedule.periodEnd = std::move(periodEnd);
    return schedule;
}

struct OrderCase {
    const char* name;
    Schedule schedule;
    // Empty when the rows must be accepted; otherwise the whole message, word for word.
    std::optional<std::string> problem;
};

// Times are compared as numbers, so "24,00" meets a period end of "24,0". Some refused schedules
// break two rules: the row of no length and the backwards row also stop short of 24 h. The
// expected message shows that the row's own fault is reported before the missing end.
TEST(ScheduleOrder, RowsFollowOneAnotherOverThePeriod)
{
    const std::vector<OrderCase> cases{
        {"entered, appended interval", scheduleOf({{"00,00", "05,00", "0"}, {"05,00", "17,00", "60"}, {"17,00", "24,0", "0"}}),
         std::nullopt},
        {"preset's own texts", scheduleOf({{"0", "5", "0"}, {"5", "17", "1000"}, {"17", "20", "8000"}, {"20", "24", "500"}}),
         std::nullopt},
        // A preset runs to its 24 h over a shorter period.
        {"preset past a shorter period", scheduleOf({{"0", "5", "0"}, {"5", "24", "10"}}, "12,0"), std::nullopt},
        {"preset short of a longer period", scheduleOf({{"0", "5", "0"}, {"5", "24", "10"}}, "30,0"),
         "2. řádek rozpisu, poslední, končí v 24 před koncem periody 30,0 h."},
        {"no rows", scheduleOf({}), "Rozpis odběru nemá žádný interval."},
        {"late first row", scheduleOf({{"05,00", "24,00", "10"}}),
         "1. řádek rozpisu začíná v 05,00, ne na začátku periody 00,00 h."},
        {"gap", scheduleOf({{"00,00", "05,00", "0"}, {"06,00", "24,0", "10"}}),
         "2. řádek rozpisu začíná v 06,00, ale předchozí řádek končí v 05,00: řádky musí navazovat."},
        {"overlap", scheduleOf({{"00,00", "05,00", "0"}, {"04,50", "24,0", "10"}}),
         "2. řádek rozpisu začíná v 04,50, ale předchozí řádek končí v 05,00: řádky musí navazovat."},
        // The result the issue met: the appended interval of no length.
        {"zero length", scheduleOf({{"00,00", "05,00", "60"}, {"05,00", "05,00", "0"}}),
         "2. řádek rozpisu začíná i končí v 05,00, interval nemá žádnou délku. Posuňte jeho konec."},
        {"backwards", scheduleOf({{"00,00", "05,00", "60"}, {"05,00", "04,00", "0"}}),
         "2. řádek rozpisu končí v 04,00 dřív, než začíná (05,00)."},
        {"short of the period end", scheduleOf({{"00,00", "05,00", "60"}, {"05,00", "20,00", "0"}}),
         "2. řádek rozpisu, poslední, končí v 20,00 před koncem periody 24,0 h."},
        {"end not set", scheduleOf({{"00,00", " ", "60"}}),
         "1. řádek rozpisu nemá oba časy (00,00 –  ). Zadejte je posuvníky."},
    };
    for (const OrderCase& c : cases) {
        // Comparing optionals checks both at once: whether there is a problem and what it says. A
        // case that fails does not stop the ones after it.
        const auto problem = checkScheduleOrder(c.schedule);
        EXPECT_EQ(problem ? std::optional(problem->message) : std::nullopt, c.problem) << c.name;
    }
}

// With rows = 1, the appended interval is the second row, from labels 3 and 4. Both say 05,00, so
// it has no length and is refused. Moving label 4 to 24,0 makes it run from 5 to 24 h and the same
// labels pass.
TEST(ScheduleOrder, LabelsAreReadAndChecked)
{
    ScheduleLabels labels;
    labels.cas = {"", "00,00", "05,00", "05,00", "05,00", "", ""};
    labels.spotreba = {"", "", "60", "", "0", "", ""};
    labels.rows = 1;
    labels.periodStart = "00,00";
    labels.periodEnd = "24,0";
    labels.pridanKonec = true;
    const auto refused = readCheckedSchedule(labels);
    ASSERT_FALSE(refused);
    // rfind with position 0 can match only at the start, so the message must begin with the row.
    EXPECT_EQ(refused.problem().message.rfind("2. řádek rozpisu", 0), 0u);
    labels.cas[4] = "24,0";
    EXPECT_TRUE(readCheckedSchedule(labels));
}

// Writing checks the order too, so a schedule that breaks it yields a problem and no text.
TEST(ScheduleOrder, DesignFileOfRowsThatDoNotFollowIsNotWritten)
{
    Design design;
    design.schedule = scheduleOf({{"00,00", "05,00", "60"}, {"05,00", "05,00", "0"}});
    design.pridanKonec = true;
    const auto text = writeDesignText(design);
    ASSERT_FALSE(text);
    // The row as the windows count it, never a line of the file.
    EXPECT_EQ(text.problem().message.find("řádek 1"), std::string::npos);
    EXPECT_EQ(text.problem().message.rfind("2. řádek rozpisu", 0), 0u);
}

}  // namespace
}  // namespace termiva
