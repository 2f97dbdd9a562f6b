/*
 * Reads the command line into one Options value, or stops at the first fault and returns it as a
 * line of text. parseOptions walks the arguments once, notes each option name in `seen`, and
 * converts values through number, wholeNumber and halfHours, whose faults it passes on unchanged.
 * Rules that involve several options wait until the loop has ended, because options may come in
 * any order. The heating times are the last to be checked, since their limit is the period end,
 * which is settled only by then.
 */
#include "cli/options.h"

#include "cli/input_number.h"
#include "core/visible_text.h"
#include "cli/report_file.h"
#include "core/heating_blocks.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "core/parameters.h"
#include "core/preset_curves.h"
#include "core/report_page.h"

#include <algorithm>
#include <vector>

namespace termiva::cli {

// The ranges and defaults are typed into this text by hand, while the parser takes its limits from
// presetCurveCount, parameters, demand and maxCaptionLength. A change to one of those constants
// needs the matching line changed here too.
const std::string_view usage = "Použití: termiva-calc [volby]\n"
                               "\n"
                               "Navrhne zásobník teplé vody metodou součtových křivek podle ČSN 06 0320\n"
                               "a vypíše, co ukazuje okno výsledku.\n"
                               "\n"
                               "Rozpis odběru (bez volby se použije předvolba 1):\n"
                               "  --preset N         předvolený rozpis N, 1 až 8\n"
                               "  --schedule SOUBOR  rozpis ze souboru, na řádku „začátek;konec;litry“;\n"
                               "                     časy v hodinách (drží se na setiny), objemy v celých\n"
                               "                     litrech, # uvozuje poznámku; mezery a zbytek periody\n"
                               "                     doplní řádky bez odběru; „-“ čte standardní vstup\n"
                               "  --design SOUBOR    uložený návrh (.tuv): rozpis i parametry; „-“ čte\n"
                               "                     standardní vstup; s ním nelze zadat rozpis ani parametry\n"
                               "  --persons N        rozpis podle počtu osob, 1 až 1000000: denní potřeba\n"
                               "                     N × litry na osobu (u bytů nejméně 200 l na byt)\n"
                               "                     rozdělená podle profilu bytů 0–5 h 0 %, 5–17 h 35 %,\n"
                               "                     17–20 h 50 %, 20–24 h 15 % na celé litry\n"
                               "  --litres-per-person L\n"
                               "                     litry vody 55 °C na osobu a den, 1 až 1000 (82)\n"
                               "  --flats M          počet bytů, 0 až 5000; rozhoduje větší z potřeb\n"
                               "  --dose ČINNOST=N   rozpis podle dávek za den (tab. 2), každá činnost svou\n"
                               "                     volbou: ruce (2 l), umyvadlo (10 l), sprcha (25 l), vana\n"
                               "                     (40 l), vana1600 (80 l), vydej (1 l na jídlo), vareni\n"
                               "                     (2 l na jídlo), uklid (20 l na 100 m²)\n"
                               "  --profile A/B/C/D  podíly dne v % pro 0–5, 5–17, 17–20 a 20–24 h, součet\n"
                               "                     100 (0/35/50/15), k --persons nebo --dose\n"
                               "\n"
                               "Předvolený rozpis běží vždy do 24 h, ať --period-end říká cokoli;\n"
                               "ztráty a E se pak počítají pro zadanou periodu.\n"
                               "\n"
                               "Parametry (výchozí hodnota v závorce):\n"
                               "  --period-end H     konec periody odběru v hodinách, 0,5 až 48 po půlhodinách (24)\n"
                               "  --heat-start H     začátek ohřevu, v periodě po půlhodinách (začátek periody)\n"
                               "  --heat-end H       konec ohřevu, v periodě po půlhodinách (konec periody)\n"
                               "  --heating OD-DO    ohřev jen v bloku nízkého tarifu, v hodinách po půlhodinách:\n"
                               "                     --heating 22-6, nebo --heating 0-6 --heating 13-15;\n"
                               "                     až 4 bloky, každý svou volbou, bez překrytí; přes půlnoc\n"
                               "                     jen při periodě 24 h; nelze spojit s --heat-start ani --heat-end\n"
                               "  --cold C           teplota studené vody ve °C, 5 až 60 (10)\n"
                               "  --outlet C         teplota výstupní vody ve °C, 40 až 160 (55)\n"
                               "  --losses P         tepelné ztráty v %, 0 až 2500 (50)\n"
                               "\n"
                               "Výstup:\n"
                               "  --json             výsledek ve formátu JSON\n"
                               "  --variants         všechna okna ohřevu po půlhodinách v periodě, při periodě\n"
                               "                     24 h i přes půlnoc, pro každé E, objem a výkon jako CSV\n"
                               "                     s desetinnou tečkou (s --json jako JSON); fronta = 1 u oken,\n"
                               "                     která žádné jiné nepřekoná objemem i výkonem zároveň,\n"
                               "                     pres_pulnoc = 1 u oken přes půlnoc; --heat-start a --heat-end se nečtou,\n"
                               "                     --heating, --chart, --save-design, --report ani --caption\n"
                               "                     s ní nejdou\n"
                               "  --chart SOUBOR     graf, tabulka a výsledky okna výsledku jako obrázek;\n"
                               "                     formát podle přípony: .png, .svg nebo .pdf\n"
                               "  --save-design SOUBOR\n"
                               "                     uloží návrh, který popisují ostatní volby (.tuv)\n"
                               "  --report SOUBOR    protokol výpočtu do dokumentace: vstupy, tabulka,\n"
                               "                     graf a výsledky na stránce A4 ve formátu PDF\n"
                               "  --caption TEXT     popisek protokolu, například stavba a místo; nejvýš\n"
                               "                     200 znaků, jen spolu s --report\n"
                               "  -h, --help         tato nápověda\n"
                               "  --version          verze programu\n"
                               "\n"
                               "Čísla lze psát s desetinnou čárkou i tečkou. Hodnota volby může\n"
                               "následovat jako další argument, nebo za rovnítkem (--cold=12).\n"
                               "\n"
                               "Návratový kód: 0 výsledek vypsán, 1 parametry neprošly kontrolou,\n"
                               "2 chybný vstup nebo výpočet nelze provést.\n";

// The two literals are joined at compile time, so TERMIVA_VERSION has to be defined as a quoted
// string.
const std::string_view versionLine = "termiva-calc " TERMIVA_VERSION "\n";

// Reads the number back from the design's text, so value and text describe the same time. The
// default value stands in only when the text does not parse; the text is then still returned as it
// is.
PeriodEnd periodEndOf(const Options& options)
{
    const std::string& text = options.design.schedule.periodEnd;
    return {parseFixed4(text).value_or(parameters::defaultPeriodEnd), text};
}

namespace {

// What the user typed, as an error line may show it: a path is cut late,
// its end tells which file it is.
std::string quotedTyped(std::string_view text)
{
    return quoted(text, 200);
}

// Gives the fault the form "--cold: message", so the user sees which option it concerns.
Problem optionProblem(std::string_view name, const std::string& message)
{
    return Problem{visibleText(name) + ": " + message};
}

// The fault quotes the text because it can be anything at all. The later checks on range and whole
// numbers show it without quotes, as it has been read as a number by then.
Outcome<Fixed4> number(std::string_view name, std::string_view typed)
{
    const auto value = parseUserNumber(typed);
    if (!value)
        return optionProblem(name, quotedTyped(typed) + " není číslo");
    return *value;
}

// With 0, 100 and "%" this gives "0 až 100 %". An empty unit also drops the space before it, so
// the text does not end in a blank.
std::string rangeText(Fixed4 min, Fixed4 max, std::string_view unit)
{
    return plainText(min) + " až " + plainText(max) + (unit.empty() ? "" : " ") + std::string(unit);
}

// A fault when the value lies outside min to max.
std::optional<Problem> outsideRange(std::string_view name, std::string_view typed, Fixed4 value, Fixed4 min, Fixed4 max,
                                    std::string_view unit)
{
    // Both limits belong to the range: with 0 to 100, the values 0 and 100 pass.
    if (value >= min && value <= max)
        return std::nullopt;
    return optionProblem(name, visibleText(typed) + " je mimo rozsah " + rangeText(min, max, unit));
}

// A whole number from min to max.
Outcome<std::int64_t> wholeNumber(std::string_view name, std::string_view typed, int min, int max,
                                  std::string_view unit = "")
{
    const auto value = number(name, typed);
    if (!value)
        return value.problem();
    // Wholeness is tested before the range, so 12,5 is reported as not whole even where it would
    // also lie outside the limits.
    if (!isWhole(*value))
        return optionProblem(name, visibleText(typed) + " není celé číslo");
    if (auto problem = outsideRange(name, typed, *value, Fixed4::fromInt(min), Fixed4::fromInt(max), unit))
        return *problem;
    // The value is whole here, so its raw form is a multiple of the scale and the division loses
    // nothing. It also lies between two int limits, which is why callers may cast the result to
    // int.
    return value->raw() / Fixed4::scale;
}

// A time in whole or half hours; its range is checked by the caller.
Outcome<Fixed4> halfHours(std::string_view name, std::string_view typed)
{
    // 22 and 22,5 pass, 22,25 does not. The range is left out because it differs: --period-end has
    // fixed limits, the heating times depend on the period.
    const auto value = number(name, typed);
    if (!value)
        return value.problem();
    if (!isHalfHour(*value))
        return optionProblem(name, visibleText(typed) + " není celá ani půl hodina");
    return *value;
}

// A heating time as typed, to be checked once the period end is known.
struct HeatingTime {
    // Both views point into the caller's arguments, so a HeatingTime must not outlive the
    // parseOptions call that made it.
    std::string_view name;
    std::string_view typed;
    Fixed4 value;
};

}  // namespace

// The characters behind `args` must stay alive during the call, as names and typed values are kept
// as views until the end. File names and the caption are copied into strings of the result. On a
// fault the half-filled Options is dropped and only the Problem is returned.
Outcome<Options> parseOptions(std::span<const std::string_view> args)
{
    Options options;
    // Tells whether an option was typed, which the values cannot: many fields start with a
    // default. A typed --cold 10 equals the default, yet must still clash with --design. --heating
    // and --dose may stand here several times.
    std::vector<std::string_view> seen;
    std::vector<HeatingTime> heatingTimes;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Arguments are judged from left to right, so a fault before --help is reported instead of
        // the help. The return also skips the checks after the loop, so conflicting options before
        // --help do no harm.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--version") {
            options.version = true;
            return options;
        }
        // A lone "-", an empty argument and any short option other than -h end here too. "-" has a
        // meaning only as the value of an option.
        if (!arg.starts_with("--"))
            return Problem{"nečekaný argument " + quotedTyped(arg) + " (nápovědu vypíše --help)"};
        // Only the first "=" divides name from value: --dose=vana=3 gives the name --dose and the
        // value "vana=3". Without one, substr takes the argument whole.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // A name added here needs its own branch below or a row in wholeOptions. Whatever no
        // branch takes is looked up in that table without a test for a miss.
        static constexpr std::string_view known[] = {"--json",       "--variants", "--chart",       "--preset",
                                                     "--schedule",   "--design",   "--save-design", "--period-end",
                                                     "--heat-start", "--heat-end", "--cold",        "--outlet",
                                                     "--losses",     "--report",   "--caption",     "--heating",
                                                     "--persons",    "--flats",    "--litres-per-person",
                                                     "--dose",       "--profile"};
        if (std::find(std::begin(known), std::end(known), name) == std::end(known))
            return Problem{"neznámá volba " + quotedTyped(name) + " (nápovědu vypíše --help)"};
        // Each heating block comes with its own --heating.
        if (name != "--heating" && name != "--dose" && std::find(seen.begin(), seen.end(), name) != seen.end())
            return optionProblem(name, "volba je zadána víckrát");
        seen.push_back(name);

