// Design files: what is saved opens again as the same design, and what is
// not a design is refused with the line and the problem.

#include "core/design.h"
#include "core/design_file.h"
#include "core/heat_demand.h"
#include "core/number_format.h"
#include "core/preset_curves.h"
#include "core/window_chart.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace termiva {
namespace {

// Heating ends with the period here, so the heating window stays inside it for whatever period a
// test picks: presetDesign(3, "08,0") heats up to "08,0". Cold, outlet, losses, krok and heatStart
// keep the values a fresh Design has.
Design presetDesign(int number, std::string periodEnd = "24,0")
{
    Design design;
    PresetSchedule preset = presetSchedule(number, periodEnd);
    design.schedule = std::move(preset.schedule);
    design.pridanKonec = preset.pridanKonec;
    design.heatEnd = periodEnd;
    return design;
}

// The appended flag is taken as given, not worked out from the rows. Pass true only when the last
// row draws "0" and ends at periodEnd, because the file format refuses an appended row that
// carries water or stops short.
Design handDesign(std::vector<ScheduleInterval> rows, bool appended, std::string periodEnd = "24,0")
{
    Design design;
    design.schedule.intervals = std::move(rows);
    design.pridanKonec = appended;
    design.schedule.periodEnd = periodEnd;
    design.heatEnd = periodEnd;
    return design;
}

// Everything the result window shows, as text.
std::string shownResult(const Design& design)
{
    // Set before the check, which fills in navrh's other values from the design; calculateResult
    // then reads both.
    Navrh navrh;
    navrh.pridanKonec = design.pridanKonec;
    const std::string total = std::to_string(designTotalVolume(design));
    // A refusal is returned as text instead of failing the test, so shownResult can be compared
    // for designs the calculation turns down too. The prefixes "check: " and "result: " keep a
    // refusal at one step from matching a refusal at the other.
    if (const auto problem = checkParameters(navrh, design, total))
        return "check: " + problem->message;
    const auto result = calculateResult(design.schedule, navrh);
    if (!result)
        return "result: " + result.problem().message;
    std::string shown;
    for (const ResultRow& row : result->table.rows)
        shown += row.start + "|" + row.end + "|" + row.volume + "\n";
    shown += result->sizing.energyText + "|" + result->sizing.volumeText + "|" + result->sizing.powerText + "\n";
    const WindowChart chart = windowChart(result->chart);
    // std::to_string writes six decimals, so two curves compare equal as text only if their points
    // agree to that precision.
    for (const ChartPoint& point : chart.demand)
        shown += std::to_string(point.x) + "," + std::to_string(point.y) + " ";
    shown += std::to_string(chart.supply.from.y) + " " + std::to_string(chart.supply.to.y) + " " + chart.totalHeatCaption;
    return shown;
}

// The name becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores, as GoogleTest requires.
struct RoundTrip {
    const char* name;
    Design design;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoundTrip. Without it a failing case would be printed as raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* os)
{
    *os << c.name;
}

class DesignRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Goes once round: design to text, text to design, then compares the fields, the calculated
// figures and the text of a second save. The ASSERT lines come before each dereference, so a
// refused write or read ends the case with its message.
TEST_P(DesignRoundTrip, OpensAsTheSameDesign)
{
    const Design& saved = GetParam().design;
    const auto text = writeDesignText(saved);
    ASSERT_TRUE(text) << text.problem().message;
    const auto opened = readDesignText(*text);
    ASSERT_TRUE(opened) << opened.problem().message << "\n" << *text;
    EXPECT_EQ(opened->schedule.intervals, saved.schedule.intervals);
    EXPECT_EQ(opened->schedule.periodEnd, saved.schedule.periodEnd);
    EXPECT_EQ(opened->pridanKonec, saved.pridanKonec);
    EXPECT_EQ(opened->krok, saved.krok);
    // The elements of a braced list in a range-for must share one type, so the int members are
    // looped over here and the string members in a second loop below.
    for (auto field : {&Design::cold, &Design::outlet, &Design::losses})
        EXPECT_EQ((*opened).*field, saved.*field);
    for (auto field : {&Design::heatStart, &Design::heatEnd})
        EXPECT_EQ((*opened).*field, saved.*field);
    EXPECT_EQ(shownResult(*opened), shownResult(saved));
    // Catches a value that reads back equal but is spelled differently on the next save, which the
    // comparisons of parsed fields could miss.
    EXPECT_EQ(writeDesignText(*opened).value(), *text);  // and saved again, byte for byte
}

std::vector<RoundTrip> roundTrips()
{
    std::vector<RoundTrip> cases;
    static const char* presetNames[] = {"Preset1", "Preset2", "Preset3", "Preset4",
                                        "Preset5", "Preset6", "Preset7", "Preset8"};
    // Presets count from 1 and the names from 0, hence number - 1. The name array needs at least
    // presetCurveCount entries, so a new preset needs a new name here.
    for (int number = 1; number <= presetCurveCount; ++number)
        cases.push_back({presetNames[number - 1], presetDesign(number)});

    // Pause rows, a late first draw and the appended interval, as the window holds them.
    Design family = handDesign({{"00,00", "06,00", "0"},
                                    {"06,00", "07,50", "120"},
                                    {"07,50", "08,00", "30"},
                                    {"08,00", "18,00", "0"},
                                    {"18,00", "21,25", "200"},
                                    {"21,25", "24,0", "0"}},
                                   true);
    cases.push_back({"PauseRowsLateStartAppended", family});

    // The window 6 to 22 h leaves out both ends of the day. Cold 12, outlet 60 and losses 120
    // differ from the 10, 55 and 50 used elsewhere in these tests, so a value lost on the way to
    // the file would not be hidden by a default.
    Design cut = presetDesign(1);
    cut.heatStart = "06,0";
    cut.heatEnd = "22,0";
    cut.cold = 12;
    cut.outlet = 60;
    cut.losses = 120;
    cases.push_back({"HeatingCutTwice", cut});

    Design shift = handDesign({{"00,00", "02,00", "40"}, {"02,00", "06,50", "300"}, {"06,50", "08,0", "0"}},
                                  true, "08,0");
    shift.heatStart = "01,5";
    shift.heatEnd = "07,0";
    // Fixed4 counts ten-thousandths, and the file holds the step to three decimals: 7 / 60 =
    // 0,11667 h, rounded to 0,117 h, is raw 1170. A raw 1167 would not survive being written as
    // 0,117.
    shift.krok = Fixed4::fromRaw(1170);  // 7 minutes
    cases.push_back({"EightHourShiftSevenMinuteStep", shift});

    cases.push_back({"PresetInAShortPeriod", presetDesign(3, "08,0")});
    // Beyond the preset's 24 h no water is drawn up to the period end.
    Design longPeriod = presetDesign(1, "30,0");
    // The appended row takes its start from the preset's own last end, spelled "24", and its end
    // from the period text, spelled "30,0". Both expectations run while the case list is built,
    // before the round-trip cases themselves.
    EXPECT_EQ(longPeriod.schedule.intervals.back(), (ScheduleInterval{"24", "30,0", "0"}));
    EXPECT_TRUE(longPeriod.pridanKonec);
    cases.push_back({"PresetInALongPeriod", longPeriod});

    std::vector<ScheduleInterval> sixteen;
    // Sixteen one-hour rows, 0 to 1 up to 15 to 16, fill the limit exactly. The seventeenth, from
    // 16 to 24 h, is accepted only because it is the appended one, which the limit does not count.
    for (int k = 0; k < 16; ++k)
        sixteen.push_back({formatPattern(Fixed4::fromInt(k), patterns::scheduleTime),
                           formatPattern(Fixed4::fromInt(k + 1), patterns::scheduleTime), "2000"});
    sixteen.push_back({"16,00", "24,0", "0"});
    cases.push_back({"SixteenRowsAndTheAppendedOne", handDesign(sixteen, true)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignRoundTrip, testing::ValuesIn(roundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string head = "termiva-navrh 1\n"
                         "konec periody: 24,0\n"
                         "krok: 0,500\n"
                         "studená voda: 10\n"
                         "výstupní voda: 55\n"
                         "ztráty: 50\n"
                         "začátek ohřevu: 00,00\n"
                         "konec ohřevu: 24,0\n"
                         "rozpis:\n";  // lines 1 to 9

std::string withItem(const std::string& key, const std::string& value)
{
    std::string text = head;
    const std::size_t at = text.find(key + ": ");
    const std::size_t end = text.find('\n', at);
    return text.replace(at, end - at, key + ": " + value) + "0;24;100\n";
}

// Changes the first match only, so pass enough text to be unambiguous: "24,0" alone would hit the
// period's end before the heating end. Text that is not found makes replace throw
// std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

// The text is a std::string, not a C string, because some cases contain NUL bytes, which would end
// a C string early.
struct BadFile {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.name;
}

class BadDesignFile : public testing::TestWithParam<BadFile> {};

// The message is compared whole, so the line number, the quoted value and the wording are all
// fixed by the table. ASSERT_FALSE comes first because a problem can be asked for only when
// reading was refused.
TEST_P(BadDesignFile, IsRefusedNamingLineAndProblem)
{
    const auto design = readDesignText(GetParam().text);
    ASSERT_FALSE(design);
    EXPECT_EQ(design.problem().message, GetParam().message);
}

std::vector<BadFile> badFiles()
{
    std::string seventeen = head;
    for (int hour = 0; hour < 17; ++hour)
        seventeen += std::to_string(hour) + ";" + std::to_string(hour + 1) + ";10\n";
    // One byte over the limit, made of a single comment line. The size message is expected, not
    // the one for a file of comments only, so the size has to be judged before the contents.
    std::string huge(maxDesignFileBytes + 1, '#');
    // Strings with a NUL give their length, 10 and 6 bytes, since the constructor would otherwise
    // stop at the first NUL. "oh\xF8" and "ev" are separate literals because the hex escape would
    // swallow the "e" as another digit. Limits are tried just past the edge: 990000 + 10001 is
    // 1000001 l, one litre too many, and a caption of 201 characters is one over. The appended-row
    // cases each break one condition: last row, no water, ends with the period.
    return {
        {"Empty", "", "soubor je prázdný, návrh v něm není"},
        {"OnlyComments", "# nic\n\n", "soubor je prázdný, návrh v něm není"},
        {"NotADesign", "0;5;100\n", "řádek 1: chybí záhlaví „termiva-navrh 1“, soubor není návrh zásobníku"},
        {"LaterVersion", "\xEF\xBB\xBF# z novější verze\ntermiva-navrh 3\n",
         "řádek 2: verzi „3“ tento program nezná, čte verze 1 a 2"},
        {"Binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "řádek 1: není text v UTF-8, soubor nejspíš není návrh"},
        {"NulInText", head + std::string("0;5;1\0", 6) + "\n", "řádek 10: není text v UTF-8, soubor nejspíš není návrh"},
        {"Latin2", head + "# oh\xF8" "ev\n", "řádek 10: není text v UTF-8, soubor nejspíš není návrh"},
        {"TooLarge", huge, "soubor je větší než 64 KiB, návrh zásobníku to není"},
        {"NoSchedule", "termiva-navrh 1\nkrok: 0,500\n",
         "řádek 2: chybí rozpis odběru (řádek „rozpis:“ a pod ním intervaly)"},
        {"NoRows", head, "řádek 9: rozpis neobsahuje žádný interval"},
        {"MissingItem", "termiva-navrh 1\nrozpis:\n0;5;1\n", "řádek 3: chybí údaj „konec periody: …“"},
        {"UnknownItem", "termiva-navrh 1\nteplota: 10\n", "řádek 2: neznámý údaj „teplota“"},
        {"ItemTwice", "termiva-navrh 1\nkrok: 0,500\nkrok: 0,250\n", "řádek 3: údaj „krok“ už stojí na řádku 2"},
        {"NotAnItem", "termiva-navrh 1\nkrok 0,5\n", "řádek 2: čekám údaj ve tvaru „název: hodnota“, je tu „krok 0,5“"},
        {"PeriodBeyond48", withItem("konec periody", "48,5"), "řádek 2: konec periody: 48,5 je mimo rozsah 0,5 až 48 h"},
        {"PeriodNotHalfHour", withItem("konec periody", "7,25"), "řádek 2: konec periody: 7,25 není celá ani půl hodina"},
        {"StepNotSettable", withItem("krok", "0,123"),
         "řádek 3: krok: „0,123“ h nelze nastavit, krok je 1 až 60 minut, 0,017 až 1,000 h"},
        {"ColdTooWarm", withItem("studená voda", "61"), "řádek 4: studená voda: 61 je mimo rozsah 5 až 60 °C"},
        {"OutletNotWhole", withItem("výstupní voda", "55,5"), "řádek 5: výstupní voda: „55,5“ není celé číslo"},
        {"LossesNegative", withItem("ztráty", "-10"), "řádek 6: ztráty: „-10“ není celé číslo"},
        {"LossesTooHigh", withItem("ztráty", "2510"), "řádek 6: ztráty: 2510 je mimo rozsah 0 až 2500 %"},
        {"HeatingBeyondPeriod", withItem("konec ohřevu", "24,5"), "řádek 8: konec ohřevu: 24,5 je mimo rozsah 0 až 24 h"},
        {"TwoFields", head + "0;5\n", "řádek 10: čekám „začátek;konec;litry“, údajů je 2"},
        {"NotATime", head + "0;pět;5\n", "řádek 10: konec „pět“ není čas v hodinách"},
        {"NegativeTime", head + "-1;5;5\n", "řádek 10: začátek „-1“ není čas v hodinách"},
        {"ThousandthsOfAnHour", head + "0;5,125;5\n", "řádek 10: konec 5,125: čas se zadává nejvýš na setiny hodiny"},
        {"EndBeforeStart", head + "0;5;0\n5;4;10\n", "řádek 11: konec 4 je dřív než začátek 5"},
        {"StartBeforePreviousEnd", head + "0;8;0\n7;9;10\n", "řádek 11: začátek 7 je dřív než konec předchozího řádku 8"},
        {"BeyondThePeriod", head + "0;24,5;10\n", "řádek 10: konec 24,5 leží za koncem periody 24,0 h"},
        {"ThousandsPoint", head + "0;5;1.000\n",
         "řádek 10: objem „1.000“: objemy jsou celé litry, bez desetinné čárky i bez oddělovače tisíců"},
        {"DecimalVolume", head + "0;5;83,5\n",
         "řádek 10: objem „83,5“: objemy jsou celé litry, bez desetinné čárky i bez oddělovače tisíců"},
        {"VolumeTooLarge", head + "0;5;1000001\n", "řádek 10: objem 1000001 l je víc než 1000000 l"},
        {"TotalTooLarge", head + "0;5;990000\n5;6;10001\n", "řádek 11: součet objemů je víc než 1000000 l"},
        {"SeventeenIntervals", seventeen, "řádek 26: rozpis má víc než 16 intervalů"},
        {"AppendedNotLast", head + "0;5;10;doplněno\n5;6;10\n",
         "řádek 10: doplněný interval do konce periody musí být poslední řádek rozpisu"},
        {"AppendedWithWater", head + "0;5;10\n5;24,0;10;doplněno\n",
         "řádek 11: v doplněném intervalu se vodu neodebírá, objem musí být 0"},
        {"AppendedShort", head + "0;5;10\n5;20;0;doplněno\n",
         "řádek 11: doplněný interval musí končit koncem periody 24,0"},
        {"FourthFieldUnknown", head + "0;5;10;ano\n", "řádek 10: čtvrtý údaj řádku může být jen „doplněno“, je tu „ano“"},
        // A direction override and a C1 control would act on a terminal or
        // reorder a message box: shown as bytes, and a long field cut.
        {"BlocksNotABlock", withItem("konec ohřevu", "24,0\nohřev v blocích: 22-6; 13"),
         "řádek 9: Blok ohřevu „13“ nemá tvar začátek-konec, například 22-6."},
        {"BlocksOverlap", withItem("konec ohřevu", "24,0\nohřev v blocích: 0-6; 5-7"),
         "řádek 9: Bloky ohřevu 00,0–06,0 a 05,0–07,0 se překrývají."},
        {"FiveBlocks", withItem("konec ohřevu", "24,0\nohřev v blocích: 0-1; 2-3; 4-5; 6-7; 8-9"),
         "řádek 9: Ohřev lze rozdělit nejvýš do 4 bloků."},
        {"BlockAcrossMidnightInALongerPeriod",
         replaced(withItem("konec ohřevu", "24,0\nohřev v blocích: 22-6"), "konec periody: 24,0", "konec periody: 30"),
         "řádek 9: Blok ohřevu 22,0–06,0: začátek ohřevu by měl být dřív, než konec ohřevu. Přes půlnoc lze ohřívat "
         "jen při periodě 24 hodin."},
        {"BlocksTwice", withItem("konec ohřevu", "24,0\nohřev v blocích: 22-6\nohřev v blocích: 13-15"),
         "řádek 10: údaj „ohřev v blocích“ už stojí na řádku 9"},
        {"CaptionTwice", withItem("konec ohřevu", "24,0\npopisek: A\npopisek: B"),
         "řádek 10: údaj „popisek“ už stojí na řádku 9"},
        {"CaptionTooLong", withItem("konec ohřevu", "24,0\npopisek: " + std::string(201, 'x')),
         "řádek 9: Popisek má víc než 200 znaků."},
        {"FieldShownVisibly", head + "0;5;1\u202e0\u009b2J\n",
         "řádek 10: objem „1\\xe2\\x80\\xae0\\xc2\\x9b2J“: objemy jsou celé litry, bez desetinné čárky i bez oddělovače "
         "tisíců"},
        {"LongFieldCut", head + "0;" + std::string(100, '9') + ";5\n",
         "řádek 10: konec „" + std::string(40, '9') + "…“ není čas v hodinách"},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, BadDesignFile, testing::ValuesIn(badFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Heating in blocks: a version-2 file with one more line, opening as the
// same blocks and the same figures; a file with the one window stays as
// earlier builds write and read it.
TEST(DesignFileBlocks, OpenAsTheSameBlocks)
{
    // Blocks count in half hours: {26, 30} is 13 to 15 h and {44, 12} is 22 to 6 h. An end below
    // the start means the block runs over midnight, which is accepted only with a 24-hour period.
    const Design saved = withHeatingBlocks(presetDesign(1), {{26, 30}, {44, 12}});
    const auto text = writeDesignText(saved);
    ASSERT_TRUE(text) << text.problem().message;
    EXPECT_TRUE(text->starts_with("termiva-navrh 2\n")) << *text;
    // The window items are still written, spanning the day, and the blocks follow on a line of
    // their own in the order given, with hyphens turned into dashes and hours padded.
    EXPECT_NE(text->find("\nzačátek ohřevu: 00,00\nkonec ohřevu: 24,0\nohřev v blocích: 13,0–15,0; 22,0–06,0\nrozpis:\n"),
              std::string::npos)
        << *text;
    const auto opened = readDesignText(*text);
    ASSERT_TRUE(opened) << opened.problem().message;
    EXPECT_EQ(*opened, saved);
    EXPECT_EQ(writeDesignText(*opened).value(), *text);
}

// The report's caption is part of the design: one optional line, written
// only when there is a caption, so a file without one stays as it was; a
// "#" in it is the caption's own, not a comment.
TEST(DesignFileCaption, OpensAsTheSameCaption)
{
    const Design plain = withHeatingBlocks(presetDesign(1), {{44, 12}});
    const std::string without = writeDesignText(plain).value();
    EXPECT_EQ(without.find("popisek"), std::string::npos);
    // The captions cover accented letters, a "#" together with a dash of several bytes, and
    // exactly 200 characters, the longest accepted.
    for (const std::string& caption : {std::string("Bytový dům Brno"), std::string("Byt #5: kotelna – 2. NP"), std::string(200, 'z')}) {
        Design captioned = plain;
        captioned.caption = caption;
        const auto text = writeDesignText(captioned);
        ASSERT_TRUE(text) << text.problem().message;
        // Fixes the caption as the last item before the schedule.
        EXPECT_NE(text->find("\npopisek: " + caption + "\nrozpis:\n"), std::string::npos) << *text;
        const auto opened = readDesignText(*text);
        ASSERT_TRUE(opened) << opened.problem().message;
        EXPECT_EQ(opened->caption, caption);
        EXPECT_EQ(*opened, captioned);
        EXPECT_EQ(writeDesignText(*opened).value(), *text);
    }
    Design broken = plain;
    // A line break would split the caption, and "řádky" would be read as a line of its own, so the
    // writer has to refuse it.
    broken.caption = "dva\nřádky";
    EXPECT_FALSE(writeDesignText(broken));
    // Spaces around the caption are dropped. It stands after the losses here, not in the writer's
    // place, so reading does not depend on its position.
    EXPECT_EQ(readDesignText(withItem("ztráty", "50\npopisek:   Kotelna  "))->caption, "Kotelna");
}

TEST(DesignFileBlocks, ReadAsAPersonTypesThem)
{
    // Hyphens and plain hours, in a version-1 file.
    const auto typed = readDesignText(withItem("konec ohřevu", "24,0\nohřev v blocích:  13-15 ;0 - 6.5"));
    ASSERT_TRUE(typed) << typed.problem().message;
    // The blocks keep the order in which they were typed, 13 to 15 before 0 to 6,5, and 6.5 h
    // becomes 13 half hours.
    EXPECT_EQ(typed->heatingBlocks, (std::vector<HeatingBlock>{{26, 30}, {0, 13}}));
    EXPECT_EQ(typed->heatStart, "00,00");

    // One block within the period is the one window, written as version 1.
    const auto window = readDesignText(withItem("konec ohřevu", "24,0\nohřev v blocích: 6-22"));
    ASSERT_TRUE(window) << window.problem().message;
    EXPECT_TRUE(window->heatingBlocks.empty());
    // The same window written with the two ordinary items: withItem sets the start to 06,0 and
    // replaced sets the end to 22,0. The block form must give an equal design and the same saved
    // text, so one window never has two spellings on disk.
    const auto cut = readDesignText(replaced(withItem("začátek ohřevu", "06,0"), "konec ohřevu: 24,0", "konec ohřevu: 22,0"));
    EXPECT_EQ(*window, *cut);
    EXPECT_EQ(writeDesignText(*window).value(), writeDesignText(*cut).value());
    EXPECT_TRUE(writeDesignText(*window)->starts_with("termiva-navrh 1\n"));
}

TEST(DesignFileText, ReadsWhatAPersonWrites)
{
    // CRLF, comments after values, a point for the comma, keys in another
    // order, blank lines.
    const auto design = readDesignText("termiva-navrh 1\r\n"
                                       "# rodinný dům\r\n"
                                       "ztráty: 60   # víc kvůli cirkulaci\r\n"
                                       "konec periody: 24\r\n"
                                       "krok: 0,25\r\n"
                                       "studená voda: 8\r\n"
                                       "výstupní voda: 55\r\n"
                                       "začátek ohřevu: 6\r\n"
                                       "konec ohřevu: 22.5\r\n"
                                       "\r\n"
                                       "rozpis:\r\n"
                                       "0; 6 ;0\r\n"
                                       "6;7.5;120  # sprchy\r\n"
                                       "7,5;24;0\r\n");
    ASSERT_TRUE(design) << design.problem().message;
    // Period and heating ends are brought to one decimal, "24" to "24,0" and "22.5" to "22,5". Row
    // times keep the typed digits, with only the point turned into a comma, which is why the rows
    // below expect "24" and "7,5".
    EXPECT_EQ(design->schedule.periodEnd, "24,0");
    EXPECT_EQ(design->krok, Fixed4::fromRaw(2500));
    EXPECT_EQ(design->losses, 60);
    EXPECT_EQ(design->heatEnd, "22,5");
    const std::vector<ScheduleInterval> rows{{"0", "6", "0"}, {"6", "7,5", "120"}, {"7,5", "24", "0"}};
    EXPECT_EQ(design->schedule.intervals, rows);
    // The last typed row already reaches the period's end, so nothing is appended, and a typed row
    // of no draw there does not count as the appended one.
    EXPECT_FALSE(design->pridanKonec);
    EXPECT_EQ(designTotalVolume(*design), 120);
}

// A file typed by hand may leave out the rows of no draw. They are filled in
// as the schedule window and the schedule file fill them: before a late first
// draw, in every pause, and up to the period's end as the appended interval.
TEST(DesignFileText, RowsOfNoDrawAreFilledIn)
{
    struct Case {
        const char* name;
        std::string rows;
        std::string periodEnd;
        std::vector<ScheduleInterval> read;
    };
    // A filled-in row borrows the text of its neighbours: between 0;1 and 12;12,5 comes "1" to
    // "12". A row before the first draw starts at "00,00", and the closing one ends with the
    // period's own text. In the 8-hour period the rows of the 24-hour preset day are read
    // unchanged and nothing is appended.
    const std::vector<Case> cases{
        {"Gaps", "0;1;47\n12;12,5;724\n13,5;14,5;185\n18;19;638\n", "24,0",
         {{"0", "1", "47"},
          {"1", "12", "0"},
          {"12", "12,5", "724"},
          {"12,5", "13,5", "0"},
          {"13,5", "14,5", "185"},
          {"14,5", "18", "0"},
          {"18", "19", "638"},
          {"19", "24,0", "0"}}},
        {"LateFirstDraw", "5;17;1000\n17;24;500\n", "24,0", {{"00,00", "5", "0"}, {"5", "17", "1000"}, {"17", "24", "500"}}},
        {"PresetDayInALongerPeriod", "0;5;0\n5;17;1000\n17;20;8000\n20;24;500\n", "48,0",
         {{"0", "5", "0"}, {"5", "17", "1000"}, {"17", "20", "8000"}, {"20", "24", "500"}, {"24", "48,0", "0"}}},
        {"PresetDayInAShorterPeriod", "0;5;0\n5;17;1000\n17;20;8000\n20;24;500\n", "08,0",
         {{"0", "5", "0"}, {"5", "17", "1000"}, {"17", "20", "8000"}, {"20", "24", "500"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = head + c.rows;
        // The first "24,0" is the period's end, and once it is replaced the last one is the
        // heating end. This holds because the rows above write "24" without a decimal. Both must
        // change, since heating may not end beyond the period.
        text.replace(text.find("24,0"), 4, c.periodEnd);
        text.replace(text.rfind("24,0"), 4, c.periodEnd);  // the heating end
        const auto design = readDesignText(text);
        ASSERT_TRUE(design) << design.problem().message;
        EXPECT_EQ(design->schedule.intervals, c.read);
        // Compared as text: an appended row ends in the period's exact spelling "24,0", while a
        // typed last row ends in "24", so the spelling tells the two apart in these cases.
        EXPECT_EQ(design->pridanKonec, c.read.back().volume == "0" && c.read.back().end == c.periodEnd);
        // Saved again, it is the design the windows would hold.
        const auto again = writeDesignText(*design);
        ASSERT_TRUE(again) << again.problem().message;
        EXPECT_EQ(readDesignText(*again)->schedule.intervals, c.read);
    }

    // The inserted rows count among the sixteen.
    std::string pauses = head;
    for (int hour = 0; hour < 18; hour += 2)
        pauses += std::to_string(hour) + ";" + std::to_string(hour + 1) + ";10\n";
    EXPECT_EQ(readDesignText(pauses).problem().message,
              "řádek 18: rozpis by měl víc než 16 intervalů (i s vloženými řádky bez odběru)");
}

TEST(DesignFileText, WritingRefusesRowsThatWouldOpenOtherwise)
{
    // Rows that leave a gap or stop short of the period's end would open
    // with rows of no draw filled in: the writer names the row instead.
    const struct {
        // The first case leaves 5 to 6 h open, the second ends at 5 h of 24. The messages count
        // schedule rows, not file lines, because no file exists yet.
        std::vector<ScheduleInterval> rows;
        const char* message;
    } cases[] = {
        {{{"00,00", "05,00", "10"}, {"06,00", "24,0", "10"}},
         "2. řádek rozpisu začíná v 06,00, ale předchozí řádek končí v 05,00: řádky musí navazovat."},
        {{{"00,00", "05,00", "10"}}, "1. řádek rozpisu, poslední, končí v 05,00 před koncem periody 24,0 h."},
    };
    for (const auto& c : cases) {
        const auto text = writeDesignText(handDesign(c.rows, false));
        ASSERT_FALSE(text);
        EXPECT_EQ(text.problem().message, c.message);
    }
}

// Old Mac line ends (CR alone) are line ends, and the lines keep their numbers.
TEST(DesignFileText, ReadsOldMacLineEnds)
{
    const std::string text = "termiva-navrh 1\rkonec periody: 24\rkrok: 0,5\rstudená voda: 10\rvýstupní voda: 55\r"
                             "ztráty: 50\rzačátek ohřevu: 6\rkonec ohřevu: 22\rrozpis:\r0;6;0\r6;7,5;120\r";
    const auto design = readDesignText(text);
    ASSERT_TRUE(design) << design.problem().message;
    // The two rows read, and the rest of the period appended after them.
    EXPECT_EQ(design->schedule.intervals.size(), 3u);
    EXPECT_EQ(readDesignText(text + "7;8;30\r").problem().message,
              "řádek 12: začátek 7 je dřív než konec předchozího řádku 7,5");
}

class DesignFileOnDisk : public testing::Test {
protected:
    // Each test works in a folder named after it, so tests of this fixture do not see each other's
    // files. create_directories also accepts a folder left behind by an interrupted run.
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("termiva-design-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    // Runs after a failed assertion as well, and removes the pipe and the huge file along with the
    // folder.
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

TEST_F(DesignFileOnDisk, MissingFileIsNamed)
{
    const std::string path = (m_dir / "není.tuv").string();
    EXPECT_EQ(readDesignFile(path).problem().message, path + ": soubor neexistuje");
}

TEST_F(DesignFileOnDisk, FolderIsNotReadAsAFile)
{
    EXPECT_EQ(readDesignFile(m_dir.string()).problem().message, m_dir.string() + ": je to složka, ne soubor");
}

// A named pipe nobody writes into would hold the reader in open() for
// ever: it is refused at once, as every file that is not a regular one.
TEST_F(DesignFileOnDisk, PipeIsRefusedWithoutWaiting)
{
    const auto path = m_dir / "roura.tuv";
    // Asserted, because without the pipe the read would fail for a different reason, a missing
    // file.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(readDesignFile(path.string()).problem().message,
              path.string() + ": není obyčejný soubor, je to pojmenovaná roura; návrh se čte ze souboru nebo ze "
                              "standardního vstupu („-“)");
}

// Gigabytes that take no room: reading stops at the limit, whatever follows.
TEST_F(DesignFileOnDisk, GigabytesStopAtTheLimit)
{
    const auto path = m_dir / "obrovsky.tuv";
    // The stream is a temporary and is closed at the end of this statement, so the file exists
    // with its first line written before resize_file, which needs an existing file.
    std::ofstream(path) << "termiva-navrh 1\n";
    // The shift is done in std::uintmax_t because 3 << 30 does not fit a 32-bit int. The added
    // part reads as zero bytes, which are not valid in a design, yet the size message is the one
    // expected.
    std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
    EXPECT_EQ(readDesignFile(path.string()).problem().message,
              path.string() + ": soubor je větší než 64 KiB, návrh zásobníku to není");
}

// Told by the field, as the designer knows it, not by a line of the file
// that was never written.
TEST(DesignFileText, WritingRefusesWhatCouldNotBeOpened)
{
    Design design = presetDesign(1);
    // One field of an otherwise valid design is put out of range, so the refusal can only concern
    // the cold water.
    design.cold = 70;
    const auto text = writeDesignText(design);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.problem().message, "Teplota studené vody 70 °C leží mimo rozsah 5 až 60 °C.");
    // Besides the message, the problem carries the field concerned, so a caller can point to it
    // without parsing the text.
    EXPECT_EQ(text.problem().fields, (std::vector<DesignField>{{DesignField::Kind::Cold, 0}}));
}

}  // namespace
}  // namespace termiva
