// The browser edition's whole use of the core: the page holds a design as
// the texts a design file keeps, and every reading of a typed value, every
// closing of the schedule and every figure comes from here. The page itself
// only moves texts and draws what it is given.

#include "core/demand.h"
#include "core/design.h"
#include "core/design_check.h"
#include "core/design_editor.h"
#include "core/design_file.h"
#include "core/design_inputs.h"
#include "core/heating_blocks.h"
#include "core/heating_variants.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "core/parameters.h"
#include "core/preset_curves.h"
#include "core/report_chart.h"
#include "core/report_layout.h"
#include "core/report_texts.h"
#include "core/schedule_entry.h"
#include "core/typed_value.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

using emscripten::val;

namespace termiva::web {
namespace {

val problemValue(const Problem& problem)
{
    val out = val::object();
    out.set("problem", std::string(withoutLeadingBlank(problem.message)));
    out.set("failedCheck", problem.failedCheck);
    // The fields the problem is about, each as {kind: "rowEnd", index: 1}.
    val fields = val::array();
    for (const DesignField& field : problem.fields) {
        val shown = val::object();
        shown.set("kind", std::string(designFieldKey(field.kind)));
        shown.set("index", field.index);
        fields.call<void>("push", shown);
    }
    out.set("fields", fields);
    return out;
}

val textValue(const std::string& text)
{
    val out = val::object();
    out.set("text", text);
    return out;
}

std::string textOf(const val& object, const char* key)
{
    const val member = object[key];
    return member.isString() ? member.as<std::string>() : std::string();
}

// A whole value as its field shows it. The page writes only values this
// file has read (stateOf, setParameter); anything else lies outside every
// range, so that the design file's check refuses it rather than a guess.
int wholeOf(const val& state, const char* key)
{
    return parseInt16(textOf(state, key)).value_or(-1);
}

// The page's design object: the texts its fields show, converted here once.
Design designOf(const val& state)
{
    Design design;
    design.schedule.periodEnd = textOf(state, "periodEnd");
    design.krok = parseFixed4(textOf(state, "krok")).value_or(parameters::defaultStep);
    design.cold = wholeOf(state, "cold");
    design.outlet = wholeOf(state, "outlet");
    design.losses = wholeOf(state, "losses");
    design.heatStart = textOf(state, "heatStart");
    design.heatEnd = textOf(state, "heatEnd");
    design.pridanKonec = state["pridanKonec"].as<bool>();
    // The building the rows were worked out from, when they were.
    if (const val persons = state["persons"]; persons.isArray())
        design.persons = demand::Persons{persons[0].as<int>(), persons[1].as<int>(), persons[2].as<int>()};
    const val rows = state["rows"];
    const int count = rows["length"].as<int>();
    for (int r = 0; r < count; ++r) {
        const val row = rows[r];
        design.schedule.intervals.push_back({textOf(row, "start"), textOf(row, "end"), textOf(row, "volume")});
    }
    // The blocks as the design file's line holds them, empty for the one
    // window; a text not written here is a block outside every period.
    const std::string blocks = textOf(state, "heatingBlocks");
    if (!blocks.empty()) {
        auto read = parseHeatingBlocks(blocks);
        design =
            withHeatingBlocks(std::move(design), read ? std::move(read).value() : std::vector<HeatingBlock>{{-1, 0}});
    }
    design.caption = textOf(state, "caption");
    return design;
}

val stateOf(const Design& design)
{
    val state = val::object();
    state.set("periodEnd", design.schedule.periodEnd);
    state.set("krok", formatPattern(design.krok, patterns::stepHours));
    state.set("cold", plainText(std::int64_t{design.cold}));
    state.set("outlet", plainText(std::int64_t{design.outlet}));
    state.set("losses", plainText(std::int64_t{design.losses}));
    state.set("heatStart", design.heatStart);
    state.set("heatEnd", design.heatEnd);
    state.set("pridanKonec", design.pridanKonec);
    state.set("heatingBlocks", heatingBlocksText(design.heatingBlocks));
    if (const auto& persons = design.persons) {
        val kept = val::array();
        for (const int value : {persons->persons, persons->litresPerPerson, persons->flats})
            kept.call<void>("push", value);
        state.set("persons", kept);
    }
    state.set("caption", design.caption);
    val rows = val::array();
    for (const ScheduleInterval& interval : design.schedule.intervals) {
        val row = val::object();
        row.set("start", interval.start);
        row.set("end", interval.end);
        row.set("volume", interval.volume);
        rows.call<void>("push", row);
    }
    state.set("rows", rows);
    return state;
}

// An edit's answer: the design it gives, or its problem.
val editValue(const Outcome<Design>& edited)
{
    if (!edited)
        return problemValue(edited.problem());
    val out = val::object();
    out.set("state", stateOf(*edited));
    return out;
}

// A design calculated, with what it was calculated from.
struct Calculated {
    std::string text;  // the design file's text
    Design design;
    DesignResult result;
};

// What "Výpočet" gives for the design, exactly as the calculator gives it
// for the design file the page would save: the file's text is written and
// read back, then checked and calculated.
Outcome<Calculated> calculated(const val& state)
{
    const Design entered = designOf(state);
    // Named by their fields, before the file's writer would refuse them.
    if (auto problem = checkDesign(entered))
        return *problem;
    auto text = writeDesignText(entered);
    if (!text)
        return text.problem();
    auto design = readDesignText(*text);
    if (!design)
        return design.problem();
    auto result = computeDesign(*design);
    if (!result)
        return result.problem();
    return Calculated{std::move(text).value(), std::move(design).value(), std::move(result).value()};
}

// The figures, the result table and what the chart is drawn from.
val resultValue(const Calculated& run)
{
    val out = val::object();
    out.set("designText", run.text);
    out.set("totalVolume", plainText(std::int64_t{run.result.navrh.objemCelkem}));
    const Sizing& sizing = run.result.sizing;
    out.set("energyText", sizing.energyText);
    out.set("volumeText", sizing.volumeText);
    out.set("powerText", sizing.powerText);
    out.set("zeroTotalHeat", sizing.zeroTotalHeat);
    val rows = val::array();
    for (const ResultRow& row : run.result.table.rows) {
        val shown = val::object();
        shown.set("start", row.start);
        shown.set("end", row.end);
        shown.set("volume", row.volume);
        // As the page and its report write times and litres.
        shown.set("startShown", reportTimeText(row.start));
        shown.set("endShown", reportTimeText(row.end));
        shown.set("volumeShown", reportLitresText(row.volume));
        rows.call<void>("push", shown);
    }
    out.set("rows", rows);
    const DesignResult& result = run.result;
    val blocks = val::array();
    for (const HeatingBlock& block : result.heatingBlocks) {
        val shown = val::object();
        shown.set("start", block.start);
        shown.set("end", block.end);
        shown.set("acrossMidnight", block.acrossMidnight());
        shown.set("text", heatingBlockText(block));
        blocks.call<void>("push", shown);
    }
    out.set("heatingBlocks", blocks);
    out.set("heatedHoursText", heatingHoursText(result.heatingBlocks));
    out.set("dayStart", result.dayStart);  // half hours on the clock
    // The raised supply line along the day, in hours and kWh: flat between blocks.
    val supply = val::array();
    for (const ChartValue& point : result.chart.supply) {
        val shown = val::object();
        shown.set("hours", point.hours);
        shown.set("heat", point.heat);
        supply.call<void>("push", shown);
    }
    out.set("supply", supply);
    val inputs = val::array();
    for (const InputEntry& entry : calculationInputs(run.design.schedule, result.navrh, result.heatingBlocks)) {
        val shown = val::object();
        shown.set("label", entry.label);
        shown.set("value", entry.value);
        inputs.call<void>("push", shown);
    }
    out.set("inputs", inputs);
    return out;
}

val calculate(const val& state)
{
    const auto run = calculated(state);
    return run ? resultValue(*run) : problemValue(run.problem());
}

val openDesign(const std::string& text)
{
    const auto design = readDesignText(text);
    if (!design)
        return problemValue(design.problem());
    val out = val::object();
    out.set("state", stateOf(*design));
    return out;
}

val saveDesign(const val& state)
{
    const auto text = writeDesignText(designOf(state));
    return text ? textValue(*text) : problemValue(text.problem());
}

// A preset curve loaded over the design's period; its other values stay.
val loadPreset(const val& state, int number)
{
    const edit::PresetLoad load = edit::loadPreset(designOf(state), number);
    val out = val::object();
    out.set("state", stateOf(load.design));
    if (load.warning)
        out.set("warning", *load.warning);
    return out;
}

// The four shares as the page's fields hold them.
std::array<std::string, demand::intervalCount> sharesOf(const val& shares)
{
    std::array<std::string, demand::intervalCount> typed;
    for (std::size_t i = 0; i < typed.size(); ++i)
        typed[i] = shares[static_cast<int>(i)].as<std::string>();
    return typed;
}

// A day read from the form: its rows and the line under them, and the new
// design they make (every other value the defaults); or the refusal, naming
// its field.
val demandDay(const demand::DayDemand& day, const std::optional<demand::Persons>& persons, const std::string& said,
              const std::string& source)
{
    const auto design = edit::fromDemand(Design{}, day, persons);
    if (!design)
        return problemValue(design.problem());
    val out = val::object();
    out.set("state", stateOf(*design));
    out.set("said", said);
    out.set("source", source);
    val rows = val::array();
    for (const std::int32_t litresOfRow : day.rows)
        rows.call<void>("push", litresOfRow);
    out.set("rows", rows);
    return out;
}

// The day worked out from the building's fields as typed.
val demandByPersons(const std::string& persons, const std::string& litres, const std::string& flats, const val& shares)
{
    const auto read = demand::readTypedPersons({persons, litres, flats, sharesOf(shares)});
    if (!read)
        return problemValue(read.problem());
    return demandDay(read->day, read->persons, demand::personsDayText(read->persons, read->day),
                     demand::personsText(read->persons));
}

// The day worked out from the doses typed for each activity of the table,
// with each activity's litres.
val demandByDoses(const val& counts, const val& shares)
{
    demand::TypedDoses typed{{}, sharesOf(shares)};
    for (std::size_t i = 0; i < typed.counts.size(); ++i)
        typed.counts[i] = counts[static_cast<int>(i)].as<std::string>();
    const auto read = demand::readTypedDoses(typed);
    if (!read)
        return problemValue(read.problem());
    val out = demandDay(read->day, std::nullopt, demand::dosesDayText(read->day), demand::dosesText(read->counts));
    val litres = val::array();
    for (const std::int32_t litresOfActivity : read->litres)
        litres.call<void>("push", litresOfActivity);
    out.set("doseLitres", litres);
    return out;
}

// The table of doses, for the form's rows: each activity's name and its
// dose in words.
val doseTable()
{
    val table = val::array();
    for (const demand::Dose& dose : demand::doses) {
        val row = val::object();
        row.set("key", std::string(dose.key));
        row.set("group", std::string(dose.group));
        row.set("name", std::string(dose.name));
        row.set("activity", demand::activityText(dose));
        row.set("dose", demand::doseText(dose));
        table.call<void>("push", row);
    }
    return table;
}

// Which curve the design's schedule is, 0 for one entered by hand.
int presetNumber(const val& state)
{
    return presetOf(designOf(state).schedule.intervals).value_or(0);
}

// The report's source of the design's rows, {text, inWords}; `workedOut`
// is the state and the building's words the demand form last gave, or null.
val scheduleSource(const val& state, const val& workedOut)
{
    std::optional<WorkedOutRows> rows;
    if (!workedOut.isNull() && !workedOut.isUndefined())
        rows = WorkedOutRows{designOf(workedOut["state"]).schedule, workedOut["source"].as<std::string>()};
    const ScheduleSource source = termiva::scheduleSource(designOf(state).schedule, rows ? &*rows : nullptr);
    val out = val::object();
    out.set("text", source.text);
    out.set("inWords", source.inWords);
    return out;
}

val setCell(const val& state, int rowIndex, const std::string& field, const std::string& typed)
{
    const Design design = designOf(state);
    const auto row = static_cast<std::size_t>(std::max(rowIndex, 0));
    if (field == "volume")
        return editValue(edit::setRowVolume(design, row, typed));
    return editValue(edit::setRowTime(design, row, field == "start", typed));
}

val addRow(const val& state)
{
    return editValue(edit::openAppendedRow(designOf(state)));
}

val removeRow(const val& state, int rowIndex)
{
    return editValue(edit::removeRow(designOf(state), static_cast<std::size_t>(std::max(rowIndex, 0))));
}

val setParameter(const val& state, const std::string& key, const std::string& typed)
{
    const Design design = designOf(state);
    if (key == "cold")
        return editValue(edit::setWholeParameter(design, parameters::cold, typed));
    if (key == "outlet")
        return editValue(edit::setWholeParameter(design, parameters::outlet, typed));
    if (key == "losses")
        return editValue(edit::setWholeParameter(design, parameters::losses, typed));
    if (key == "heatStart" || key == "heatEnd")
        return editValue(edit::setHeatingTime(design, key == "heatStart", typed));
    if (key == "periodEnd")
        return editValue(edit::setPeriodEnd(design, typed));
    if (key == "step")
        return editValue(edit::setStepMinutes(design, typed));
    return problemValue(Problem{"neznámý údaj " + key});
}

// ---- Heating in blocks ----

val blockRow(const HeatingBlock& block)
{
    val row = val::object();
    row.set("start", schedule_entry::halfHoursText(block.start));
    row.set("end", schedule_entry::halfHoursText(block.end));
    return row;
}

// The blocks' times as their fields show them; the one window as one block.
val heatingBlockRows(const val& state)
{
    val rows = val::array();
    for (const HeatingBlock& block : edit::heatingBlocksShown(designOf(state)))
        rows.call<void>("push", blockRow(block));
    return rows;
}

// The blocks' fields as typed, {start, end} each, over `before`, the design
// as it was when the blocks were taken up. A refusal names its field: the
// index and "start" or "end" of the first (-1 when no block is there at all),
// and every field it concerns.
val setHeatingBlocks(const val& state, const val& rows, const val& before)
{
    std::vector<edit::TypedBlock> typed;
    const int count = rows["length"].as<int>();
    for (int r = 0; r < count; ++r)
        typed.push_back({textOf(rows[r], "start"), textOf(rows[r], "end")});
    const auto edited = edit::setHeatingBlocks(designOf(state), typed, designOf(before));
    if (!edited) {
        val out = problemValue(edited.problem());
        const auto& fields = edited.problem().fields;
        out.set("index", fields.empty() ? -1 : fields.front().index);
        out.set("field", std::string(fields.empty()                                   ? ""
                                     : fields.front().kind == DesignField::Kind::BlockStart ? "start"
                                                                                            : "end"));
        return out;
    }
    // The typed fields as the times read show them; a blank one stays blank.
    std::vector<HeatingBlock> read;
    val shown = val::array();
    const auto blocks = edit::readTypedBlocks(typed);
    for (const auto& block : *blocks) {
        if (block)
            read.push_back(*block);
        val row = block ? blockRow(*block) : val::object();
        if (!block) {
            row.set("start", std::string());
            row.set("end", std::string());
        }
        shown.call<void>("push", row);
    }
    val out = editValue(edited);
    out.set("text", heatingBlocksText(read));
    out.set("hoursText", heatingHoursText(read));
    out.set("rows", shown);
    return out;
}

// Back to the one window of the design as it was before the blocks.
val oneWindow(const val& state, const val& before)
{
    val out = val::object();
    out.set("state", stateOf(edit::oneWindow(designOf(state), designOf(before))));
    return out;
}

// A heating window in half hours, as a variant gives it.
val setHeatingWindow(const val& state, int start, int end)
{
    return editValue(edit::setHeatingWindow(designOf(state), start, end));
}

// The entry step in whole minutes, as the settings window shows it.
int stepMinutes(const val& state)
{
    return schedule_entry::stepMinutes(designOf(state).krok).value_or(parameters::defaultStepMinutes);
}

std::string clockTip(const std::string& timeText)
{
    return typed_value::clockTip(timeText);
}

// The windows last computed: the page asks for the texts of those it shows
// as it shows them, a few dozen of two thousand and more.
std::vector<HeatingVariant>& computedVariants()
{
    static std::vector<HeatingVariant> list;
    return list;
}

// Every heating window of the design, as "Varianty" lists them.
val variants(const val& state)
{
    const auto all = computeDesignVariants(designOf(state));
    if (!all)
        return problemValue(all.problem());
    // A thousand windows and more go to the page as one JSON text of their
    // numbers: a member set across the boundary one by one costs more than
    // the calculation. Their texts come with variantTexts.
    const VariantsScale scale = variantsScale(all->variants);
    std::string json = "[";
    const auto number = [&json](const char* name, double value) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "\"%s\":%.9g,", name, value);
        json += buffer;
    };
    const auto whole = [&json](const char* name, std::int64_t value) {
        json += '"';
        json += name;
        json += "\":";
        json += std::to_string(value);
        json += ',';
    };
    for (const HeatingVariant& v : all->variants) {
        json += json.size() > 1 ? ",{" : "{";
        whole("startPosition", v.startPosition);
        whole("endPosition", v.endPosition);
        whole("lengthPositions", v.lengthPositions());
        whole("energyTenths", v.energyTenths);
        whole("volumeTenths", v.volumeTenths);
        whole("powerTenths", v.powerTenths);
        // The window's place in the chart, as fractions of its axes.
        number("x", scale.powerFraction(fromTenths(v.powerTenths)));
        number("y", scale.volumeFraction(fromTenths(v.volumeTenths)));
        json += v.acrossMidnight ? "\"acrossMidnight\":true," : "\"acrossMidnight\":false,";
        json += v.onFront ? "\"front\":true}" : "\"front\":false}";
    }
    json += "]";
    val out = val::object();
    out.set("variantsJson", json);
    out.set("zeroTotalHeat", all->zeroTotalHeat);
    out.set("periodLength", all->periodLength());
    out.set("periodLengthText", tenthsText(halfHoursInTenths(all->periodLength())));
    val front = val::array();
    for (std::size_t index : frontByPower(all->variants))
        front.call<void>("push", static_cast<int>(index));
    out.set("front", front);
    const auto ticks = [](const std::vector<double>& values, auto fraction) {
        val list = val::array();
        for (double value : values) {
            val tick = val::object();
            tick.set("at", fraction(value));
            tick.set("text", plainText(value));
            list.call<void>("push", tick);
        }
        return list;
    };
    out.set("powerTicks", ticks(scale.powerTicks(), [&](double v) { return scale.powerFraction(v); }));
    out.set("volumeTicks", ticks(scale.volumeTicks(), [&](double v) { return scale.volumeFraction(v); }));
    computedVariants() = all->variants;
    return out;
}

