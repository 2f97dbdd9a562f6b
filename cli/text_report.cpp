#include "cli/text_report.h"

#include "core/heating_blocks.h"
#include "core/number_format.h"
#include "core/visible_text.h"

#include <string_view>
#include <vector>

namespace termiva::cli {
namespace {

std::size_t codePoints(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The text right-aligned in a column `width` characters wide; past the first
// column a text too long for it still keeps one blank from its neighbour.
void appendColumn(std::string& out, std::string_view text, std::size_t width)
{
    const std::size_t length = codePoints(text);
    const bool lineStart = out.empty() || out.back() == '\n';
    out.append(length < width ? width - length : lineStart ? 0 : 1, ' ');
    out += text;
}

void appendTableLine(std::string& out, std::string_view number, std::string_view start, std::string_view end,
                     std::string_view volume)
{
    appendColumn(out, number, 5);
    appendColumn(out, start, 10);
    appendColumn(out, end, 10);
    appendColumn(out, volume, 12);
    out += '\n';
}

}  // namespace

std::string textReport(const DesignRun& run)
{
    const Design& design = run.design;
    const Schedule& schedule = design.schedule;
    std::string out;
    // A file's name is shown as error lines show it: a newline in it would split the line.
    out += "Rozpis odběru: " + visibleText(run.source, 4096) + "\n";
    out += "Perioda odběru: " + schedule.periodStart + " až " + schedule.periodEnd + " h\n";
    // The blocks in the order of the day, as the table runs and the report names them.
    const std::vector<HeatingBlock>& blocks = run.result.heatingBlocks;
    if (blocks.empty())
        out += "Ohřev: " + design.heatStart + " až " + design.heatEnd + " h\n";
    else
        out += "Ohřev v blocích: " + heatingBlocksText(blocks) + " (" + heatingHoursText(blocks) + " h)\n";
    out += "Teplota studené vody: " + plainText(std::int64_t{design.cold}) + " °C\n";
    out += "Teplota výstupní vody: " + plainText(std::int64_t{design.outlet}) + " °C\n";
    out += "Tepelné ztráty: " + plainText(std::int64_t{design.losses}) + " %\n";
    out += "Celková potřeba vody: " + totalVolumeText(run) + " l\n";
    out += '\n';

    appendTableLine(out, "Řádek", "Začátek", "Konec", "Objem (l)");
    const ResultTable& table = run.result.table;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ResultRow& row = table.rows[r];
        appendTableLine(out, std::to_string(r + 1), row.start, row.end, row.volume);
    }
    out += '\n';

    const Sizing& sizing = run.result.sizing;
    out += "Teplo celkem: " + run.result.chart.totalHeatCaption + "\n";
    out += sizing.energyText + "\n";
    out += "Objem: " + sizing.volumeText + "\n";
    out += "Výkon: " + sizing.powerText + "\n";
    if (sizing.zeroTotalHeat)
        out += "Rozpis nepotřebuje žádné teplo, zásobník ani ohřev tedy nejsou třeba.\n";
    return out;
}

}  // namespace termiva::cli
