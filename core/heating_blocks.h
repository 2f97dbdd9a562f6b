#pragma once

#include "fixed4.h"
#include "outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Heating in blocks of a low tariff: eight night hours across midnight
// (22,0–06,0) or blocks the distributor switches over the day (00,0–06,0 and
// 13,0–15,0). Each block lies on half hours; over a period of exactly 24 h a
// block may cross midnight, since the day repeats.
namespace termiva {

inline constexpr int maxHeatingBlocks = 4;
inline constexpr int dayHalfHours = 48;

struct HeatingBlock {
    int start = 0;  // half hours from the period start
    int end = 0;    // earlier than start: the block crosses midnight

    bool acrossMidnight() const { return end < start; }
    // Half hours heated; across midnight only over a 24 h day.
    int lengthHalfHours() const { return acrossMidnight() ? end + dayHalfHours - start : end - start; }
    friend bool operator==(const HeatingBlock&, const HeatingBlock&) = default;
};

// "22,0–06,0", and the blocks in force as the heater window names them:
// "22,0–06,0; 13,0–15,0".
std::string heatingBlockText(const HeatingBlock& block);
std::string heatingBlocksText(const std::vector<HeatingBlock>& blocks);

// Half hours heated in all, and as hours: "8,0".
int heatedHalfHours(const std::vector<HeatingBlock>& blocks);
std::string heatingHoursText(const std::vector<HeatingBlock>& blocks);

// A block as typed: "22-6", "22,0-06,0", "22.5–6" (hyphen or en dash). The
// times must lie on half hours; the period is checked by checkHeatingBlocks.
Outcome<HeatingBlock> parseHeatingBlock(std::string_view text);
// Blocks separated by semicolons, as heatingBlocksText writes them.
Outcome<std::vector<HeatingBlock>> parseHeatingBlocks(std::string_view text);

// The blocks over a period of periodHalfHours: one to four, none of zero
// length, each inside the period (across midnight only over 24 h), none
// overlapping another (touching is fine). The first fault, in Czech, naming
// the block.
std::optional<Problem> checkHeatingBlocks(const std::vector<HeatingBlock>& blocks, int periodHalfHours);

// The blocks in time order of the day that starts with the block across
// midnight (or at the period start when none crosses it).
std::vector<HeatingBlock> blocksInDayOrder(const std::vector<HeatingBlock>& blocks);

}  // namespace termiva