// The texts of the windows last computed, by their indices: the window, its
// length and figures as the table writes them, and as the result window
// writes them.
val variantTexts(const val& indices)
{
    const std::vector<HeatingVariant>& list = computedVariants();
    val out = val::array();
    const int count = indices["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const int index = indices[i].as<int>();
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            out.call<void>("push", val::null());
            continue;
        }
        const HeatingVariant& v = list[static_cast<std::size_t>(index)];
        val texts = val::object();
        texts.set("start", v.startText());
        texts.set("end", v.endText());
        texts.set("length", v.lengthText());
        texts.set("window", v.windowText());
        texts.set("energy", tenthsText(v.energyTenths));
        texts.set("volume", tenthsText(v.volumeTenths));
        texts.set("power", tenthsText(v.powerTenths));
        texts.set("energyText", v.energyText());
        texts.set("volumeText", v.volumeText());
        texts.set("powerText", v.powerText());
        out.call<void>("push", texts);
    }
    return out;
}

// A window length typed as the variants window reads it ("8", "8,5"), in
// half hours; -1 for none.
int lengthPositions(const std::string& lengthText)
{
    return parseLengthText(lengthText).value_or(-1);
}

// The window of the given length with the smallest volume, only across
// midnight when asked; -1 for none.
int bestStart(const val& variants, int length, bool acrossMidnightOnly)
{
    std::vector<HeatingVariant> list;
    const int count = variants["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val item = variants[i];
        HeatingVariant v;
        v.startPosition = item["startPosition"].as<int>();
        v.endPosition = item["endPosition"].as<int>();
        v.volumeTenths = static_cast<std::int64_t>(item["volumeTenths"].as<double>());
        v.acrossMidnight = item["acrossMidnight"].as<bool>();
        list.push_back(v);
    }
    const auto best = bestStartForLength(list, length, acrossMidnightOnly);
    return best ? static_cast<int>(*best) : -1;
}

