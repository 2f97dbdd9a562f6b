#include "cli/json_report.h"

#include "cli/json_writer.h"

namespace termiva::cli {
namespace {

void writeSchedule(JsonWriter& json, const LoadedSchedule& loaded)
{
    json.beginObject();
    json.key("periodStart");
    json.value(loaded.schedule.periodStart);
    json.key("periodEnd");
    json.value(loaded.schedule.periodEnd);
    json.key("pridanKonec");
    json.value(loaded.pridanKonec);
    json.key("intervals");
    json.beginArray();
    for (const ScheduleInterval& interval : loaded.schedule.intervals) {
        json.beginObject();
        json.key("start");
        json.value(interval.start);
        json.key("end");
        json.value(interval.end);
        json.key("volume");
        json.value(interval.volume);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

void writeHeaterTexts(JsonWriter& json, const Options& options, const DesignRun& run)
{
    json.beginObject();
    json.key("losses");
    json.value(options.losses);
    json.key("outlet");
    json.value(options.outlet);
    json.key("cold");
    json.value(options.cold);
    json.key("totalVolume");
    json.value(run.totalVolume);
    json.key("heatStart");
    json.value(options.heatStart);
    json.key("heatEnd");
    json.value(options.heatEnd);
    json.endObject();
}

void writeNavrh(JsonWriter& json, const Navrh& navrh)
{
    json.beginObject();
    json.key("objemCelkem");
    json.value(int{navrh.objemCelkem});
    json.key("ztraty");
    json.value(int{navrh.ztraty});
    json.key("teplotaStudena");
    json.value(navrh.teplotaStudena.toDouble());
    json.key("teplotaVystupni");
    json.value(navrh.teplotaVystupni.toDouble());
    json.key("zacOhrevu");
    json.value(navrh.zacOhrevu.toDouble());
    json.key("konOhrevu");
    json.value(navrh.konOhrevu.toDouble());
    json.key("teploVody");
    json.value(navrh.teploVody.toDouble());
    json.key("teploZtrat");
    json.value(navrh.teploZtrat.toDouble());
    json.key("teploCelkem");
    json.value(navrh.teploCelkem.toDouble());
    json.endObject();
}

void writeTable(JsonWriter& json, const ResultTable& table, const Sizing& sizing)
{
    json.beginObject();
    json.key("delkaPeriody");
    json.value(table.delkaPeriody);
    json.key("prvniRadekOhrevu");
    json.value(table.prvniRadekOhrevu);
    json.key("rows");
    json.beginArray();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ResultRow& row = table.rows[r];
        const SizingRow& values = sizing.rows[r];
        json.beginObject();
        json.key("start");
        json.value(row.start);
        json.key("end");
        json.value(row.end);
        json.key("volume");
        json.value(row.volume);
        json.key("teploVodyRadku");
        json.value(row.teploVody);
        json.key("teploZtratRadku");
        json.value(row.teploZtrat);
        json.key("soucetOdberu");
        json.value(values.soucetOdberu);
        json.key("dodavka");
        json.value(values.dodavka);
        json.key("krokyDeficitu");
        json.value(values.krokyDeficitu);
        if (values.ostnavsude) {
            json.key("ostnavsude");
            json.value(*values.ostnavsude);
        }
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

void writeSizing(JsonWriter& json, const Sizing& sizing)
{
    json.beginObject();
    json.key("posunDodavky");
    json.value(sizing.posunDodavky);
    json.key("radekPosunu");
    json.value(sizing.radekPosunu);
    json.key("energieZasobniku");
    json.value(sizing.energieZasobniku);
    json.key("radekEnergie");
    json.value(sizing.radekEnergie);
    json.key("objemZasobniku");
    json.value(sizing.objemZasobniku);
    json.key("vykonOhrevu");
    json.value(sizing.vykonOhrevu);
    json.key("energyText");
    json.value(sizing.energyText);
    json.key("volumeText");
    json.value(sizing.volumeText);
    json.key("powerText");
    json.value(sizing.powerText);
    json.key("zeroTotalHeat");
    json.value(sizing.zeroTotalHeat);
    json.endObject();
}

void writePoint(JsonWriter& json, ChartPoint point)
{
    json.beginObject();
    json.key("x");
    json.value(point.x);
    json.key("y");
    json.value(point.y);
    json.endObject();
}

void writeChart(JsonWriter& json, const ChartGeometry& chart)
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
        json.key("x");
        json.value(mark.x);
        json.key("caption");
        json.value(mark.caption);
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
    json.key("totalHeatCaption");
    json.value(chart.totalHeatCaption);
    json.key("totalHeatTop");
    json.value(chart.totalHeatTop);
    json.endObject();
}

}  // namespace

std::string jsonReport(const Options& options, const DesignRun& run)
{
    JsonWriter json;
    json.beginObject();
    json.key("source");
    json.value(run.source);
    json.key("schedule");
    writeSchedule(json, run.loaded);
    json.key("heaterTexts");
    writeHeaterTexts(json, options, run);
    json.key("navrh");
    writeNavrh(json, run.navrh);
    json.key("table");
    writeTable(json, run.result.table, run.result.sizing);
    json.key("sizing");
    writeSizing(json, run.result.sizing);
    json.key("chart");
    writeChart(json, run.result.chart);
    json.endObject();
    return json.text();
}

}  // namespace termiva::cli
