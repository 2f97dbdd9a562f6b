#include "report_chart.h"

#include "axis_step.h"
#include "number_format.h"
#include "report_texts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace termiva {
namespace {

// Room around the plot area, in points.
constexpr double unitRow = 14;        // "kWh" above the y axis
constexpr double valueGap = 4;        // between a value and its axis
constexpr double hourRow = 10;        // baseline of the hour values below the x axis
constexpr double captionRows[] = {21, 30};  // baselines of the two lines of times
constexpr double belowAxis = 34;      // all of it
constexpr double captionGap = 4;      // least room between two times on a line
constexpr double minHeatSpacing = 22;  // least room between two heat values
constexpr double tick = 3;

std::string valueText(double value, double step)
{
    // The value is a whole number of steps; what a product of doubles adds
    // beyond the step's own digits is noise.
    const double steps = std::round(value / step);
    if (step >= 1)
        return plainText(static_cast<std::int64_t>(std::llround(steps * step)));
    return plainText(steps * step);
}

// The height of a polyline over x, between its points; its first or last
// height beyond them.
double heightAt(const std::vector<PagePoint>& line, double x)
{
    return polylineHeightAt(
        line, x, [](PagePoint p) { return p.x; }, [](PagePoint p) { return p.y; });
}

// Whether the segment from a to b passes through the box.
bool crosses(PagePoint a, PagePoint b, const PageBox& box)
{
    if (a.x > b.x)
        std::swap(a, b);
    const double left = std::max(a.x, box.left);
    const double right = std::min(b.x, box.right);
    if (left > right)
        return false;
    auto yAt = [&](double x) { return b.x == a.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
    const double low = b.x == a.x ? std::min(a.y, b.y) : std::min(yAt(left), yAt(right));
    const double high = b.x == a.x ? std::max(a.y, b.y) : std::max(yAt(left), yAt(right));
    return low <= box.bottom && high >= box.top;
}

bool overlaps(TextSpan a, TextSpan b)
{
    return a.left < b.right + captionGap && b.left < a.right + captionGap;
}

struct TimeCaption {
    double x;
    std::string text;
};

// The distinct times of the table in order: a row's end and the next row's
// start are one time.
std::vector<TimeCaption> tableTimes(const ReportChart& chart, const ChartGeometry& geometry)
{
    std::vector<TimeCaption> times;
    for (const ChartTime& time : geometry.times) {
        const double x = chart.xAt(time.hours);
        if (!times.empty() && std::abs(times.back().x - x) < 1e-6)
            continue;
        times.push_back({x, reportTimeText(time.caption)});
    }
    return times;
}

// Each time centred on its x, kept within the plot's reach, on the first
// line where it runs into nothing placed before; the period's start and end
// are placed first so they are never the ones left out.
void placeTimeCaptions(ReportChart& chart, const std::vector<TimeCaption>& times, double reachRight,
                       const TextWidth& width)
{
    std::vector<std::size_t> order(times.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (order.size() > 2)
        std::rotate(order.begin() + 1, order.end() - 1, order.end());  // 0, last, 1, 2, ...

    std::vector<TextSpan> placed[std::size(captionRows)];
    std::vector<std::pair<std::size_t, PageText>> kept;
    for (std::size_t i : order) {
        const double w = width(times[i].text, TextStyle::Small);
        const double centre = std::clamp(times[i].x, chart.left - 2 + w / 2, std::max(chart.left, reachRight - w / 2));
        const TextSpan span{centre - w / 2, centre + w / 2};
        for (std::size_t line = 0; line < std::size(captionRows); ++line) {
            auto& spans = placed[line];
            if (std::any_of(spans.begin(), spans.end(), [&](TextSpan other) { return overlaps(span, other); }))
                continue;
            spans.push_back(span);
            kept.push_back({i, PageText{{centre, chart.bottom + captionRows[line]}, times[i].text, TextStyle::Small,
                                        TextAlign::Centre}});
            break;
        }
    }
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [index, text] : kept)
        chart.timeCaptions.push_back(std::move(text));
}

// What a caption hides: its letters and the white box drawn under them,
// with room for the width of a line's stroke.
PageBox hiddenBy(const PageText& caption, const TextWidth& width)
{
    constexpr double room = 3;
    const PageBox box = textBox(caption, width);
    return {box.left - room, box.top - room, box.right + room, box.bottom + room};
}

bool apart(const PageBox& a, const PageBox& b)
{
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

// Whether the caption would hide nothing the chart draws: no line of it and
// no other text.
class FreePlace {
public:
    FreePlace(const ReportChart& chart, const TextWidth& width) : m_width(width)
    {
        ReportPage drawn;
        drawReportChart(chart, drawn);
        for (const PageLine& line : drawn.lines)
            m_segments.emplace_back(line.from, line.to);
        for (const PagePolyline& line : drawn.polylines)
            for (std::size_t i = 1; i < line.points.size(); ++i)
                m_segments.emplace_back(line.points[i - 1], line.points[i]);
        for (const PageText& text : drawn.texts)
            m_texts.push_back(textBox(text, width));
    }

    bool operator()(const PageText& caption) const
    {
        const PageBox box = hiddenBy(caption, m_width);
        for (const auto& [from, to] : m_segments)
            if (crosses(from, to, box))
                return false;
        return std::all_of(m_texts.begin(), m_texts.end(), [&](const PageBox& text) { return apart(box, text); });
    }

private:
    const TextWidth& m_width;
    std::vector<std::pair<PagePoint, PagePoint>> m_segments;
    std::vector<PageBox> m_texts;
};

// E's caption beside its gap, where it hides no line: from the gap's middle
// outward, right of it before left; otherwise the free place of the plot
// nearest to the gap's middle; only when the plot has none, beside the
// middle of the gap.
PageText placeEnergyCaption(const ReportChart& chart, const std::string& text, const TextWidth& width)
{
    const PageLine& gap = *chart.energyGap;
    const FreePlace free(chart, width);
    const double capital = 0.75 * textLook(TextStyle::Strong).size;
    auto beside = [&](double baseline, bool rightSide) {
        return PageText{{gap.from.x + (rightSide ? 6 : -6), baseline}, text, TextStyle::Strong,
                        rightSide ? TextAlign::Left : TextAlign::Right, true};
    };
    const double middleY = (gap.from.y + gap.to.y) / 2;
    const double reach = std::abs(gap.from.y - gap.to.y) / 2;
    for (int k = 0; k <= 2 * static_cast<int>(reach); ++k) {
        // 0, +1, -1, +2, -2, ... points from the gap's middle.
        const double away = (k % 2 == 1 ? 1 : -1) * static_cast<double>((k + 1) / 2);
        const double baseline = middleY + away + capital / 2;
        for (const bool rightSide : {true, false}) {
            const PageText caption = beside(baseline, rightSide);
            const PageBox box = textBox(caption, width);
            if (box.left >= chart.left && box.right <= chart.right && free(caption))
                return caption;
        }
    }

    const double w = width(text, TextStyle::Strong);
    const PagePoint middle{gap.from.x, (gap.from.y + gap.to.y) / 2};
    struct Place {
        double distance;
        PagePoint at;
    };
    std::vector<Place> places;
    for (double baseline = chart.top + capital + 4; baseline <= chart.bottom - 4; baseline += 2)
        for (double left = chart.left + 4; left + w <= chart.right - 2; left += 4) {
            const double dx = left + w / 2 - middle.x;
            const double dy = baseline - capital / 2 - middle.y;
            places.push_back({dx * dx + dy * dy, {left, baseline}});
        }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.distance < b.distance; });
    for (const Place& place : places) {
        const PageText caption{place.at, text, TextStyle::Strong, TextAlign::Left, true};
        if (free(caption))
            return caption;
    }

    const double baseline = middle.y + capital / 2;
    const PageText right = beside(baseline, true);
    return textBox(right, width).right <= chart.right ? right : beside(baseline, false);
}

}  // namespace