// A text's width as the page measures it, in points.
TextWidth pageWidth(const val& measure)
{
    return [measure](std::string_view text, TextStyle style) {
        const TextLook look = textLook(style);
        return measure(std::string(text), look.size, look.bold).as<double>();
    };
}

const char* styleName(TextStyle style)
{
    switch (style) {
    case TextStyle::Title:
        return "title";
    case TextStyle::Caption:
        return "caption";
    case TextStyle::Heading:
        return "heading";
    case TextStyle::Body:
        return "body";
    case TextStyle::Strong:
        return "strong";
    case TextStyle::Small:
        return "small";
    case TextStyle::SmallStrong:
        return "small-strong";
    }
    return "body";
}

const char* lineName(LineStyle style)
{
    switch (style) {
    case LineStyle::Rule:
        return "rule";
    case LineStyle::Axis:
        return "axis";
    case LineStyle::Grid:
        return "grid";
    case LineStyle::Guide:
        return "guide";
    case LineStyle::Demand:
        return "demand";
    case LineStyle::Supply:
        return "supply";
    case LineStyle::Gap:
        return "gap";
    }
    return "rule";
}

const char* alignName(TextAlign align)
{
    switch (align) {
    case TextAlign::Left:
        return "start";
    case TextAlign::Centre:
        return "middle";
    case TextAlign::Right:
        return "end";
    }
    return "start";
}

