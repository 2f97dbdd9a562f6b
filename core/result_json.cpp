/*
 * Writes a calculated design, or an error in its place, as one JSON document for programs to read.
 * designResultJson opens the document and writes a key before each helper call; the helper then
 * writes that key's value as a complete object. All of them share one JsonWriter, so the order of
 * calls is the order of the text, and each begin needs its matching end. What was entered comes
 * from the design, what was calculated from the result, and the two must belong together.
 */
#include "result_json.h"

#include "json_writer.h"
#include "number_format.h"
#include "number_parse.h"
#include "window_chart.h"

namespace termiva {
namespace {

// Dividing by 2.0 keeps the half: 47 half hours are 23.5 h, where an integer division would give
// 23.
double halfHoursInHours(int halfHours) { return halfHours / 2.0; }

// The first member of both the result and the error document, so a reader can check it before
// anything else.
constexpr int jsonFormatVersion = 1;

// A text's number beside it, for programs; null where the text holds none.
void numberField(JsonWriter& json, std::string_view name, std::string_view text)
{
    // The key is written before the text is parsed, so the member is there either way and a reader
    // has only to test for null.
    json.key(name);
    if (const auto number = parseDouble(text))
        json.value(*number);
    else
        json.null();
}

// Each interval carries its texts as the design holds them and, beside them, the numbers read from
// them. Where a number is null, the text still shows what was there.
void writeSchedule(JsonWriter& json, const Design& design)
{
    json.beginObject();
    json.field("periodStart", design.schedule.periodStart);
    json.field("periodEnd", design.schedule.periodEnd);
    json.field("pridanKonec", design.pridanKonec);
    json.key("intervals");
    json.beginArray();
    for (const ScheduleInterval& interval : design.schedule.intervals) {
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

// The parameters as the heater window shows them.
void writeHeaterTexts(JsonWriter& json, const Design& design)
{
    json.beginObject();
    // These values go out through plainText rather than as numbers. The braces make the compiler
    // refuse a conversion to std::int64_t that could lose part of a value.
    json.field("losses", plainText(std::int64_t{design.losses}));
    json.field("outlet", plainText(std::int64_t{design.outlet}));
    json.field("cold", plainText(std::int64_t{design.cold}));
    json.field("totalVolume", plainText(std::int64_t{designTotalVolume(design)}));
    json.field("heatStart", design.heatStart);
    json.field("heatEnd", design.heatEnd);
    // Left out when the design has no blocks, while heatStart and heatEnd are written in both
    // cases.
    if (!design.heatingBlocks.empty())
        json.field("heatingBlocks", heatingBlocksText(design.heatingBlocks));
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

// Joins two lists by index, the table's rows and the sizing's. The sizing must hold a row for
// every row of the table, since the index is not checked here.
void writeTable(JsonWriter& json, const ResultTable& table, const Sizing& sizing)
{
    json.beginObject();
    json.field("delkaPeriody", table.delkaPeriody);
    json.field("prvniRadekOhrevu", table.prvniRadekOhrevu);
    json.key("rows");
    json.beginArray();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ResultRow& row = table.rows[r];
        const SizingRow& values = sizing.rows[r];
        json.beginObject();
        json.field("start", row.start);
        json.field("end", row.end);
        json.field("volume", row.volume);
        // The hours are the row's own numbers, while litres is parsed from the volume text and so
        // can be null.
        json.field("startHours", row.startHours);
        json.field("endHours", row.endHours);
        numberField(json, "litres", row.volume);
        // The heats of this one row; their names end in Radku, so they differ from the design's
        // totals teploVody and teploZtrat under navrh.
        json.field("teploVodyRadku", row.teploVody);
        json.field("teploZtratRadku", row.teploZtrat);
        json.field("soucetOdberu", values.soucetOdberu);
        json.field("dodavka", values.dodavka);
        json.field("krokyDeficitu", values.krokyDeficitu);
        // Every row has the same members: before the first heated row
        // the excess does not exist.
        json.key("ostnavsude");
        // Presence is tested, not size: an excess of 0 is written as 0, not as null.
        if (values.ostnavsude)
            json.value(*values.ostnavsude);
        else
            json.null();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// Results stand here both as numbers and as ready texts, so a program can calculate with the first
// and show the second as it is. posunDodavky is the heat in kWh by which the supply line is
// raised.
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

// Writes a bare object: inside an object the caller must write the key first, inside an array it
// needs none.
void writePoint(JsonWriter& json, ChartPoint point)
{
    json.beginObject();
    json.field("x", point.x);
    json.field("y", point.y);
    json.endObject();
}

void writeChart(JsonWriter& json, const WindowChart& chart, bool blocks)
{
    json.beginObject();
    json.key("yTicks");
    json.beginArray();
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
    json.key("supply");
    json.beginObject();
    json.key("from");
    writePoint(json, chart.supply.from);
    json.key("to");
    writePoint(json, chart.supply.to);
    json.endObject();
    // The two end points above are written in every case. With heating blocks the points of
    // supplyLine are added, and without them the member is absent, not empty.
    if (blocks) {
        json.key("supplyLine");
        json.beginArray();
        for (ChartPoint point : chart.supplyLine)
            writePoint(json, point);
        json.endArray();
    }
    json.field("totalHeatCaption", chart.totalHeatCaption);
    json.field("totalHeatTop", chart.totalHeatTop);
    json.endObject();
}

}  // namespace

std::string designResultJson(const Design& design, const DesignResult& result, std::string_view source)
{
    JsonWriter json;
    json.beginObject();
    json.field("formatVersion", jsonFormatVersion);
    json.field("source", source);
    json.key("schedule");
    writeSchedule(json, design);
    json.key("heaterTexts");
    writeHeaterTexts(json, design);
    if (!result.heatingBlocks.empty()) {
        // The blocks in the order of the day, which starts at dayStart (h):
        // the table, the sizing's times and the chart run from there.
        json.key("heatingBlocks");
        json.beginArray();
        for (const HeatingBlock& block : result.heatingBlocks) {
            json.beginObject();
            json.field("start", halfHoursInHours(block.start));
            json.field("end", halfHoursInHours(block.end));
            json.field("acrossMidnight", block.acrossMidnight());
            json.field("text", heatingBlockText(block));
            json.endObject();
        }
        json.endArray();
        // Counts of half hours again: 17 heated half hours are written as 8.5.
        json.field("heatedHours", halfHoursInHours(heatedHalfHours(result.heatingBlocks)));
        json.field("dayStart", halfHoursInHours(result.dayStart));
    }
    json.key("navrh");
    writeNavrh(json, result.navrh);
    json.key("table");
    writeTable(json, result.table, result.sizing);
    json.key("sizing");
    writeSizing(json, result.sizing);
    json.key("chart");
    // windowChart derives the geometry from result.chart at this point. The flag repeats the test
    // that guards the heatingBlocks member above, so supplyLine and that member appear together or
    // not at all.
    writeChart(json, windowChart(result.chart), !result.heatingBlocks.empty());
    json.endObject();
    return json.text();
}

// The document has no schedule, sizing or chart; the key error is what tells it from a result. The
// exit status is repeated inside, so the text alone is enough to know how the run ended.
std::string designErrorJson(int exitStatus, std::string_view message)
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

}  // namespace termiva
