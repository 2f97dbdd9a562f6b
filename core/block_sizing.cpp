#include "block_sizing.h"

#include "number_format.h"
#include "number_parse.h"
#include "parameters.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace termiva {
namespace {

Fixed4 timeOf(int halfHours) { return Fixed4::fromRaw(std::int64_t{halfHours} * parameters::halfHour.raw()); }

// One part of a schedule interval between two cuts, with the texts of its
// times: the schedule's own or a cut's.
struct Part {
    Fixed4 from;
    Fixed4 to;
    std::string_view fromText;
    std::string_view toText;
    double fromHours = 0;
    double toHours = 0;
};

// A row of the table in clock order, before it takes its place in the day:
// a part, its litres, and the volume its text shows, rounded or the
// schedule's own.
struct Piece {
    Part part;
    double litres = 0;
    std::optional<ShownTenths> rounded;
    std::string_view scheduleVolume;
};

// A block on the day's axis.
struct Span {
    Fixed4 from;
    Fixed4 to;
};

}  // namespace

Outcome<BlocksCalculation> calculateInBlocks(const Schedule& schedule, const ScheduleValues& values,
                                             const Navrh& navrh, const std::vector<HeatingBlock>& blocks,
                                             Extent extent)
{
    const bool texts = extent == Extent::wholeResult;
    BlocksCalculation result;
    result.blocks = blocksInDayOrder(blocks);
    const auto across = std::find_if(blocks.begin(), blocks.end(), [](const HeatingBlock& b) { return b.acrossMidnight(); });
    result.dayStart = across == blocks.end() ? 0 : across->start;
    const Fixed4 dayStart = timeOf(result.dayStart);
    const Fixed4 day = timeOf(dayHalfHours);

    // Every block's edges cut the rows, and so does the day's start.
    std::vector<Fixed4> cuts{dayStart};
    std::vector<Span> spans;
    Fixed4 heated;
    for (const HeatingBlock& block : result.blocks) {
        cuts.push_back(timeOf(block.start));
        cuts.push_back(timeOf(block.end));
        const int from = (block.start - result.dayStart + dayHalfHours) % dayHalfHours;
        spans.push_back({timeOf(from), timeOf(from + block.lengthHalfHours())});
        heated = heated + timeOf(block.lengthHalfHours());
    }
    if (result.dayStart == 0) {
        // Without a block across midnight the blocks keep their own times,
        // whatever the period's length.
        spans.clear();
        for (const HeatingBlock& block : result.blocks)
            spans.push_back({timeOf(block.start), timeOf(block.end)});
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    result.heatingStart = spans.front().from;
    result.heatingEnd = spans.back().to;

    ResultTable& table = result.table;
    table.delkaPeriody = values.delkaPeriody;
    const double lossPerHour = navrh.teploZtrat.toDouble() / table.delkaPeriody;
    const double rise = (navrh.teplotaVystupni - navrh.teplotaStudena).toDouble();

    // The schedule in clock order, each interval cut at every cut strictly
    // inside it. The parts before the last share the volume in proportion to
    // duration (one decimal), the last takes what remains of the rounded
    // texts, so that the parts add up to the interval. As in the one
    // window's table, a cut's plain text reads back as the cut's own double
    // and a part's litres are the number its text shows.
    std::vector<std::string> cutTexts(cuts.size());
    if (texts)
        std::transform(cuts.begin(), cuts.end(), cutTexts.begin(), [](Fixed4 cut) { return plainText(cut); });
    std::vector<Piece> pieces;
    pieces.reserve(schedule.intervals.size() + cuts.size());  // every cut adds at most one
    std::vector<Part> parts;
    parts.reserve(cuts.size());
    for (std::size_t i = 0; i < schedule.intervals.size(); ++i) {
        const ScheduleInterval& interval = schedule.intervals[i];
        const ScheduleValues::Interval& value = values.intervals[i];
        parts.clear();
        Part part{value.start, value.start, interval.start, interval.start, value.startHours, value.startHours};
        for (std::size_t k = 0; k < cuts.size(); ++k) {
            const Fixed4 cut = cuts[k];
            if (!(value.start < cut && cut < value.end))
                continue;
            part.to = cut;
            part.toText = cutTexts[k];
            part.toHours = cut.toDouble();
            parts.push_back(part);
            part = Part{cut, cut, cutTexts[k], cutTexts[k], part.toHours, part.toHours};
        }
        part.to = value.end;
        part.toText = interval.end;
        part.toHours = value.endHours;

        double remaining = value.volume;
        std::optional<ShownTenths> rest;
        const double perHour = value.volume / (value.endHours - value.startHours);
        for (const Part& cutPart : parts) {
            const ShownTenths volume(perHour * (cutPart.to - cutPart.from).toDouble());
            const double litres = volume.number();
            pieces.push_back({cutPart, litres, volume, {}});
            rest.emplace(remaining - litres);
            remaining = rest->number();
        }
        pieces.push_back({part, remaining, rest, interval.volume});
    }

    // The day from its start: the rows from the day's start to the period
    // end first, those from 0 h after them, each on the day's axis. Each
    // row is made once, in its place.
    const std::size_t count = pieces.size();
    const std::size_t first = result.dayStart == 0
                                  ? 0
                                  : static_cast<std::size_t>(
                                        std::find_if(pieces.begin(), pieces.end(),
                                                     [&](const Piece& piece) { return piece.part.from >= dayStart; }) -
                                        pieces.begin());
    const double shift = dayStart.toDouble();
    const double dayHours = day.toDouble();
    table.rows.resize(count);
    std::vector<Fixed4> rowEnds(count);
    for (std::size_t r = 0; r < count; ++r) {
        const Piece& piece = pieces[first + r < count ? first + r : first + r - count];
        const Part& part = piece.part;
        ResultRow& row = table.rows[r];
        row.startHours = part.fromHours;
        row.endHours = part.toHours;
        row.endTime = part.to;
        row.teploZtrat = lossPerHour * (part.toHours - part.fromHours);
        row.teploVody = piece.litres * rise * 1.163 / 1000;
        rowEnds[r] = part.to;
        if (result.dayStart != 0) {
            const bool afterMidnight = r >= count - first;
            row.startHours = row.startHours - shift + (afterMidnight ? dayHours : 0);
            row.endHours = row.endHours - shift + (afterMidnight ? dayHours : 0);
            rowEnds[r] = part.to - dayStart + (afterMidnight ? day : Fixed4{});
        }
        if (texts) {
            row.start = part.fromText;
            row.end = part.toText;
            row.volume = piece.rounded ? piece.rounded->text(patterns::rowVolume) : std::string(piece.scheduleVolume);
        }
    }
    // The first row that reaches the heating start shows the excess first.
    const auto firstHeated =
        std::find_if(rowEnds.begin(), rowEnds.end(), [&](Fixed4 end) { return end >= result.heatingStart; });
    table.prvniRadekOhrevu = firstHeated == rowEnds.end() ? 1 : static_cast<int>(firstHeated - rowEnds.begin()) + 1;

    // Hours heated up to a time of the day, then the supply as the one
    // window has it: an exact Fixed4 product divided in doubles.
    const double heatedHours = heated.toDouble();
    auto supplyAt = [&](Fixed4 time) -> std::optional<double> {
        Fixed4 hours;
        for (const Span& span : spans)
            hours = hours + std::clamp(time, span.from, span.to) - span.from;
        const auto delivered = multiply(navrh.teploCelkem, hours);
        if (!delivered)
            return std::nullopt;
        return delivered->toDouble() / heatedHours;
    };
    // A preset's rows past a shorter period are no part of the heated day.
    const auto periodEnd = parseFixed4(schedule.periodEnd);
    auto sizing = sizeStorage(
        table, rowEnds, SupplyLine{supplyAt, result.heatingStart, result.heatingEnd, heatedHours, periodEnd}, navrh,
        extent);
    if (!sizing)
        return sizing.problem();
    result.sizing = std::move(sizing).value();
    if (!texts)
        return result;

    Navrh onTheDay = navrh;
    onTheDay.zacOhrevu = result.heatingStart;
    onTheDay.konOhrevu = result.heatingEnd;
    result.chart = chartGeometry(table, result.sizing, onTheDay);
    // The raised line through every block's edges: rising in the blocks,
    // flat between them and on to the period's end.
    std::vector<ChartValue> edges;
    const double raise = result.sizing.posunDodavky;
    for (const Span& span : spans) {
        for (const Fixed4 edge : {span.from, span.to}) {
            const ChartValue point{edge.toDouble(), supplyAt(edge).value_or(0) + raise};
            if (edges.empty() || !(edges.back() == point))
                edges.push_back(point);
        }
    }
    result.chart.supply = wholeSupplyLine(std::move(edges), table.delkaPeriody);
    result.chart.inBlocks = true;
    return result;
}

}  // namespace termiva