val pageValue(const ReportPage& page)
{
    val texts = val::array();
    for (const PageText& text : page.texts) {
        val item = val::object();
        item.set("x", text.at.x);
        item.set("y", text.at.y);
        item.set("text", text.text);
        item.set("style", std::string(styleName(text.style)));
        item.set("size", textLook(text.style).size);
        item.set("bold", textLook(text.style).bold);
        item.set("anchor", std::string(alignName(text.align)));
        item.set("onWhite", text.onWhite);
        texts.call<void>("push", item);
    }
    val lines = val::array();
    for (const PageLine& line : page.lines) {
        val item = val::object();
        item.set("x1", line.from.x);
        item.set("y1", line.from.y);
        item.set("x2", line.to.x);
        item.set("y2", line.to.y);
        item.set("style", std::string(lineName(line.style)));
        lines.call<void>("push", item);
    }
    val polylines = val::array();
    for (const PagePolyline& polyline : page.polylines) {
        val points = val::array();
        for (PagePoint point : polyline.points) {
            points.call<void>("push", point.x);
            points.call<void>("push", point.y);
        }
        val item = val::object();
        item.set("points", points);
        item.set("style", std::string(lineName(polyline.style)));
        polylines.call<void>("push", item);
    }
    val out = val::object();
    out.set("texts", texts);
    out.set("lines", lines);
    out.set("polylines", polylines);
    return out;
}