double ReportChart::xAt(double hours) const
{
    return left + (right - left) * (hoursEnd > 0 ? hours / hoursEnd : 0);
}

double ReportChart::yAt(double heat) const
{
    return bottom - (bottom - top) * (heatTop > 0 ? heat / heatTop : 0);
}

ReportChart layoutReportChart(const DesignResult& result, const ChartBox& box, const TextWidth& width)
{
    const ChartGeometry& geometry = result.chart;
    ReportChart chart;
    chart.top = box.top + unitRow;
    chart.bottom = box.top + box.height - belowAxis;
    // The period, or further where the table runs past its end.
    chart.hoursEnd = geometry.spanHours;
    for (const ChartTime& time : geometry.times)
        chart.hoursEnd = std::max(chart.hoursEnd, time.hours);
    for (const ChartValue& value : geometry.supply)
        chart.hoursEnd = std::max(chart.hoursEnd, value.hours);

    // The heat scale: up to the raised supply line's end, which is the
    // highest point of either line; a design without heat gets 1 kWh.
    double highest = 0;
    for (const ChartValue& value : geometry.demand)
        highest = std::max(highest, value.heat);
    for (const ChartValue& value : geometry.supply)
        highest = std::max(highest, value.heat);
    if (!(highest > 0))
        highest = 1;
    const int heatSteps = std::max(1, static_cast<int>((chart.bottom - chart.top) / minHeatSpacing));
    const double heatStep = axisStep(highest, heatSteps);
    chart.heatTop = std::ceil(highest / heatStep - 1e-9) * heatStep;

    double widest = 0;
    std::vector<std::string> heatTexts;
    for (int k = 0; k * heatStep <= chart.heatTop * (1 + 1e-12); ++k) {
        heatTexts.push_back(valueText(k * heatStep, heatStep));
        widest = std::max(widest, width(heatTexts.back(), TextStyle::Small));
    }
    // The last hour value stands centred on the axis's end, the unit after it.
    const double unitWidth = width("h", TextStyle::Small);
    const double hourWidth = width("00,5", TextStyle::Small);
    chart.left = box.left + widest + valueGap + tick;
    chart.right = box.left + box.width - unitWidth - hourWidth / 2 - 2 * valueGap;
    for (std::size_t k = 0; k < heatTexts.size(); ++k) {
        const double value = static_cast<double>(k) * heatStep;
        chart.heatValues.push_back({value, chart.yAt(value), heatTexts[k]});
    }

    // The hours: the smallest usual step whose values stand apart.
    double hourStep = 48;
    for (double step : {0.5, 1.0, 2.0, 3.0, 4.0, 6.0, 12.0, 24.0, 48.0}) {
        if (step / chart.hoursEnd * (chart.right - chart.left) >= hourWidth + 2 * captionGap &&
            chart.hoursEnd / step <= 24) {
            hourStep = step;
            break;
        }
    }
    // A day started by a block across midnight keeps the clock's hours: the
    // values stand where the clock reads a whole number of steps, which for
    // a day starting on a half hour is half an hour after the origin.
    const double dayStart = result.dayStart / 2.0;
    const double firstValue = std::fmod(hourStep - std::fmod(dayStart, hourStep), hourStep);
    for (int k = 0; firstValue + k * hourStep <= chart.hoursEnd + 1e-9; ++k) {
        const double value = firstValue + k * hourStep;
        const double clock = result.dayStart == 0 ? value : std::fmod(value + dayStart, 24.0);
        chart.hourValues.push_back({value, chart.xAt(value), valueText(clock, hourStep)});
    }

    chart.unitCaptions.push_back({{chart.left, box.top + 9}, "kWh", TextStyle::Small, TextAlign::Centre});
    chart.unitCaptions.push_back(
        {{chart.right + hourWidth / 2 + valueGap, chart.bottom + hourRow}, "h", TextStyle::Small, TextAlign::Left});

    auto point = [&](ChartValue value) { return PagePoint{chart.xAt(value.hours), chart.yAt(value.heat)}; };
    for (const ChartValue& value : geometry.demand)
        chart.demand.push_back(point(value));
    for (const ChartValue& value : geometry.supply)
        chart.supply.push_back(point(value));

    const std::vector<TimeCaption> times = tableTimes(chart, geometry);
    for (const TimeCaption& time : times)
        chart.timeGuides.push_back(time.x);
    placeTimeCaptions(chart, times, box.left + box.width, width);

    const int energyRow = result.sizing.radekEnergie;
    if (energyRow > 0 && result.sizing.energieZasobniku > 0 &&
        static_cast<std::size_t>(energyRow) < chart.demand.size()) {
        const PagePoint demand = chart.demand[static_cast<std::size_t>(energyRow)];
        const double supplyY = heightAt(chart.supply, demand.x);
        chart.energyGap = PageLine{demand, {demand.x, supplyY}, LineStyle::Gap};
        chart.energyCaption = placeEnergyCaption(chart, "E = " + reportEnergyText(result.sizing), width);
    }
    return chart;
}

