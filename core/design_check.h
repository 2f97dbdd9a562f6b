#pragma once

#include "design.h"
#include "outcome.h"

#include <optional>

namespace termiva {

// The one check of a whole design, whichever way it came in: typed in a
// window or on the page, read from a design file or a schedule file, put
// together from the calculator's options, or about to be written. A design
// that passes can be saved, opened again as the same design and calculated.
//
// In this order: the values in their ranges (temperatures, losses, the
// entry step, the period end on half hours); the rows, up to sixteen and the
// appended one, each following the one before from the period start to the
// period end, none of them past the period end unless they are a preset
// curve's (its day runs to 24 h whatever the period, and says so in its
// warning); whole volumes that add up within the limit; the heating times
// on half hours within the period; blocks that checkHeatingBlocks accepts,
// and beside them a window the heater window can go back to, its start
// before its end. Whether the heating window's start lies before its end
// and the cold water is colder than the outlet is the parameter check's to
// say, in the heater window's words (computeDesign runs it first).
//
// The problem names its fields (DesignField), the rows and blocks as the
// windows count them.
std::optional<Problem> checkDesign(const Design& design);

// Whether the schedule is a preset curve loaded over the design's period as
// it stands: its rows may run past a shorter period.
bool isPresetSchedule(const Design& design);

}  // namespace termiva