// What calculate gives, with the result chart as the report lays it out in
// a box of the given size: a keystroke calculates the design once for both.
val calculateWithChart(const val& state, double width, double height, const val& measure)
{
    const auto run = calculated(state);
    if (!run)
        return problemValue(run.problem());
    val out = resultValue(*run);
    const ReportChart layout = layoutReportChart(run->result, {0, 0, width, height}, pageWidth(measure));
    ReportPage page;
    drawReportChart(layout, page);
    out.set("chart", pageValue(page));
    return out;
}

// The calculation report's pages, A4 in points.
val report(const val& state, const val& inputs, const val& measure)
{
    const auto run = calculated(state);
    if (!run)
        return problemValue(run.problem());
    const ReportInputs texts{textOf(inputs, "caption"), textOf(inputs, "source"), textOf(inputs, "date"),
                             textOf(inputs, "program"), inputs["sourceInWords"].isTrue()};
    const auto pages = layoutReport(run->result, run->design.schedule, run->result.navrh, texts, pageWidth(measure));
    val list = val::array();
    for (const ReportPage& page : pages)
        list.call<void>("push", pageValue(page));
    val out = val::object();
    out.set("pages", list);
    out.set("width", report_page::width);
    out.set("height", report_page::height);
    return out;
}

// "Termiva 0.1.0", as the report names the program.
std::string programName()
{
    return std::string("Termiva ") + TERMIVA_VERSION;
}

}  // namespace
}  // namespace termiva::web

