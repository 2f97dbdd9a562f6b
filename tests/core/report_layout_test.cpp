#include "core/axis_step.h"
#include "core/report_chart.h"
#include "core/report_layout.h"

#include "core/design.h"
#include "core/number_format.h"
#include "design_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace termiva {
namespace {

using testing_support::checkedNavrh;
using testing_support::HeaterSettings;
using testing_support::presetSchedule;

// A width model of the face: every letter 0,55 em wide, bold a little wider.
double modelWidth(std::string_view text, TextStyle style)
{
    // Counts UTF-8 letters, not bytes: continuation bytes have the form 10xxxxxx and are skipped,
    // so "ř" counts once. Ten letters at size 8 are 44 wide, or 48 in bold.
    std::size_t letters = 0;
    for (char c : text)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const TextLook look = textLook(style);
    return static_cast<double>(letters) * look.size * (look.bold ? 0.6 : 0.55);
}

constexpr ChartBox box{56.7, 200, 481.9, 250};

// Keeps the inputs beside the result, because layoutReport needs all three while the chart is laid
// out from the result alone.
struct Design {
    Schedule schedule;
    Navrh navrh;
    DesignResult result;
};

// Turns the settings into a Navrh, sets its krok to 0,5 whatever checkedNavrh gave, and
// calculates. Callers that set a totalVolume give the sum of their rows' volumes. The schedule is
// moved into the returned Design only after the calculation has read it.
Design design(Schedule schedule, const HeaterSettings& settings = {})
{
    Navrh navrh = checkedNavrh(settings);
    navrh.krok = Fixed4::fromRaw(Fixed4::scale / 2);
    auto result = calculateResult(schedule, navrh);
    EXPECT_TRUE(result) << result.problem().message;
    return {std::move(schedule), navrh, std::move(result).value()};
}

// Fifteen quarter-hour draws from midnight, then the rest of the day: far
// more times under the first hours than their captions have room for.
Design denseDesign()
{
    Schedule schedule;
    auto time = [](int quarter) {
        // Whole hundredths of an hour keep the text exact: quarter 7 is 175 and prints as "01,75",
        // with the comma the parsers expect.
        const int hundredths = quarter * 25;
        char text[24];
        std::snprintf(text, sizeof text, "%02d,%02d", hundredths / 100, hundredths % 100);
        return std::string(text);
    };
    for (int q = 0; q < 15; ++q)
        schedule.intervals.push_back({time(q), time(q + 1), "10"});
    // The fifteen draws of 10 and this 50 make up the total volume of 200 set below.
    schedule.intervals.push_back({time(15), "24,0", "50"});
    HeaterSettings settings;
    settings.totalVolume = "200";
    // 01,5 is also the quarter 01,50, where a row already begins, whereas 20,0 falls inside the
    // last row, which runs from 03,75 to 24.
    settings.heatStart = "01,5";
    settings.heatEnd = "20,0";
    return design(std::move(schedule), settings);
}

ReportChart chartOf(const Design& d)
{
    return layoutReportChart(d.result, box, modelWidth);
}

TEST(ReportChart, DenseTimeCaptionsNeverOverlap)
{
    const Design dense = denseDesign();
    const ReportChart chart = chartOf(dense);
    // Grouping by the exact double works only because captions on one line are given the very same
    // y.
    std::map<double, std::vector<TextSpan>> lines;  // by baseline
    for (const PageText& caption : chart.timeCaptions)
        lines[caption.at.y].push_back(textSpan(caption, modelWidth));
    ASSERT_EQ(lines.size(), 2u) << "a dense schedule staggers its times onto two lines";
    for (const auto& [baseline, spans] : lines) {
        // Each pair is compared, not just neighbours, so the check does not depend on the order in
        // which captions are stored. Captions may touch.
        for (std::size_t i = 0; i < spans.size(); ++i)
            for (std::size_t j = i + 1; j < spans.size(); ++j)
                EXPECT_TRUE(spans[i].right <= spans[j].left || spans[j].right <= spans[i].left)
                    << "line " << baseline << ": captions " << i << " and " << j << " overlap";
        for (const TextSpan& span : spans)
            EXPECT_LE(span.right, box.left + box.width + 1e-9);
    }
    // Some are left out, but never the period's start and end.
    EXPECT_LT(chart.timeCaptions.size(), chart.timeGuides.size());
    EXPECT_EQ(chart.timeGuides.size(), 18u);  // 0 to 3,75 by quarters, the heating start, 24
    // Captions are looked up by their printed text, which has two decimals: the schedule's "24,0"
    // is shown as "24,00".
    std::set<std::string> shown;
    for (const PageText& caption : chart.timeCaptions)
        shown.insert(caption.text);
    EXPECT_TRUE(shown.count("00,00"));
    EXPECT_TRUE(shown.count("24,00"));
}

TEST(ReportChart, SparseTimesStandOnOneLineUnderTheirTimes)
{
    const Design curve1 = design(presetSchedule(1));
    const ReportChart chart = chartOf(curve1);
    // The count has to be right before the loop below indexes the captions.
    ASSERT_EQ(chart.timeCaptions.size(), 5u);  // 0, 5, 17, 20, 24
    const double hours[] = {0, 5, 17, 20, 24};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(chart.timeCaptions[i].at.y, chart.timeCaptions[0].at.y);
        // The first is kept from reaching left of the axis's values.
        if (i > 0) {
            EXPECT_NEAR(chart.timeCaptions[i].at.x, chart.xAt(hours[i]), 0.01) << i;
        }
    }
}

