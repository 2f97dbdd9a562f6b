/*
 * Turns a calculated design into A4 pages of placed texts and lines, without painting anything.
 * One height, y, runs down the page: the helpers take it, place their texts at it and hand back
 * the baseline for whatever follows, so the sections have to be laid out in reading order. Widths
 * come from the caller's measuring function, which decides where captions and values break. Only
 * the interval table can open further pages, and the footers are added last because they state the
 * page total. scheduleSource stands apart from the layout and supplies a wording for the
 * schedule's origin together with the flag that tells words from a path.
 */
#include "report_layout.h"

#include "design_inputs.h"
#include "number_format.h"
#include "preset_curves.h"
#include "report_chart.h"
#include "report_texts.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace termiva {
namespace {

constexpr double marginLeft = 56.7;  // 20 mm
constexpr double marginRight = report_page::width - 56.7;
constexpr double marginTop = 48;
constexpr double footerBaseline = report_page::height - 33;  // its letters end 1 cm above the edge
// The lowest baseline a table row may have, 795.89. The footer's rule lies at footerBaseline - 8 =
// 800.89, so the last row stays 5 points clear of it; move one and the other has to follow.
constexpr double contentBottom = report_page::height - 46;
constexpr double lineHeight = 13;     // a line of the body text
constexpr double captionLineHeight = 15;  // a further line of the caption
constexpr double rowHeight = 11.5;    // a row of the table
constexpr double sectionGap = 10;
constexpr double chartHeight = 250;
constexpr double valueWidth = 145;  // room for a value of the inputs, up to the right column

using Entry = InputEntry;

// A heading and its lines of "label: value", the values aligned at `valueX`;
// a value wider than `room` goes on over lines of its own below it.
double writeEntries(ReportPage& page, double x, double valueX, double room, double y, std::string_view heading,
                    const std::vector<Entry>& entries, const TextWidth& width, TextStyle valueStyle = TextStyle::Body)
{
    page.texts.push_back({{x, y}, std::string(heading), TextStyle::Heading});
    y += lineHeight + 2;
    for (const Entry& entry : entries) {
        page.texts.push_back({{x, y}, entry.label, TextStyle::Body});
        // The label shares its baseline with the first line of its value, and y moves on once per
        // value line. A value wrapped into three lines therefore pushes the next label down by 39
        // points. The lines belong to a temporary that lives as long as the loop, so they can be
        // moved out.
        for (std::string& line : wrapText(entry.value, room, valueStyle, width)) {
            page.texts.push_back({{valueX, y}, std::move(line), valueStyle});
            y += lineHeight;
        }
    }
    return y;
}

std::vector<Entry> inputEntries(const Schedule& schedule, const Navrh& navrh,
                                const std::vector<HeatingBlock>& heatingBlocks, const ReportInputs& inputs,
                                const TextWidth& width)
{
    // A step of zero or less is shown as a dash without a unit.
    const std::string krok = navrh.krok > Fixed4{} ? formatPattern(navrh.krok, patterns::stepHours) + " h" : "–";
    // A long path keeps its end, where the file's own name is; the doses of
    // a building are all said.
    std::vector<Entry> entries{{"Rozpis odběru", inputs.sourceInWords ? inputs.source
                                                                      : elideText(inputs.source, valueWidth,
                                                                                  TextStyle::Body, width, true)}};
    // The source stays first and the step last, with the entries of reportInputs between them in
    // the order it gives them. The source was cut to valueWidth in the Body style, the same room
    // and style writeEntries wraps with, so a cut path takes one line.
    for (InputEntry& entry : reportInputs(schedule, navrh, heatingBlocks))
        entries.push_back(std::move(entry));
    entries.push_back({"Krok zadávání", krok});
    return entries;
}

// The table's columns: heading and right edge from the left margin.
struct Column {
    std::string_view heading;
    double right;
};
// The order and number of columns must match the cells of rowCells, since layoutReport pairs the
// two by index. Texts are right-aligned at these edges, and the last one, 481.9, meets the right
// margin: 56.7 + 481.9 = 538.6.
constexpr Column columns[] = {
    {"Řádek", 26},           {"Začátek (h)", 92},          {"Konec (h)", 150},           {"Objem (l)", 214},
    {"Teplo vody (kWh)", 292}, {"Teplo ztrát (kWh)", 376}, {"Odběr od začátku (kWh)", 481.9},
};

std::vector<std::string> rowCells(const DesignResult& result, std::size_t r)
{
    const ResultRow& row = result.table.rows[r];
    // The running demand comes from the sizing, which keeps its own rows parallel to the table's.
    // The bound check gives 0 where the sizing has no row at this index.
    const double demand = r < result.sizing.rows.size() ? result.sizing.rows[r].soucetOdberu : 0;
    return {std::to_string(r + 1),
            reportTimeText(row.start),
            reportTimeText(row.end),
            reportLitresText(row.volume),
            formatPattern(row.teploVody, "########0.00"),
            formatPattern(row.teploZtrat, "########0.00"),
            formatPattern(demand, "########0.00")};
}

// Takes the baseline of the headings and returns that of the first row, 13.5 points lower; the
// rule runs between the two. It is called again on each further page, so the columns are named
// there too.
double writeTableHeading(ReportPage& page, double y)
{
    for (const Column& column : columns)
        page.texts.push_back({{marginLeft + column.right, y}, std::string(column.heading), TextStyle::SmallStrong,
                              TextAlign::Right});
    page.lines.push_back({{marginLeft, y + 3.5}, {marginRight, y + 3.5}, LineStyle::Rule});
    return y + rowHeight + 2;
}

}  // namespace