void drawReportChart(const ReportChart& chart, ReportPage& page)
{
    for (const AxisValue& value : chart.heatValues) {
        if (value.value > 0)
            page.lines.push_back({{chart.left, value.at}, {chart.right, value.at}, LineStyle::Grid});
        page.lines.push_back({{chart.left - tick, value.at}, {chart.left, value.at}, LineStyle::Axis});
        page.texts.push_back({{chart.left - tick - valueGap, value.at + 2.5}, value.text, TextStyle::Small,
                              TextAlign::Right});
    }
    for (const AxisValue& value : chart.hourValues) {
        page.lines.push_back({{value.at, chart.bottom}, {value.at, chart.bottom + tick}, LineStyle::Axis});
        page.texts.push_back({{value.at, chart.bottom + hourRow}, value.text, TextStyle::Small, TextAlign::Centre});
    }
    for (double x : chart.timeGuides) {
        const double y = heightAt(chart.demand, x);
        if (chart.bottom - y > 0.5)
            page.lines.push_back({{x, chart.bottom}, {x, y}, LineStyle::Guide});
        page.lines.push_back({{x, chart.bottom}, {x, chart.bottom - tick}, LineStyle::Axis});
    }
    page.texts.insert(page.texts.end(), chart.timeCaptions.begin(), chart.timeCaptions.end());
    page.texts.insert(page.texts.end(), chart.unitCaptions.begin(), chart.unitCaptions.end());
    page.lines.push_back({{chart.left, chart.top - 4}, {chart.left, chart.bottom}, LineStyle::Axis});
    page.lines.push_back({{chart.left, chart.bottom}, {chart.right, chart.bottom}, LineStyle::Axis});

    page.polylines.push_back({chart.demand, LineStyle::Demand});
    page.polylines.push_back({chart.supply, LineStyle::Supply});
    if (chart.energyGap) {
        const PageLine& gap = *chart.energyGap;
        page.lines.push_back(gap);
        // Arrowheads at both ends, pointing at the two lines.
        const double direction = gap.to.y < gap.from.y ? -1 : 1;
        for (const auto& [end, sign] : {std::pair{gap.from, -direction}, std::pair{gap.to, direction}}) {
            page.lines.push_back({end, {end.x - 2.5, end.y - sign * 4}, LineStyle::Gap});
            page.lines.push_back({end, {end.x + 2.5, end.y - sign * 4}, LineStyle::Gap});
        }
    }
    if (chart.energyCaption)
        page.texts.push_back(*chart.energyCaption);
}

}  // namespace termiva
