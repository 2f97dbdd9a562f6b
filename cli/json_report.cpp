/*
 * Turns a finished run, or the fault that ended one, into a JSON document. jsonReport opens the
 * outer object and gives each part of the run to its own helper, all of them writing to the same
 * JsonWriter. The writer keeps the commas and the nesting, so a helper must close what it opens
 * and write exactly one value after each key. Numbers and chart geometry are taken from the run as
 * they are, apart from texts that numberField parses again.
 */
#include "cli/json_report.h"

#include "cli/json_writer.h"
#include "core/number_parse.h"
#include "core/window_chart.h"

namespace termiva::cli {
namespace {

// Written first in both the report and the error object, so a reader can look at it before it
// knows which of the two it has.
constexpr int jsonFormatVersion = 1;

// A text's number beside it, for programs; null where the text holds none.
void numberField(JsonWriter& json, std::string_view name, std::string_view text)
{
    // The key goes out before the text is parsed, so the member exists either way and one value, a
    // number or null, must follow it.
    json.key(name);
    if (const auto number = parseDouble(text))
        json.value(*number);
    else
        json.null();
}

// Each interval carries its texts and, under separate names, the numbers read from them. A text
// that does not parse still appears as written, with null beside it.
void writeSchedule(JsonWriter& json, const LoadedSchedule& loaded)
{
    json.beginObject();
    json.field("periodStart", loaded.schedule.periodStart);
    json.field("periodEnd", loaded.schedule.periodEnd);
    json.field("pridanKonec", loaded.pridanKonec);
    json.key("intervals");
    json.beginArray();
    for (const ScheduleInterval& interval : loaded.schedule.intervals) {
        json.beginObject();
        json.field("start", interval.start);
        json.field("end", interval.end);
        json.field("volume", interval.volume);
        numberField(json, "startHours", interval.start);
        numberField(json, "endHours", interval.end);
        numberField(json, "litres", interval.volume);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// These go out as texts without being parsed, so no member here turns into null.
void writeHeaterTexts(JsonWriter& json, const DesignRun& run)
{
    const DesignFile& design = run.design;
    json.beginObject();
    json.field("losses", design.losses);
    json.field("outlet", design.outlet);
    json.field("cold", design.cold);
    json.field("totalVolume", run.totalVolume);
    json.field("heatStart", design.heatStart);
    json.field("heatEnd", design.heatEnd);
    json.endObject();
}

void writeNavrh(JsonWriter& json, const Navrh& navrh)
{
    json.beginObject();
    json.field("objemCelkem", int{navrh.objemCelkem});
    json.field("ztraty", int{navrh.ztraty});
    json.field("teplotaStudena", navrh.teplotaStudena.toDouble());
    json.field("teplotaVystupni", navrh.teplotaVystupni.toDouble());
    json.field("zacOhrevu", navrh.zacOhrevu.toDouble());
    json.field("konOhrevu", navrh.konOhrevu.toDouble());
    json.field("teploVody", navrh.teploVody.toDouble());
    json.field("teploZtrat", navrh.teploZtrat.toDouble());
    json.field("teploCelkem", navrh.teploCelkem.toDouble());
    json.endObject();
}

// Joins two structures into one list of rows: times, volume and heats come from the table, the
// sums and the excess from the sizing.
void writeTable(JsonWriter& json, const ResultTable& table, const Sizing& sizing)
{
    json.beginObject();
    json.field("delkaPeriody", table.delkaPeriody);
    json.field("prvniRadekOhrevu", table.prvniRadekOhrevu);
    json.key("rows");
    json.beginArray();
    // Rows are paired by index alone, so sizing.rows must hold at least as many entries as
    // table.rows. The hours come from the row's own numbers, while litres is parsed from the
    // volume text.
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ResultRow& row = table.rows[r];
        const SizingRow& values = sizing.rows[r];
        json.beginObject();
        json.field("start", row.start);
        json.field("end", row.end);
        json.field("volume", row.volume);
        json.field("startHours", row.startHours);
        json.field("endHours", row.endHours);
        numberField(json, "litres", row.volume);
        json.field("teploVodyRadku", row.teploVody);
        json.field("teploZtratRadku", row.teploZtrat);
        json.field("soucetOdberu", values.soucetOdberu);
        json.field("dodavka", values.dodavka);
        json.field("krokyDeficitu", values.krokyDeficitu);
        // Every row has the same members: before the first heated row
        // the excess does not exist.
        json.key("ostnavsude");
        if (values.ostnavsude)
            json.value(*values.ostnavsude);
        else
            json.null();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// The results stand here twice: as numbers for calculation, and as the texts energyText,
// volumeText and powerText.
void writeSizing(JsonWriter& json, const Sizing& sizing)
{
    json.beginObject();
    json.field("posunDodavky", sizing.posunDodavky);
    json.field("radekPosunu", sizing.radekPosunu);
    json.field("energieZasobniku", sizing.energieZasobniku);
    json.field("radekEnergie", sizing.radekEnergie);
    json.field("objemZasobniku", sizing.objemZasobniku);
    json.field("vykonOhrevu", sizing.vykonOhrevu);
    json.field("energyText", sizing.energyText);
    json.field("volumeText", sizing.volumeText);
    json.field("powerText", sizing.powerText);
    json.field("zeroTotalHeat", sizing.zeroTotalHeat);
    json.endObject();
}

// Writes a bare object with no key of its own, so it serves as an array element in demand and as
// the value after the keys from and to.
void writePoint(JsonWriter& json, ChartPoint point)
{
    json.beginObject();
    json.field("x", point.x);
    json.field("y", point.y);
    json.endObject();
}

void writeChart(JsonWriter& json, const WindowChart& chart)
{
    json.beginObject();
    json.key("yTicks");
    json.beginArray();
    // y stays a float to reach the float overload, which writes 0.1f as 0.1; widened to double it
    // would become 0.10000000149011612.
    for (float y : chart.yTicks)
        json.value(y);
    json.endArray();
    json.key("timeMarks");
    json.beginArray();
    for (const TimeMark& mark : chart.timeMarks) {
        json.beginObject();
        json.field("x", mark.x);
        json.field("caption", mark.caption);
        json.endObject();
    }
    json.endArray();
    json.key("demand");
    json.beginArray();
    for (ChartPoint point : chart.demand)
        writePoint(json, point);
    json.endArray();
    // Demand is a list of points of any length; supply has just two ends, hence an object with
    // named members instead of an array.
    json.key("supply");
    json.beginObject();
    json.key("from");
    writePoint(json, chart.supply.from);
    json.key("to");
    writePoint(json, chart.supply.to);
    json.endObject();
    json.field("totalHeatCaption", chart.totalHeatCaption);
    json.field("totalHeatTop", chart.totalHeatTop);
    json.endObject();
}

}  // namespace

std::string jsonReport(const DesignRun& run)
{
    JsonWriter json;
    json.beginObject();
    json.field("formatVersion", jsonFormatVersion);
    json.field("source", run.source);
    json.key("schedule");
    writeSchedule(json, run.loaded);
    json.key("heaterTexts");
    writeHeaterTexts(json, run);
    json.key("navrh");
    writeNavrh(json, run.navrh);
    json.key("table");
    // The table needs the sizing too, for the values of each row; the totals follow under their
    // own key.
    writeTable(json, run.result.table, run.result.sizing);
    json.key("sizing");
    writeSizing(json, run.result.sizing);
    json.key("chart");
    // The chart geometry is worked out here from the result's chart, so it is not something the
    // run already holds.
    writeChart(json, windowChart(run.result.chart));
    json.endObject();
    return json.text();
}

// Uses a writer of its own, so nothing of a report begun elsewhere can get into it. The error
// member takes the place of the results, and its presence tells a reader that the run failed.
std::string jsonError(int exitStatus, std::string_view message)
{
    JsonWriter json;
    json.beginObject();
    json.field("formatVersion", jsonFormatVersion);
    json.key("error");
    json.beginObject();
    json.field("exitStatus", exitStatus);
    json.field("message", message);
    json.endObject();
    json.endObject();
    return json.text();
}

}  // namespace termiva::cli