// Values on both axes at round steps of 1, 2 or 5 times a power of ten,
// evenly spaced, the heat scale reaching the top of the raised supply line.
TEST(ReportChart, AxisValuesAtRoundSteps)
{
    struct Case {
        const char* name;
        Design design;
        std::vector<std::string> hours;
    };
    // The last row and the period both end at 6 h, and the rows add up to the 150 given as total
    // volume in its case.
    Schedule sixHours;
    sixHours.intervals = {{"00,00", "02,00", "100"}, {"02,00", "06,0", "50"}};
    sixHours.periodEnd = "06,0";
    const Case cases[] = {
        {"curve 1", design(presetSchedule(1)), {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"}},
        {"dense", denseDesign(), {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"}},
        {"6 h", design(sixHours, {"00,00", "06,0", "150"}),
         {"0", "0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4", "4,5", "5", "5,5", "6"}},
        // A curve of the whole day in a period of six hours: the chart goes
        // on to the table's end.
        {"curve 1, 6 h", design(presetSchedule(1, "06,0"), {"00,00", "06,0", "9500"}),
         {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportChart chart = chartOf(c.design);
        std::vector<std::string> hours;
        for (const AxisValue& value : chart.hourValues)
            hours.push_back(value.text);
        EXPECT_EQ(hours, c.hours);

        // The second value is read as the step below, so there must be one. That it really is the
        // step follows from the loop, which wants value k at k times the step and therefore the
        // first at zero.
        ASSERT_GE(chart.heatValues.size(), 3u);
        const double step = chart.heatValues[1].value;
        // Divides out the power of ten, leaving the leading digit: a step of 200 has a logarithm
        // of about 2,3, so it is divided by 100 and gives 2.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
            << step;
        for (std::size_t k = 0; k < chart.heatValues.size(); ++k) {
            EXPECT_NEAR(chart.heatValues[k].value, static_cast<double>(k) * step, 1e-9);
            // The stored position must match the chart's own scale, or the printed values would
            // stand beside the wrong heights of the curves.
            EXPECT_NEAR(chart.heatValues[k].at, chart.yAt(chart.heatValues[k].value), 1e-9);
        }
        EXPECT_NEAR(chart.heatValues.back().value, chart.heatTop, 1e-9);
        // Up to the raised line's end, or the demand where the table runs
        // past the period and its losses with it.
        double highest = c.design.navrh.teploCelkem.toDouble() + c.design.result.sizing.posunDodavky;
        for (const SizingRow& row : c.design.result.sizing.rows)
            highest = std::max(highest, row.soucetOdberu);
        // The top covers the highest point but leaves less than one whole step empty above it. For
        // curve 1 the raised line ends at 745,77 + 56,70 = 802,47 kWh, so steps of 100 end at 900.
        EXPECT_GE(chart.heatTop, highest - 1e-3);
        EXPECT_LT(chart.heatTop, highest + step);
        // Every curve point inside the plot.
        for (const PagePoint& p : chart.demand) {
            // The top edge has the smallest y, so a point above the plot would show up as a y
            // below chart.top.
            EXPECT_GE(p.y, chart.top - 0.01);
            EXPECT_LE(p.x, chart.right + 0.01);
        }
    }
    const ReportChart curve1 = chartOf(cases[0].design);
    EXPECT_EQ(curve1.heatValues[1].text, "100");
    EXPECT_EQ(curve1.heatTop, 900);
}

TEST(ReportChart, EnergyIsTheGapUnderTheRaisedSupply)
{
    const Design curve1 = design(presetSchedule(1));
    const ReportChart chart = chartOf(curve1);
    ASSERT_TRUE(chart.energyGap);
    const PageLine& gap = *chart.energyGap;
    // At 17 h, from the demand (228,42 kWh) up to the raised line.
    EXPECT_NEAR(gap.from.x, chart.xAt(17), 0.01);
    // Exact equality, because the gap must be drawn truly vertical.
    EXPECT_EQ(gap.to.x, gap.from.x);
    EXPECT_NEAR(gap.from.y, chart.yAt(228.4204), 0.01);
    // Turns a drawn length back into kWh, so the gap's size is checked as it appears on the page.
    // The raised line at 17 h stands at 56,6963 + 745,7737 * 17 / 24 = 584,953 kWh, and taking off
    // the demand of 228,420 leaves 356,532.
    const double heatPerPoint = chart.heatTop / (chart.bottom - chart.top);
    EXPECT_NEAR((gap.from.y - gap.to.y) * heatPerPoint, 356.5322, 0.05);
    // The raised line starts 56,70 kWh up at the heating start.
    EXPECT_NEAR(chart.supply.front().y, chart.yAt(56.6963), 0.01);
    EXPECT_NEAR(chart.supply.back().y, chart.yAt(745.7737 + 56.6963), 0.01);
    ASSERT_TRUE(chart.energyCaption);
    EXPECT_EQ(chart.energyCaption->text, "E = 356,5 kWh");
}

// Whether any point of the segment lies inside the box.
bool passesThrough(PagePoint a, PagePoint b, const PageBox& box)
{
    for (int k = 0; k <= 1000; ++k) {
        const double x = a.x + (b.x - a.x) * k / 1000;
        const double y = a.y + (b.y - a.y) * k / 1000;
        if (x > box.left && x < box.right && y > box.top && y < box.bottom)
            return true;
    }
    return false;
}

// The caption of E hides no line the chart draws (the curves, the gap and
// its arrowheads, axes, ticks, grid and time guides) and no other text of
// it, for every preset curve in many heating windows and periods and for
// random schedules; where there is room it stands beside its gap.
TEST(ReportChart, EnergyCaptionHidesNothingDrawn)
{
    std::vector<Design> designs{design(presetSchedule(1)), design(presetSchedule(1), {"06,0", "22,0"}), denseDesign()};
    // Beside the gap, as for curve 1 (its line rises steeply right of it).
    for (const Design& d : designs) {
        const ReportChart chart = chartOf(d);
        ASSERT_TRUE(chart.energyCaption);
        const TextSpan span = textSpan(*chart.energyCaption, modelWidth);
        // The caption may stand on either side of the gap, so the nearer of its two edges is
        // measured, and it must be 6 away from the gap's line.
        EXPECT_NEAR(std::min(std::abs(span.left - chart.energyGap->from.x), std::abs(span.right - chart.energyGap->from.x)),
                    6, 1e-9);
    }
    // Eight curves, three periods and six heating windows give 144 designs.
    for (int number = 1; number <= presetCurveCount; ++number)
        for (const char* period : {"24,0", "36,0", "48,0"})
            for (const auto& [start, end] : {std::pair{"00,00", ""}, std::pair{"06,0", "22,0"}, std::pair{"00,00", "08,0"},
                                             std::pair{"16,0", ""}, std::pair{"10,0", "14,0"}, std::pair{"22,0", ""}}) {
                // An empty end stands for heating until the period's end, so that window grows
                // with the period while the others stay fixed.
                HeaterSettings settings{start, *end ? end : period};
                settings.totalVolume = std::to_string(presetCurve(number).total);
                designs.push_back(design(presetSchedule(number, period), settings));
            }
    std::mt19937 random(20261214);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Time is counted in quarter hours, 96 to the day, and each row starts where the one before it
    // ended, so the random schedules have no gaps or overlaps.
    for (int n = 0; n < 300; ++n) {
        Schedule schedule;
        int quarter = 0;
        int total = 0;
        const int rows = uniform(1, 16);
        for (int row = 0; row < rows && quarter < 96; ++row) {
            // The last row is stretched to 96, which closes the day at 24 h. Other rows last from
            // one quarter to twelve, cut off at midnight.
            const int next = row + 1 == rows ? 96 : std::min(96, quarter + uniform(1, 12));
            const int litres = uniform(0, 60) * 10;
            total += litres;
            // A quarter of an hour is 2500 raw units: quarter 7 gives 17500, written as "01,75".
            schedule.intervals.push_back({formatPattern(Fixed4::fromRaw(quarter * 2500), patterns::scheduleTime),
                                          formatPattern(Fixed4::fromRaw(next * 2500), patterns::scheduleTime),
                                          std::to_string(litres)});
            quarter = next;
        }
        if (quarter < 96)
            schedule.intervals.push_back({schedule.intervals.back().end, "24,0", "0"});
        // Half hours from 0 to 47, with the end drawn from start + 1 to 48, so the heating lasts
        // at least half an hour and stays within the day. A start of 47 leaves only 24 h as the
        // end.
        const int start = uniform(0, 47);
        HeaterSettings settings{formatPattern(Fixed4::fromRaw(start * 5000), patterns::halfHour),
                                formatPattern(Fixed4::fromRaw(uniform(start + 1, 48) * 5000), patterns::halfHour)};
        settings.totalVolume = std::to_string(total);
        settings.losses = std::to_string(uniform(0, 30) * 10);
        designs.push_back(design(std::move(schedule), settings));
    }

    int captions = 0;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const ReportChart chart = chartOf(designs[i]);
        // A chart may go without the caption, for example when there is no room for it. Such
        // designs are skipped here, and the count after the loop makes sure that most still had
        // one.
        if (!chart.energyCaption)
            continue;
        ++captions;
        // Its letters and the white box under them.
        PageBox hidden = textBox(*chart.energyCaption, modelWidth);
        // The white box reaches 2 beyond the letters on each side, and it is this larger area that
        // would cover something.
        hidden = {hidden.left - 2, hidden.top - 2, hidden.right + 2, hidden.bottom + 2};
        EXPECT_GE(hidden.left, chart.left) << "design " << i;
        EXPECT_LE(hidden.right, chart.right) << "design " << i;
        // The checks run on what is really drawn rather than on the chart's fields, so a line
        // added to the drawing later is tested as well.
        ReportPage page;
        drawReportChart(chart, page);
        for (const PageLine& line : page.lines)
            EXPECT_FALSE(passesThrough(line.from, line.to, hidden))
                << "design " << i << ": the caption hides a line of style " << static_cast<int>(line.style);
        for (const PagePolyline& line : page.polylines)
            for (std::size_t k = 1; k < line.points.size(); ++k)
                EXPECT_FALSE(passesThrough(line.points[k - 1], line.points[k], hidden))
                    << "design " << i << ": the caption hides the demand curve";
        for (const PageText& text : page.texts) {
            // The caption is among the page's texts too and would overlap itself; it is recognised
            // by its text and x.
            if (text.text == chart.energyCaption->text && text.at.x == chart.energyCaption->at.x)
                continue;
            const PageBox other = textBox(text, modelWidth);
            EXPECT_TRUE(other.right < hidden.left || hidden.right < other.left || other.bottom < hidden.top ||
                        hidden.bottom < other.top)
                << "design " << i << ": the caption hides " << text.text;
        }
        // Stops after the first design that fails, as hundreds of similar messages would bury it.
        if (testing::Test::HasFailure())
            return;
    }
    // Guards against an empty success: of the 447 designs more than 300 must have had a caption to
    // check.
    EXPECT_GT(captions, 300);
}

// Volumes, total and losses are all set to zero, so there is nothing to draw or to supply. The
// scale still needs a height, so its top is 1, and no coordinate may become infinite or not a
// number.
TEST(ReportChart, ZeroHeatDrawsFlatAndFinite)
{
    Schedule schedule = presetSchedule(1);
    for (ScheduleInterval& interval : schedule.intervals)
        interval.volume = "0";
    HeaterSettings settings;
    settings.totalVolume = "0";
    settings.losses = "0";
    const Design none = design(std::move(schedule), settings);
    const ReportChart chart = chartOf(none);
    EXPECT_FALSE(chart.energyGap);
    EXPECT_EQ(chart.heatTop, 1);
    ReportPage page;
    drawReportChart(chart, page);
    for (const PageLine& line : page.lines)
        for (double v : {line.from.x, line.from.y, line.to.x, line.to.y})
            ASSERT_TRUE(std::isfinite(v));
    for (const PagePoint& p : chart.demand)
        EXPECT_NEAR(p.y, chart.bottom, 1e-9);
}

TEST(ReportChart, RoundSteps)
{
    struct Case {
        double top;
        int steps;
        double step;
    };
    // The expected step is the smallest 1, 2 or 5 times a power of ten that reaches the top in the
    // given number of steps: 802,47 in 5 needs at least 160,5 and gets 200, while 100 in 10 needs
    // exactly 10 and keeps it. A top of zero gives 1.
    for (const Case c : {Case{745.77, 10, 100}, Case{802.47, 9, 100}, Case{802.47, 5, 200}, Case{1, 10, 0.1},
                         Case{0.07, 4, 0.02}, Case{12500, 8, 2000}, Case{0, 5, 1}, Case{100, 10, 10}})
        EXPECT_DOUBLE_EQ(axisStep(c.top, c.steps), c.step) << c.top << " in " << c.steps;
}

// The report's rows of the table: the first cell of each row is its number.
std::vector<std::vector<std::string>> rowNumbersByPage(const std::vector<ReportPage>& pages)
{
    // Number cells are picked out by style, alignment and the x of their right edge, 82,7. If that
    // column moves in the layout, this value must move with it, or no rows are found. A page
    // without rows still gets an empty list, so the lists stay in step with the pages.
    std::vector<std::vector<std::string>> numbers;
    for (const ReportPage& page : pages) {
        numbers.emplace_back();
        for (const PageText& text : page.texts)
            if (text.style == TextStyle::Small && text.align == TextAlign::Right && std::abs(text.at.x - 82.7) < 1e-6)
                numbers.back().push_back(text.text);
    }
    return numbers;
}

ReportInputs inputs()
{
    return {"Bytový dům Křižíkova", "předvolba 1", "14. 12. 2026", "Termiva 0.1.0"};
}

TEST(ReportLayout, EveryRowOnTheFirstPageOrTheNext)
{
    // Sixteen one-hour draws cut at 6,5 and 20,5 h: eighteen rows.
    Schedule eighteen;
    // The sixteenth draw starts at 15 h and runs on to 24 h. The two heating times fall inside
    // rows and split them, hence 16 + 2 rows.
    for (int hour = 0; hour < 16; ++hour)
        eighteen.intervals.push_back({std::to_string(hour), hour == 15 ? "24" : std::to_string(hour + 1), "100"});
    HeaterSettings cut;
    cut.totalVolume = "1600";
    cut.heatStart = "06,5";
    cut.heatEnd = "20,5";
    Schedule nineteen = eighteen;
    // Splitting off the last hour with a volume of zero adds one row and leaves the total at 1600,
    // so the same settings fit.
    nineteen.intervals.back().end = "23";
    nineteen.intervals.push_back({"23", "24,0", "0"});
    // More rows than any schedule the windows make: the page is full.
    Schedule forty;
    // Each row lasts 6000 raw units, which is 0,6 h, so forty of them end exactly at 24 h: the
    // last runs from 23,4 to 24.
    for (int half = 0; half < 40; ++half)
        forty.intervals.push_back({plainText(Fixed4::fromRaw(half * 6000)), plainText(Fixed4::fromRaw((half + 1) * 6000)), "10"});
    HeaterSettings fortyHeat;
    fortyHeat.totalVolume = "400";

    struct Case {
        const char* name;
        Design design;
        std::size_t pages;
    };
    const Case cases[] = {{"curve 1", design(presetSchedule(1)), 1},
                          {"18 rows", design(eighteen, cut), 1},
                          {"19 rows", design(nineteen, cut), 1},
                          {"40 rows", design(forty, fortyHeat), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pages = layoutReport(c.design.result, c.design.schedule, c.design.navrh, inputs(), modelWidth);
        ASSERT_EQ(pages.size(), c.pages);
        std::vector<std::string> all;
        // The pages' numbers are joined in order, so the count must carry on from one page to the
        // next, with no row lost, repeated or out of place.
        for (const auto& numbers : rowNumbersByPage(pages))
            all.insert(all.end(), numbers.begin(), numbers.end());
        ASSERT_EQ(all.size(), c.design.result.table.rows.size());
        for (std::size_t r = 0; r < all.size(); ++r)
            EXPECT_EQ(all[r], std::to_string(r + 1));
        // Every letter at least 1 cm from every edge of the paper, as a
        // printout promises.
        constexpr double centimetre = 72 / 2.54;
        for (const ReportPage& page : pages)
            for (const PageText& text : page.texts) {
                const PageBox box = textBox(text, modelWidth);
                const double size = textLook(text.style).size;
                EXPECT_GE(text.at.y - 0.95 * size, centimetre) << text.text;  // the accents over capitals
                EXPECT_LE(box.bottom, report_page::height - centimetre) << text.text;
                EXPECT_GE(box.left, centimetre) << text.text;
                EXPECT_LE(box.right, report_page::width - centimetre) << text.text;
            }
    }
}

// The cut is found in a few measurements however long the text, and it is
// the longest that fits, as cutting one letter at a time finds it.
TEST(ReportLayout, ElidingMeasuresAFewTimes)
{
    for (const bool keepEnd : {false, true}) {
        for (const std::size_t letters : {std::size_t{3}, std::size_t{70}, std::size_t{16000}}) {
            std::string text;
            // Two-byte letters are mixed in so that counting bytes instead of letters would give a
            // different result.
            for (std::size_t i = 0; i < letters; ++i)
                text += i % 3 == 0 ? "ř" : "a";
            int measured = 0;
            const TextWidth counting = [&](std::string_view t, TextStyle style) {
                ++measured;
                return modelWidth(t, style);
            };
            const double room = 200;
            const std::string cut = elideText(text, room, TextStyle::Caption, counting, keepEnd);
            // Halving the range finds a cut among 16000 letters in about 14 measurements, so 20
            // leaves some to spare, while cutting letter by letter would take thousands.
            EXPECT_LE(measured, 20) << letters;
            EXPECT_LE(modelWidth(cut, TextStyle::Caption), room);
            // Three letters fit the room, so the text must come back unchanged and without an
            // ellipsis.
            if (letters == 3) {
                EXPECT_EQ(cut, text);
                continue;
            }
            // One letter more would not fit.
            EXPECT_GT(modelWidth(std::string(letterCount(cut) + 1, 'a'), TextStyle::Caption), room) << letters;
            // The ellipsis is one letter but several bytes, so its byte size is taken off before
            // the rest is compared with the text. With keepEnd it replaces the beginning,
            // otherwise the end.
            EXPECT_TRUE(keepEnd ? cut.starts_with("…") && text.ends_with(cut.substr(std::string("…").size()))
                                : cut.ends_with("…") && text.starts_with(cut.substr(0, cut.size() - std::string("…").size())));
        }
    }
}

TEST(ReportLayout, LongSourceIsCutToItsRoomAndCaptionWrapped)
{
    const Design curve1 = design(presetSchedule(1));
    ReportInputs long_ = inputs();
    // There is no space to break at in 201 letters, so the wrapping has to split the word itself.
    long_.caption = std::string(200, 'x') + "ž";
    long_.source = "/home/projektant/zakázky/2026/bytový dům/rozpisy/" + std::string(80, 'a') + "/rozpis_ráno.txt";
    const auto pages = layoutReport(curve1.result, curve1.schedule, curve1.navrh, long_, modelWidth);
    // The checks on the caption and the source sit behind conditions, and these flags prove that
    // both were met.
    bool sawCaption = false;
    bool sawSource = false;
    for (const PageText& text : pages.front().texts) {
        const TextSpan span = textSpan(text, modelWidth);
        EXPECT_LE(span.right, report_page::width - 56) << text.text;
        if (text.style == TextStyle::Caption) {
            sawCaption = true;
            EXPECT_FALSE(text.text.ends_with("…"));
        }
        // The file name at the end of the path identifies the source and must survive, so the cut
        // has to be at the front.
        if (text.text.ends_with("rozpis_ráno.txt")) {
            sawSource = true;
            EXPECT_TRUE(text.text.starts_with("…"));
        }
    }
    EXPECT_TRUE(sawCaption);
    EXPECT_TRUE(sawSource);
}

// The doses of a building are all said, over as many lines as they take.
TEST(ReportLayout, SourceInWordsIsWrappedWhole)
{
    const Design curve1 = design(presetSchedule(1));
    ReportInputs doses = inputs();
    doses.source = "dávky: 100× ruce, 80× sprcha, 2× vana, 300× vydej, 40× vareni, 3× uklid";
    doses.sourceInWords = true;
    const auto pages = layoutReport(curve1.result, curve1.schedule, curve1.navrh, doses, modelWidth);
    // The page's lines that are pieces of the source, joined again.
    std::string said;
    for (const PageText& text : pages.front().texts) {
        EXPECT_LE(textSpan(text, modelWidth).right, report_page::width - 56) << text.text;
        if (text.text.size() > 8 && doses.source.find(text.text) != std::string::npos)
            said += (said.empty() ? "" : " ") + text.text;
    }
    EXPECT_EQ(said, doses.source);
}

// The building is named only while the rows stand as worked out from it; a
// preset's rows are the preset's, whatever gave them.
TEST(ReportLayout, ScheduleSourceIsTheBuildingWhileItsRowsStand)
{
    const Schedule curve = presetSchedule(1);
    Schedule worked = presetSchedule(3);
    worked.intervals[1].volume = "344";
    Schedule changed = worked;
    changed.intervals[1].volume = "345";
    const WorkedOutRows building{worked, "12 osob po 82 l"};
    struct Case {
        const Schedule& shown;
        std::optional<WorkedOutRows> workedOut;
        std::string_view source;
        bool inWords;
    };
    const Case cases[] = {
        {curve, std::nullopt, "předvolba 1", false},
        {worked, std::nullopt, "zadáno ručně", false},
        {worked, building, "12 osob po 82 l", true},
        {changed, building, "zadáno ručně", false},
        {curve, building, "předvolba 1", false},
        {curve, WorkedOutRows{curve, "80× sprcha"}, "80× sprcha", true},
    };
    for (const Case& c : cases) {
        const ScheduleSource source = scheduleSource(c.shown, c.workedOut ? &*c.workedOut : nullptr);
        EXPECT_EQ(source.text, c.source);
        EXPECT_EQ(source.inWords, c.inWords) << c.source;
    }
}

}  // namespace
}  // namespace termiva