        if (name == "--json" || name == "--variants") {
            // The test is for the "=" itself, so --json= is refused as well, though nothing
            // follows it.
            if (equals != std::string_view::npos)
                return optionProblem(name, "volba nemá hodnotu");
            (name == "--json" ? options.json : options.variants) = true;
            // Leaves before the value is fetched; otherwise the switch would swallow the argument
            // after it.
            continue;
        }
        // The value is what follows "=", even if empty, or else the next argument whatever it
        // looks like: --caption --json makes "--json" the caption. The ++i steps over the argument
        // used, so the loop does not read it as an option.
        std::string_view typed;
        if (equals != std::string_view::npos)
            typed = arg.substr(equals + 1);
        else if (i + 1 < args.size())
            typed = args[++i];
        else
            return optionProblem(name, "chybí hodnota");

        if (name == "--preset") {
            // Curves are numbered from 1 for the user, and the number is stored in that form.
            const auto curve = wholeNumber(name, typed, 1, presetCurveCount);
            if (!curve)
                return curve.problem();
            options.preset = static_cast<int>(*curve);
        } else if (name == "--schedule") {
            // --schedule= or an empty argument leads here. "-" is not empty and passes as standard
            // input.
            if (typed.empty())
                return optionProblem(name, "chybí název souboru");
            options.scheduleFile = std::string(typed);
        } else if (name == "--design" || name == "--save-design") {
            if (typed.empty())
                return optionProblem(name, "chybí název souboru");
            (name == "--design" ? options.designFile : options.saveDesignFile) = std::string(typed);
        } else if (name == "--chart") {
            if (typed.empty())
                return optionProblem(name, "chybí název souboru");
            // The format comes from the name alone and is stored beside it, because chartFormat
            // holds Png even when no chart was asked for and so cannot show that one was.
            const auto format = chartFormatOf(typed);
            if (!format)
                return optionProblem(name, quotedTyped(typed) + " nemá příponu .png, .svg ani .pdf");
            options.chartFile = std::string(typed);
            options.chartFormat = *format;
        } else if (name == "--report") {
            if (typed.empty())
                return optionProblem(name, "chybí název souboru");
            if (!isReportName(typed))
                return optionProblem(name, quotedTyped(typed) + " nemá příponu .pdf");
            options.reportFile = std::string(typed);
        } else if (name == "--caption") {
            // A caption of exactly maxCaptionLength passes. Unlike a file name, it may also be
            // empty.
            if (letterCount(typed) > maxCaptionLength)
                return optionProblem(name, "popisek má víc než " + std::to_string(maxCaptionLength) + " znaků");
            options.caption = std::string(typed);
        } else if (name == "--period-end") {
            const auto end = halfHours(name, typed);
            if (!end)
                return end.problem();
            if (auto problem =
                    outsideRange(name, typed, *end, parameters::shortestPeriod, parameters::longestPeriod, "h"))
                return *problem;
            // Stored in the form the windows hold, so a typed 12 becomes "12,0". periodEndOf reads
            // this text back after the loop.
            options.design.schedule.periodEnd = formatPattern(*end, patterns::halfHour);
        } else if (name == "--heat-start" || name == "--heat-end") {
            const auto time = halfHours(name, typed);
            if (!time)
                return time.problem();
            (name == "--heat-start" ? options.design.heatStart : options.design.heatEnd) =
                formatPattern(*time, patterns::halfHour);
            // The range cannot be judged yet: in --heat-end 30 --period-end 48 the time is valid,
            // but the period is still unknown here. The typed text is kept for the fault line.
            heatingTimes.push_back({name, typed, *time});
        } else if (name == "--persons" || name == "--flats" || name == "--litres-per-person") {
            const parameters::WholeParameter& parameter = name == "--persons" ? parameters::persons
                                                          : name == "--flats" ? parameters::flats
                                                                              : parameters::litresPerPerson;
            const auto value = wholeNumber(name, typed, parameter.min, parameter.max, parameter.unit);
            if (!value)
                return value.problem();
            // Whichever of the three comes first creates the persons, and the others fill in the
            // same object. A value here therefore does not prove that --persons was typed; that is
            // checked after the loop.
            demand::Persons& persons = options.persons ? *options.persons : options.persons.emplace();
            (name == "--persons" ? persons.persons : name == "--flats" ? persons.flats : persons.litresPerPerson) =
                static_cast<int>(*value);
        } else if (name == "--dose") {
            // This is the "=" within the value. Without it the whole text becomes the key, so the
            // test below asks for the sign as well as for a known key: a bare "vana" is a known
            // key but has no count.
            const std::size_t equalsAt = typed.find('=');
            const std::string_view key = typed.substr(0, equalsAt);
            const auto dose = std::find_if(demand::doses.begin(), demand::doses.end(),
                                           [&](const demand::Dose& d) { return d.key == key; });
            if (equalsAt == std::string_view::npos || dose == demand::doses.end())
                return optionProblem(name, quotedTyped(typed) + " nemá tvar činnost=počet, činnosti jsou ruce, "
                                                                "umyvadlo, sprcha, vana, vana1600, vydej, vareni a uklid");
            const auto count = wholeNumber(name, typed.substr(equalsAt + 1), 0, demand::largestDoseCount);
            if (!count)
                return count.problem();
            demand::DoseCounts& counts = options.doses ? *options.doses : options.doses.emplace();
            // The place in the table of doses is also the index of the count, so both must keep
            // the same order. Counts are added, not replaced: vana=2 followed by vana=3 gives 5.
            counts[static_cast<std::size_t>(dose - demand::doses.begin())] += static_cast<int>(*count);
        } else if (name == "--profile") {
            std::string_view rest = typed;
            // Cuts one share off the front in each round. This i hides the argument index, which
            // must not move here.
            for (std::size_t i = 0; i < demand::intervalCount; ++i) {
                const std::size_t slash = rest.find('/');
                // A slash must follow each share but the last. For four shares, 0/35/65 fails in
                // the third round, where the slash is missing too early, and 0/35/50/10/5 in the
                // fourth, where one is left over.
                if ((slash == std::string_view::npos) != (i + 1 == demand::intervalCount))
                    return optionProblem(name, quotedTyped(typed) + " nemá tvar A/B/C/D, například 0/35/50/15");
                const auto share = wholeNumber(name, rest.substr(0, slash), 0, 100, "%");
                if (!share)
                    return share.problem();
                options.profile.percent[i] = static_cast<int>(*share);
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            }
        } else if (name == "--heating") {
            // Their number, lengths, overlaps and period are the heater
            // window's check, once the design is loaded.
            const auto block = parseHeatingBlock(typed);
            // The fault is built anew from its message, so that it starts with the option's name
            // like the others.
            if (!block)
                return optionProblem(name, block.problem().message);
            options.heatingBlocks.push_back(*block);
        } else {
            struct WholeOption {
                std::string_view name;
                const parameters::WholeParameter* parameter;
                int Design::*value;
            };
            // Ties each name to its limits and to the Design member it fills: --cold 12 is checked
            // against parameters::cold and written to design.cold. A further whole parameter of
            // the design needs a row here and its name in `known`.
            static constexpr WholeOption wholeOptions[] = {{"--cold", &parameters::cold, &Design::cold},
                                                           {"--outlet", &parameters::outlet, &Design::outlet},
                                                           {"--losses", &parameters::losses, &Design::losses}};
            // The names left are exactly these three.
            const WholeOption& option = *std::find_if(std::begin(wholeOptions), std::end(wholeOptions),
                                                      [&](const WholeOption& o) { return o.name == name; });
            const parameters::WholeParameter& parameter = *option.parameter;
            const auto value = wholeNumber(name, typed, parameter.min, parameter.max, parameter.unit);
            if (!value)
                return value.problem();
            options.design.*option.value = static_cast<int>(*value);
        }
    }

    if (options.preset && options.scheduleFile)
        return Problem{"volby --preset a --schedule nelze použít zároveň"};
    // persons is also set by --flats or --litres-per-person alone, so --flats 3 with --dose vana=2
    // is refused here, under the name --persons.
    if (options.persons && options.doses)
        return Problem{"volby --persons a --dose nelze použít zároveň"};
    if (options.doses)
        for (std::string_view name : {"--preset", "--schedule", "--design"})
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                return Problem{"volby --dose a " + std::string(name) + " nelze použít zároveň"};
    // The profile has a default and is filled in either way, so only `seen` can tell that the user
    // typed one.
    if (!options.persons && !options.doses && std::find(seen.begin(), seen.end(), "--profile") != seen.end())
        return optionProblem("--profile", "profil patří k --persons nebo --dose");
    // The persons are a schedule of their own, and need the persons counted.
    if (options.persons) {
        // Reached when persons was created by one of its companions. If both were typed, the fault
        // names --flats.
        if (std::find(seen.begin(), seen.end(), "--persons") == seen.end())
            return Problem{std::string(std::find(seen.begin(), seen.end(), "--flats") != seen.end()
                                           ? "--flats"
                                           : "--litres-per-person") +
                           ": chybí počet osob, volba --persons"};
        for (std::string_view name : {"--preset", "--schedule", "--design"})
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                return Problem{"volby --persons a " + std::string(name) + " nelze použít zároveň"};
    }
    // A design brings its schedule and every parameter along.
    if (options.designFile) {
        // --persons and --dose are not in this list because the checks above have already refused
        // them beside --design.
        for (std::string_view name : {"--preset", "--schedule", "--period-end", "--heat-start", "--heat-end",
                                      "--heating", "--cold", "--outlet", "--losses"})
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                return optionProblem(name, "nelze spojit s --design: rozpis i parametry má návrh v sobě");
    }
    // Blocks are the whole heating: no window beside them.
    if (!options.heatingBlocks.empty())
        for (std::string_view name : {"--heat-start", "--heat-end"})
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                return Problem{"volby --heating a " + std::string(name) + " nelze použít zároveň"};
    // Standard output carries the report.
    if (options.saveDesignFile == "-")
        return optionProblem("--save-design", "návrh se ukládá do souboru, ne na standardní výstup");
    // An option the run would not use is refused rather than dropped without a word.
    if (options.variants)
        for (std::string_view name : {"--heating", "--chart", "--save-design", "--report", "--caption"})
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                return Problem{"volby --variants a " + std::string(name) + " nelze použít zároveň"};
    // Looks for the option, not for its text, so an empty caption without --report is refused too.
    if (!options.reportFile && std::find(seen.begin(), seen.end(), "--caption") != seen.end())
        return optionProblem("--caption", "popisek patří k protokolu, chybí volba --report");
    // Taken only now, when a --period-end anywhere on the line has been read.
    const PeriodEnd periodEnd = periodEndOf(options);
    // Heating without a typed end lasts until the period does: --period-end 12 alone moves the
    // heating end to "12,0" as well. A typed --heat-end is left as it is.
    if (std::find(seen.begin(), seen.end(), "--heat-end") == seen.end())
        options.design.heatEnd = periodEnd.text;
    // The times are checked in the order typed, so the first one outside the period is the one
    // reported. This also runs with --variants, which accepts both options.
    for (const HeatingTime& time : heatingTimes) {
        // Both ends of the period are allowed. Start and end are not compared with each other
        // here, only each with the period. The lower limit is a zero value while the fault prints
        // the schedule's start text, so the two have to agree.
        if (time.value < Fixed4{} || time.value > periodEnd.value)
            return optionProblem(time.name, std::string(time.typed) + " leží mimo periodu " + Schedule{}.periodStart +
                                                " až " + periodEnd.text);
    }
    return options;
}

}  // namespace termiva::cli