std::vector<ReportPage> layoutReport(const DesignResult& result, const Schedule& schedule, const Navrh& navrh,
                                     const ReportInputs& inputs, const TextWidth& width)
{
    std::vector<ReportPage> pages(1);
    ReportPage* page = &pages.back();

    // The head: title, what it is, the caption; date and program on the right.
    double y = marginTop;
    page->texts.push_back({{marginLeft, y}, std::string(report_texts::title), TextStyle::Title});
    page->texts.push_back({{marginRight, y - 6}, "Datum: " + inputs.date, TextStyle::Small, TextAlign::Right});
    page->texts.push_back({{marginRight, y + 3}, inputs.program, TextStyle::Small, TextAlign::Right});
    y += lineHeight + 2;
    page->texts.push_back({{marginLeft, y}, std::string(report_texts::subtitle), TextStyle::Body});
    // The caption whole, over as many lines as it takes.
    bool firstLine = true;
    for (std::string& line : wrapText(inputs.caption, marginRight - marginLeft, TextStyle::Caption, width)) {
        // The first caption line stands 18 points below the subtitle, further ones 15 apart. An
        // empty caption yields no lines, so y stays at the subtitle and the rule moves up under
        // it.
        y += firstLine ? lineHeight + 5 : captionLineHeight;
        firstLine = false;
        page->texts.push_back({{marginLeft, y}, std::move(line), TextStyle::Caption});
    }
    y += 7;
    page->lines.push_back({{marginLeft, y}, {marginRight, y}, LineStyle::Rule});
    y += sectionGap + 8;

    // The inputs on the left, the heats and the results on the right.
    const double rightColumn = marginLeft + 262;
    const double left = writeEntries(*page, marginLeft, marginLeft + 112, valueWidth, y, "Vstupní údaje",
                                     inputEntries(schedule, navrh, result.heatingBlocks, inputs, width), width);
    const Sizing& sizing = result.sizing;
    const double rightRoom = marginRight - rightColumn - 112;
    // Starts at the same y as the left column; the results then continue from the height returned
    // here, 4 points further down.
    double right = writeEntries(*page, rightColumn, rightColumn + 112, rightRoom, y, "Potřeba tepla",
                                {{"Teplo pro ohřev vody", reportHeatText(navrh.teploVody)},
                                 {"Teplo na krytí ztrát", reportHeatText(navrh.teploZtrat)},
                                 {"Teplo celkem", reportHeatText(navrh.teploCelkem)}},
                                width);
    right = writeEntries(*page, rightColumn, rightColumn + 112, rightRoom, right + 4, "Výsledky",
                         {{"Energie zásobníku E", reportEnergyText(sizing)},
                          {"Objem zásobníku", reportVolumeText(sizing)},
                          {"Výkon ohřevu", reportPowerText(sizing)}},
                         width, TextStyle::Strong);
    // Either column may be the longer one, depending on how many lines its values wrap into, so
    // what follows starts below the lower of the two.
    y = std::max(left, right);
    if (sizing.zeroTotalHeat) {
        y += 4;
        page->texts.push_back({{marginLeft, y},
                               "Rozpis neobsahuje žádný odběr vody, potřeba tepla je nulová: zásobník ani ohřev "
                               "nejsou potřeba.",
                               TextStyle::Strong});
        y += lineHeight;
    }

    // The chart and what its lines are.
    y += sectionGap;
    page->texts.push_back({{marginLeft, y}, "Součtová křivka odběru a dodávky tepla", TextStyle::Heading});
    y += 6;
    // For the chart y is the top edge of its box, not a baseline. Adding the chart's height and 12
    // more afterwards gives the baseline of the legend.
    const ReportChart chart =
        layoutReportChart(result, {marginLeft, y, marginRight - marginLeft, chartHeight}, width);
    drawReportChart(chart, *page);
    y += chartHeight + 12;
    const double legendLine = 22;
    // The samples are drawn 3 points above the baseline, beside the letters instead of under them.
    // They use the chart's own line styles, so the legend follows if a style changes.
    page->lines.push_back({{marginLeft, y - 3}, {marginLeft + legendLine, y - 3}, LineStyle::Demand});
    page->texts.push_back({{marginLeft + legendLine + 5, y}, "odběr tepla od začátku periody", TextStyle::Small});
    const double supplyLegend = marginLeft + 165;
    page->lines.push_back({{supplyLegend, y - 3}, {supplyLegend + legendLine, y - 3}, LineStyle::Supply});
    page->texts.push_back({{supplyLegend + legendLine + 5, y},
                           "dodávka ohřevem, zvednutá o " + formatPattern(sizing.posunDodavky, "########0.00") +
                               " kWh",
                           TextStyle::Small});
    const double guideLegend = marginLeft + 360;
    // This sample is a short upright stroke, as the guides in the chart run down to the time axis.
    page->lines.push_back({{guideLegend, y - 3}, {guideLegend, y - 10}, LineStyle::Guide});
    page->texts.push_back({{guideLegend + 5, y}, "čas řádku tabulky", TextStyle::Small});
    y += lineHeight;

    // The table, every row; what the first page cannot hold goes on.
    y += sectionGap;
    page->texts.push_back({{marginLeft, y}, "Tabulka intervalů", TextStyle::Heading});
    y = writeTableHeading(*page, y + lineHeight + 2);
    const std::size_t rows = result.table.rows.size();
    for (std::size_t r = 0; r < rows; ++r) {
        // Checked before a row is written, so a further page is opened only when a row is left for
        // it. Such a page has its first row at 48 + 15 + 13.5 = 76.5 and takes 63 rows: the 63rd
        // stands at 789.5, the next would be at 801.
        if (y > contentBottom) {
            pages.emplace_back();
            // Growing the vector may move the pages in memory, so the pointer has to be taken anew
            // before anything is written through it.
            page = &pages.back();
            y = marginTop;
            page->texts.push_back({{marginLeft, y}, "Tabulka intervalů (pokračování)", TextStyle::Heading});
            y = writeTableHeading(*page, y + lineHeight + 2);
        }
        const std::vector<std::string> cells = rowCells(result, r);
        for (std::size_t c = 0; c < cells.size(); ++c)
            page->texts.push_back(
                {{marginLeft + columns[c].right, y}, cells[c], TextStyle::Small, TextAlign::Right});
        y += rowHeight;
    }

    // Every page says whose it is and which of how many.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        ReportPage& each = pages[p];
        each.lines.push_back({{marginLeft, footerBaseline - 8}, {marginRight, footerBaseline - 8}, LineStyle::Rule});
        each.texts.push_back({{marginLeft, footerBaseline},
                              inputs.program + " · " + std::string(report_texts::title),
                              TextStyle::Small});
        each.texts.push_back({{marginRight, footerBaseline},
                              "strana " + std::to_string(p + 1) + " z " + std::to_string(pages.size()),
                              TextStyle::Small, TextAlign::Right});
    }
    return pages;
}

ScheduleSource scheduleSource(const Schedule& schedule, const WorkedOutRows* workedOut)
{
    // The worked-out rows come first, so rows that also equal a preset are still named by the
    // building. The whole schedule must match here, while the preset is looked up by the intervals
    // alone. A null pointer means there are no worked-out rows to compare.
    if (workedOut && workedOut->schedule == schedule)
        return {workedOut->source, true};
    if (const auto number = presetOf(schedule.intervals))
        return {"předvolba " + std::to_string(*number)};
    return {std::string(report_texts::manualSource)};
}

}  // namespace termiva
