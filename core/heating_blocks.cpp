/*
 * Turns typed heating times into blocks of half hours, writes them back as text, checks them
 * against a demand period and puts them in time order. Typed text goes through parseHeatingBlocks,
 * which hands each piece between semicolons to parseHeatingBlock. Parsing proves only the form of
 * each block, so checkHeatingBlocks must pass the list before its lengths and order can be relied
 * on. A block whose end is smaller than its start crosses midnight, and its length holds only over
 * a day of 48 half hours.
 */
#include "heating_blocks.h"

#include "number_format.h"
#include "schedule_entry.h"
#include "visible_text.h"

#include <algorithm>

namespace termiva {
namespace {

constexpr std::string_view enDash = "–";

// A time typed in hours, "22", "6,5" or "6.5", in half hours up to the
// longest period.
std::optional<int> halfHoursOf(std::string_view typed)
{
    // The bound is 2 * 48 = 96 half hours: 48 h still passes, 48,5 h (97) comes back empty.
    // Whether a time fits the actual period is left to checkHeatingBlocks.
    const auto halfHours = schedule_entry::typedHalfHours(typed);
    if (!halfHours || *halfHours > 2 * dayHalfHours)
        return std::nullopt;
    return halfHours;
}

// Strips spaces only, not tabs. The result is a view into the caller's text, and a text of spaces
// alone becomes empty.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A problem about both fields of each of the blocks.
Problem blockProblem(std::string message, std::vector<int> blocks)
{
    std::vector<DesignField> fields;
    for (const int b : blocks) {
        fields.push_back({DesignField::Kind::BlockStart, b});
        fields.push_back({DesignField::Kind::BlockEnd, b});
    }
    return fieldProblem(std::move(message), std::move(fields));
}

}  // namespace

std::string heatingBlockText(const HeatingBlock& block)
{
    return schedule_entry::halfHoursText(block.start) + std::string(enDash) + schedule_entry::halfHoursText(block.end);
}

std::string heatingBlocksText(const std::vector<HeatingBlock>& blocks)
{
    std::string text;
    for (const HeatingBlock& block : blocks) {
        if (!text.empty())
            text += "; ";
        text += heatingBlockText(block);
    }
    return text;
}

int heatedHalfHours(const std::vector<HeatingBlock>& blocks)
{
    int halfHours = 0;
    // 22,0–06,0 is 44 to 12 and adds 12 + 48 - 44 = 16. Overlapping blocks would be counted twice,
    // as nothing is checked here.
    for (const HeatingBlock& block : blocks)
        halfHours += block.lengthHalfHours();
    return halfHours;
}

std::string heatingHoursText(const std::vector<HeatingBlock>& blocks)
{
    // Half an hour is five tenths, so 16 half hours become 80 and read "8,0".
    return tenthsText(std::int64_t{heatedHalfHours(blocks)} * 5);
}

Outcome<HeatingBlock> parseHeatingBlock(std::string_view text)
{
    const std::string_view typed = trimmed(text);
    // The en dash is tried first and takes several bytes in UTF-8, so its length must go along
    // with its position for the end time to begin after it.
    std::size_t dash = typed.find(enDash);
    std::size_t dashLength = enDash.size();
    if (dash == std::string_view::npos) {
        // A minus sign is no time here, so the first hyphen after a digit parts the two.
        dash = typed.find('-', 1);
        dashLength = 1;
    }
    const std::string shown = quoted(typed);
    if (dash == std::string_view::npos)
        return Problem{"Blok ohřevu " + shown + " nemá tvar začátek-konec, například 22-6."};
    const auto start = halfHoursOf(trimmed(typed.substr(0, dash)));
    const auto end = halfHoursOf(trimmed(typed.substr(dash + dashLength)));
    if (!start || !end)
        return Problem{"Blok ohřevu " + shown + ": začátek i konec se zadávají v hodinách na celé nebo půl hodiny."};
    // A start after the end is no error here: "22-6" gives 44 and 12, a block across midnight.
    // Only the period can tell whether that is allowed.
    return HeatingBlock{*start, *end};
}

Outcome<std::vector<HeatingBlock>> parseHeatingBlocks(std::string_view text)
{
    std::vector<HeatingBlock> blocks;
    while (true) {
        const std::size_t semicolon = text.find(';');
        // Without a further semicolon the piece is the whole rest. An empty piece has no dash and
        // fails, so an empty text or a semicolon at the end gives a problem, and the blocks read
        // before it are dropped.
        const auto block = parseHeatingBlock(text.substr(0, semicolon));
        if (!block)
            return block.problem();
        blocks.push_back(*block);
        if (semicolon == std::string_view::npos)
            return blocks;
        text.remove_prefix(semicolon + 1);
    }
}

std::optional<Problem> checkHeatingBlocks(const std::vector<HeatingBlock>& blocks, int periodHalfHours)
{
    if (blocks.empty())
        return Problem{"Zadejte aspoň jeden blok ohřevu."};
    if (blocks.size() > maxHeatingBlocks)
        return Problem{"Ohřev lze rozdělit nejvýš do " + std::to_string(maxHeatingBlocks) + " bloků."};
    const std::string period = "00,00–" + schedule_entry::halfHoursText(periodHalfHours);
    // One slot for each half hour of the period, holding the index of the block that heats it, or
    // -1 while free. The max keeps a negative period from turning into a huge size.
    std::vector<int> heatedBy(static_cast<std::size_t>(std::max(periodHalfHours, 0)), -1);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const HeatingBlock& block = blocks[b];
        const int index = static_cast<int>(b);
        const std::string name = heatingBlockText(block);
        // 24,0–00,0 crosses midnight by its times but heats not a minute.
        if (block.start == block.end || block.lengthHalfHours() == 0)
            return blockProblem("Blok ohřevu " + name + " nemá žádnou délku: začátek a konec jsou stejné.", {index});
        // This has to come before the slots are touched. With both times within 0 to the period
        // and not equal, the period is at least 1, so the remainder below never divides by zero.
        if (block.start < 0 || block.end < 0 || block.start > periodHalfHours || block.end > periodHalfHours)
            return blockProblem("Blok ohřevu " + name + " leží mimo periodu odběru " + period + ".", {index});
        if (block.acrossMidnight() && periodHalfHours != dayHalfHours)
            return blockProblem("Blok ohřevu " + name +
                                    ": začátek ohřevu by měl být dřív, než konec ohřevu. Přes půlnoc lze ohřívat jen "
                                    "při periodě 24 hodin.",
                                {index});
        for (int h = 0; h < block.lengthHalfHours(); ++h) {
            // The remainder wraps past midnight: 22,0–06,0 fills slots 44 to 47, then 0 to 11. The
            // end itself is not filled, so a block starting at 12 may touch it.
            const auto slot = static_cast<std::size_t>((block.start + h) % periodHalfHours);
            if (heatedBy[slot] >= 0)
                return blockProblem("Bloky ohřevu " +
                                        heatingBlockText(blocks[static_cast<std::size_t>(heatedBy[slot])]) + " a " +
                                        name + " se překrývají.",
                                    {heatedBy[slot], index});
            heatedBy[slot] = index;
        }
    }
    return std::nullopt;
}

std::vector<HeatingBlock> blocksInDayOrder(const std::vector<HeatingBlock>& blocks)
{
    std::vector<HeatingBlock> ordered = blocks;
    const auto across = std::find_if(ordered.begin(), ordered.end(),
                                     [](const HeatingBlock& block) { return block.acrossMidnight(); });
    const bool rotated = across != ordered.end();
    const int dayStart = rotated ? across->start : 0;
    const auto key = [&](const HeatingBlock& block) {
        // Counts from the start of the block across midnight, adding a day so that the remainder
        // is not negative. With 22,0–06,0 and 13,0–15,0 the keys are 0 and (26 - 44 + 48) % 48 =
        // 30, so the night block comes first.
        return rotated ? (block.start - dayStart + dayHalfHours) % dayHalfHours : block.start;
    };
    std::sort(ordered.begin(), ordered.end(),
              [&](const HeatingBlock& a, const HeatingBlock& b) { return key(a) < key(b); });
    return ordered;
}

}  // namespace termiva
