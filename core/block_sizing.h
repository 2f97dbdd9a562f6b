#pragma once

#include "chart_geometry.h"
#include "design_state.h"
#include "heating_blocks.h"
#include "outcome.h"
#include "result_table.h"
#include "schedule.h"
#include "storage_sizing.h"

#include <vector>

namespace termiva {

// A design heated in blocks, calculated by the rule of the one window: the
// supply rises at one power in every block (the day's heat over the hours
// heated) and runs flat between them; it is raised by the first largest
// deficit from the first block's start on, and E is the largest excess of
// the raised line at a row end up to the last block's end.
//
// A block across midnight makes the day start at that block's start: the
// row holding that time is cut there, and the rows from it to the period
// end come first. E does not depend on where a repeating day starts, and
// from there the blocks lie in order within the day. The rows keep their
// clock texts ("22", "24", "0", "5"); their hours, the sizing's times and
// the chart run along the day from its start.
struct BlocksCalculation {
    ResultTable table;
    Sizing sizing;
    ChartGeometry chart;
    std::vector<HeatingBlock> blocks;  // in the order of the day
    int dayStart = 0;                  // half hours: where the day's axis starts on the clock
    Fixed4 heatingStart;               // on the day's axis: the first block's start
    Fixed4 heatingEnd;                 // the last block's end
};

// Needs blocks that checkHeatingBlocks accepts over the schedule's period
// and navrh's heat from a passing parameter check.
Outcome<BlocksCalculation> calculateInBlocks(const Schedule& schedule, const ScheduleValues& values,
                                             const Navrh& navrh, const std::vector<HeatingBlock>& blocks,
                                             Extent extent = Extent::wholeResult);

}  // namespace termiva
