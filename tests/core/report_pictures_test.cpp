// The pictures of a result that the page and the report lay out: the supply
// line over the whole period, the hours of a day that starts on a half
// hour, and report pages whose texts never print over one another.
#include "core/chart_geometry.h"
#include "core/design.h"
#include "core/preset_curves.h"
#include "core/report_chart.h"
#include "core/report_layout.h"
#include "core/report_texts.h"
#include "core/window_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace termiva {
namespace {

// A width model of the face: every letter 0,55 em wide, bold a little wider.
double modelWidth(std::string_view text, TextStyle style)
{
    const TextLook look = textLook(style);
    return static_cast<double>(letterCount(text)) * look.size * (look.bold ? 0.6 : 0.55);
}

Design preset1(std::vector<HeatingBlock> blocks = {}, std::string heatStart = "00,00", std::string heatEnd = "24,0")
{
    const PresetSchedule preset = presetSchedule(1, "24,0");
    Design design;
    design.schedule = preset.schedule;
    design.pridanKonec = preset.pridanKonec;
    design.heatStart = std::move(heatStart);
    design.heatEnd = std::move(heatEnd);
    return withHeatingBlocks(std::move(design), std::move(blocks));
}

DesignResult resultOf(const Design& design)
{
    auto result = computeDesign(design);
    EXPECT_TRUE(result) << result.problem().message;
    return result ? std::move(result).value() : DesignResult{};
}

constexpr ChartBox box{56.7, 200, 481.9, 250};

// Blocks that end before the period does, blocks across midnight, and one
// window inside the day: the line starts at 0 h and reaches the period's
// end at the total, raised, in the core's geometry, the window's twips
// and the report's chart alike.
TEST(SupplyLine, RunsOverTheWholePeriod)
{
    struct Case {
        const char* name;
        Design design;
    };
    const Case cases[] = {
        {"22-6", preset1({{44, 12}})},
        {"22-6, 13-15", preset1({{44, 12}, {26, 30}})},
        {"0-6, 13-15", preset1({{0, 12}, {26, 30}})},
        {"7-8, 12-13", preset1({{14, 16}, {24, 26}})},
        {"window 6-22", preset1({}, "06,0", "22,0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignResult result = resultOf(c.design);
        const ChartGeometry& chart = result.chart;
        ASSERT_GE(chart.supply.size(), 2U);
        const double top = result.navrh.teploCelkem.toDouble() + result.sizing.posunDodavky;
        EXPECT_EQ(chart.supply.front().hours, 0);
        EXPECT_NEAR(chart.supply.front().heat, result.sizing.posunDodavky, 1e-9);
        EXPECT_DOUBLE_EQ(chart.supply.back().hours, 24);
        EXPECT_NEAR(chart.supply.back().heat, top, 1e-6);
        for (std::size_t i = 1; i < chart.supply.size(); ++i) {
            EXPECT_GT(chart.supply[i].hours, chart.supply[i - 1].hours);
            EXPECT_GE(chart.supply[i].heat, chart.supply[i - 1].heat);
        }

        const WindowChart window = windowChart(chart);
        EXPECT_EQ(window.inBlocks, !result.heatingBlocks.empty());
        EXPECT_NEAR(window.supplyLine.back().x, WindowChart::origin + 4000, 0.01);
        EXPECT_EQ(window.supplyLine.back().y, window.supplyLine[window.supplyLine.size() - 2].y);

        const ReportChart report = layoutReportChart(result, box, modelWidth);
        EXPECT_NEAR(report.supply.front().x, report.left, 1e-9);
        EXPECT_NEAR(report.supply.back().x, report.right, 1e-9);
        EXPECT_NEAR(report.supply.back().y, report.yAt(top), 1e-6);
    }
}

// One window keeps the window's own drawing: its two ends alone, no gap.
TEST(SupplyLine, OneWindowKeepsTheWindowsTwoEnds)
{
    const DesignResult result = resultOf(preset1({}, "06,0", "22,0"));
    const WindowChart window = windowChart(result.chart);
    EXPECT_FALSE(window.inBlocks);
    EXPECT_FALSE(window.energyGap);
    EXPECT_NEAR(window.supply.from.x, WindowChart::origin + 4000.0 * 6 / 24, 0.01);
    EXPECT_NEAR(window.supply.to.x, WindowChart::origin + 4000.0 * 22 / 24, 0.01);
}

// Under blocks the window marks E where the sizing found it: from the
// demand at the row of E up to the supply line, E long in the chart's scale.
TEST(SupplyLine, WindowMarksEnergyWhereTheGapIsLargest)
{
    const DesignResult result = resultOf(preset1({{44, 12}, {26, 30}}));
    const WindowChart window = windowChart(result.chart);
    ASSERT_TRUE(window.energyGap);
    const auto row = static_cast<std::size_t>(result.sizing.radekEnergie);
    EXPECT_EQ(window.energyGap->from, window.demand[row]);
    EXPECT_EQ(window.energyGap->to.x, window.energyGap->from.x);
    EXPECT_NEAR(window.energyGap->from.y - window.energyGap->to.y,
                2000 * result.sizing.energieZasobniku / result.chart.spanHeat, 0.5);
}

// A day that starts at 21:30 labels each hour where the clock reads it: no
// value at the origin, "22" half an hour after it, and every value's place
// is its clock hour on the day's axis.
TEST(HourAxis, DayStartingOnAHalfHour)
{
    const DesignResult result = resultOf(preset1({{43, 11}}));
    ASSERT_EQ(result.dayStart, 43);
    const ReportChart chart = layoutReportChart(result, box, modelWidth);
    ASSERT_GE(chart.hourValues.size(), 2U);
    EXPECT_DOUBLE_EQ(chart.hourValues.front().value, 0.5);
    EXPECT_EQ(chart.hourValues.front().text, "22");
    const double step = chart.hourValues[1].value - chart.hourValues[0].value;
    for (const AxisValue& value : chart.hourValues) {
        const double clock = std::fmod(value.value + 21.5, 24.0);
        EXPECT_NEAR(std::fmod(clock, step), 0, 1e-9) << value.text;
        EXPECT_EQ(value.text, std::to_string(static_cast<int>(std::lround(clock)))) << value.value;
        EXPECT_NEAR(value.at, chart.xAt(value.value), 1e-9);
    }
    // The tick of 06 h stands under the row time 06,00, not under 05,50.
    const auto six = std::find_if(chart.hourValues.begin(), chart.hourValues.end(),
                                  [](const AxisValue& value) { return value.text == "6"; });
    ASSERT_NE(six, chart.hourValues.end());
    EXPECT_DOUBLE_EQ(six->value, 8.5);
    // The table's times under the axis say the clock time in the one form.
    EXPECT_EQ(chart.timeCaptions.front().text, "21,50");
}

// Times and volumes in one form each, whatever wrote them.
TEST(ReportTexts, OneFormOfTimesAndVolumes)
{
    for (const auto& [typed, shown] : {std::pair{"22", "22,00"},
                                       {"6", "06,00"},
                                       {"16,5", "16,50"},
                                       {"0,5", "00,50"},
                                       {"05,00", "05,00"},
                                       {"24,0", "24,00"},
                                       {"07,25", "07,25"}})
        EXPECT_EQ(reportTimeText(typed), shown) << typed;
    for (const auto& [typed, shown] : {std::pair{"0", "0,0"}, {"0,0", "0,0"}, {"83,3", "83,3"}, {"8000", "8000,0"}})
        EXPECT_EQ(reportLitresText(typed), shown) << typed;
    const DesignResult blocks = resultOf(preset1({{44, 12}, {26, 30}}));
    const std::vector<InputEntry> entries = reportInputs(preset1().schedule, blocks.navrh, blocks.heatingBlocks);
    EXPECT_EQ(entries.front().value, "00,00 až 24,00 h");
    EXPECT_EQ(entries[1].value, "9500,0 l");
    EXPECT_EQ(entries.back().value, "22,00–06,00; 13,00–15,00 (10,0 h)");
    const DesignResult window = resultOf(preset1());
    EXPECT_EQ(reportInputs(preset1().schedule, window.navrh, {}).back().value, "00,00 až 24,00 h");
}

TEST(WrapText, KeepsEveryLetterWithinItsRoom)
{
    const std::string words = "Bytový dům Křižíkova 12, Brno-Královo Pole, rekonstrukce kotelny a rozvodů TUV";
    const std::vector<std::string> lines = wrapText(words, 150, TextStyle::Body, modelWidth);
    ASSERT_GT(lines.size(), 1U);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(modelWidth(line, TextStyle::Body), 150) << line;
        EXPECT_FALSE(line.starts_with(' ') || line.ends_with(' ')) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, words);
    // A word wider than the room is broken between its letters, never inside one.
    const std::string word(40, 'x');
    std::string kept;
    for (const std::string& line : wrapText(word + "ž", 50, TextStyle::Body, modelWidth))
        kept += line;
    EXPECT_EQ(kept, word + "ž");
    EXPECT_TRUE(wrapText("", 50, TextStyle::Body, modelWidth).empty());
    EXPECT_EQ(wrapText("krátký", 500, TextStyle::Body, modelWidth), std::vector<std::string>{"krátký"});
}

bool apart(const PageBox& a, const PageBox& b)
{
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

// Every report a designer may file: no text box of a page runs into another,
// every letter stays 1 cm from the paper's edge, and the caption is printed
// whole.
TEST(ReportLayout, NoTextPrintsOverAnother)
{
    std::string caption;
    while (letterCount(caption) < maxCaptionLength)
        caption += "Rekonstrukce kotelny, Křižíkova 12 ";
    while (letterCount(caption) > maxCaptionLength)
        caption.pop_back();
    while (caption.ends_with(' '))
        caption.pop_back();
    const std::string longSource =
        "/home/projektant/zakázky/2026/bytový dům/rozpisy/" + std::string(80, 'a') + "/rozpis_ráno.txt";

    struct Case {
        const char* name;
        Design design;
        std::string caption;
        std::string source;
    };
    const Case cases[] = {
        {"one window", preset1(), "Bytový dům Brno", "předvolba 1"},
        {"two blocks", preset1({{44, 12}, {26, 30}}), "", "předvolba 1"},
        {"three blocks", preset1({{0, 12}, {26, 30}, {36, 38}}), "Kotelna", "předvolba 1"},
        {"four blocks", preset1({{45, 11}, {14, 17}, {25, 31}, {37, 39}}), caption, longSource},
        {"day from 21,5", preset1({{43, 11}}), caption, "předvolba 1"},
        {"200 letters", preset1({}, "06,0", "22,0"), caption, longSource},
        {"200 letters, one word", preset1({{44, 12}}), std::string(maxCaptionLength, 'W'), longSource},
    };
    constexpr double centimetre = 72 / 2.54;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignResult result = resultOf(c.design);
        const ReportInputs inputs{c.caption, c.source, "14. 12. 2026", "Termiva 0.1.0"};
        const std::vector<ReportPage> pages = layoutReport(result, c.design.schedule, result.navrh, inputs, modelWidth);
        std::string printedCaption;
        for (const ReportPage& page : pages) {
            std::vector<PageBox> boxes;
            for (const PageText& text : page.texts) {
                const PageBox box = textBox(text, modelWidth);
                EXPECT_GE(box.left, centimetre) << text.text;
                EXPECT_LE(box.right, report_page::width - centimetre) << text.text;
                EXPECT_LE(box.bottom, report_page::height - centimetre) << text.text;
                for (std::size_t other = 0; other < boxes.size(); ++other)
                    EXPECT_TRUE(apart(box, boxes[other]))
                        << "\"" << text.text << "\" over \"" << page.texts[other].text << "\"";
                boxes.push_back(box);
                if (text.style == TextStyle::Caption)
                    printedCaption += text.text;
            }
        }
        std::string wanted = c.caption;
        std::erase(wanted, ' ');
        std::erase(printedCaption, ' ');
        EXPECT_EQ(printedCaption, wanted);
    }
}

}  // namespace
}  // namespace termiva
