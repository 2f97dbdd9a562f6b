#pragma once

#include "design_state.h"
#include "outcome.h"
#include "schedule.h"

#include <string>
#include <vector>

namespace termiva {

// One row of the result table: its texts as the result window shows them and
// the heats the sizing and the chart add up.
struct ResultRow {
    std::string start;  // a schedule time text, or the plain text of a cut
    std::string end;
    std::string volume;     // the schedule's text, or "######0.0" for a cut part
    double teploVody = 0;   // kWh, water heat of the row
    double teploZtrat = 0;  // kWh, loss heat of the row
    // The times the two texts show, read once for the chart.
    double startHours = 0;
    double endHours = 0;
    // The end as the exact time its text shows, for the sizing.
    Fixed4 endTime;
};

struct ResultTable {
    static constexpr int windowRows = 15;  // rows the result window shows
    static constexpr int chartRows = 12;   // rows the chart has time labels for

    std::vector<ResultRow> rows;  // R = pocetRadku rows, in time order
    int prvniRadekOhrevu = 1;     // 1-based row that ends at zacOhrevu after a cut
    double delkaPeriody = 0;      // h

    int pocetRadku() const { return static_cast<int>(rows.size()); }
};

// The numbers in a schedule's texts, each text read once: what every table
// of the schedule reads, whatever the heating window.
struct ScheduleValues {
    struct Interval {
        Fixed4 start;  // the time texts as Fixed4, for comparisons
        Fixed4 end;
        double startHours = 0;  // and as doubles, for the arithmetic
        double endHours = 0;
        double volume = 0;  // litres
    };
    std::vector<Interval> intervals;
    double delkaPeriody = 0;  // h
};

// A period of length 0 or less, or a text that is not a number, is a problem.
Outcome<ScheduleValues> readScheduleValues(const Schedule& schedule);

// The schedule split at the heating start and end, so that no row straddles
// either: an interval cut once gives two rows and one holding the whole
// heating window gives three. The first parts share the interval's volume in
// proportion to duration (one decimal), the last part takes what remains, so
// the parts' texts add up to the interval's volume.
//
// Reads zacOhrevu, konOhrevu, teplotaStudena, teplotaVystupni and teploZtrat.
// A period of length 0 or less, or a text that is not a number, is a problem.
Outcome<ResultTable> buildResultTable(const Schedule& schedule, const Navrh& navrh);
// What a calculation is made for: the whole result as the windows and the
// reports show it, or its figures alone, as the variants list every heating
// window by them. Figures alone are a table with the rows' numbers and no
// texts (start, end and volume left empty), a sizing without its texts and
// no chart.
enum class Extent { wholeResult, figuresOnly };

// The same with the schedule's numbers already read, for many heating
// windows of one schedule.
Outcome<ResultTable> buildResultTable(const Schedule& schedule, const ScheduleValues& values, const Navrh& navrh,
                                      Extent extent = Extent::wholeResult);

}  // namespace termiva