EMSCRIPTEN_BINDINGS(termiva)
{
    using namespace termiva::web;
    emscripten::function("calculate", &calculate);
    emscripten::function("openDesign", &openDesign);
    emscripten::function("saveDesign", &saveDesign);
    emscripten::function("loadPreset", &loadPreset);
    emscripten::function("presetNumber", &presetNumber);
    emscripten::function("scheduleSource", &scheduleSource);
    emscripten::function("demandByPersons", &demandByPersons);
    emscripten::function("demandByDoses", &demandByDoses);
    emscripten::function("doseTable", &doseTable);
    emscripten::function("setCell", &setCell);
    emscripten::function("addRow", &addRow);
    emscripten::function("removeRow", &removeRow);
    emscripten::function("setParameter", &setParameter);
    emscripten::function("heatingBlockRows", &heatingBlockRows);
    emscripten::function("setHeatingBlocks", &setHeatingBlocks);
    emscripten::function("oneWindow", &oneWindow);
    emscripten::function("setHeatingWindow", &setHeatingWindow);
    emscripten::function("stepMinutes", &stepMinutes);
    emscripten::function("clockTip", &clockTip);
    emscripten::function("variants", &variants);
    emscripten::function("variantTexts", &variantTexts);
    emscripten::function("bestStart", &bestStart);
    emscripten::function("lengthPositions", &lengthPositions);
    emscripten::function("calculateWithChart", &calculateWithChart);
    emscripten::function("report", &report);
    emscripten::function("programName", &programName);
}
