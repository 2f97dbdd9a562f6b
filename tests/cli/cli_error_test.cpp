// termiva-calc's faults: one Czech line on stderr, nothing on stdout, and the
// exit status that tells a refused parameter check (1) from bad input (2).

#include "calc_process.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace termiva::cli::test {
namespace {

// Feeds the calculator one faulty input at a time and compares status, stderr and stdout with what
// the case records. Each ErrorCase goes as a parameter to the single CliErrors test, which hands
// its arguments and schedule text to runCalcWithSchedule. Three suites share that test: one for
// faulty schedule rows, one for option values and combinations, and one for parameters that can be
// read but do not fit together. A new fault therefore needs only a new entry. Bytes that a plain C
// string cannot carry have a separate test at the end.
struct ErrorCase {
    // Turned into the test's name by the lambda that closes each suite: letters and digits only,
    // and no name twice in one suite.
    const char* name;
    // Options besides the schedule. MissingFile and Directory name their own --schedule here and
    // leave the text null.
    std::vector<std::string> args;
    // Null and empty differ: with "" the file is still written and read, and EmptyFile expects the
    // complaint that it holds no interval. Only a pointer is kept, so a text built at run time
    // must live as long as the tests do.
    const char* scheduleText;  // written to rozpis.txt and passed with --schedule, or null
    // 2 where a file or an option cannot be accepted, 1 where the values are valid one by one but
    // the check of them together refuses.
    int status;
    // Compared for equality, so wording, Czech quotation marks and the way the user's value is
    // echoed are all fixed here.
    std::string line;  // the whole stderr line, without its newline
};

// Lets GoogleTest name the failing case in its output instead of printing the raw bytes of the
// struct.
void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

// Needs no set-up of its own; it only ties the parameter type to the test, and the suites below
// refer to it by name.
class CliErrors : public testing::TestWithParam<ErrorCase> {};

// The body runs once for each entry of the three suites and knows nothing of the kind of fault, so
// what is particular to a case belongs in its entry.
TEST_P(CliErrors, OneLineNoOutput)
{
    const ErrorCase& c = GetParam();
    // Writes the text to rozpis.txt and adds --schedule when there is one, which is why the
    // messages of those cases begin with that file name.
    const CalcRun run = runCalcWithSchedule(c.args, c.scheduleText);
    EXPECT_EQ(run.status, c.status);
    // The newline is added here, so the entries leave it out. Equality also rules out a second
    // message after the first.
    EXPECT_EQ(run.err, c.line + "\n");
    // A fault must be found before any of the report is printed, or a script reading stdout would
    // take part of a result for a whole one.
    EXPECT_EQ(run.out, "");
}

// Seventeen rows where the window has sixteen.
const std::string seventeenRows = [] {
    std::string text;
    for (int hour = 0; hour < 17; ++hour)
        text += std::to_string(hour) + ";" + std::to_string(hour + 1) + ";10\n";
    return text;
}();

// Nine short draws, each after a pause: the ninth line makes rows 17 and 18.
const std::string pausesFillTheWindow = [] {
    // The lines run from 1;1,5;10 to 9;9,5;10. The pause from 0 to 1 counts too, so each line
    // accounts for two rows: eight lines fill the 16 exactly and the ninth is refused, with a
    // message that mentions the inserted rows.
    std::string text;
    for (int hour = 1; hour <= 9; ++hour)
        text += std::to_string(hour) + ";" + std::to_string(hour) + ",5;10\n";
    return text;
}();

// Fields whose bytes would act on the terminal, or flood it.
const std::string megabyteField = "5;6;" + std::string(1'000'000, '9') + "x\n";

INSTANTIATE_TEST_SUITE_P(
    ScheduleFile, CliErrors,
    testing::Values(
        ErrorCase{"VolumeTooLarge", {}, "5;6;100\n6;7;1000001\n", 2, "rozpis.txt:2: objem 1000001 l je víc než 1000000 l"},
        ErrorCase{"VolumeNegative", {}, "5;6;-5\n", 2, "rozpis.txt:1: objem: -5 l je záporný"},
        ErrorCase{"VolumeNotWhole", {}, "5;6;2,5\n", 2, "rozpis.txt:1: objem „2,5“: objemy jsou celé litry, bez desetinné čárky i bez oddělovače tisíců"},
        ErrorCase{"VolumeWithThousandsPoint", {}, "5;6;120\n7;8;1.000\n", 2, "rozpis.txt:2: objem „1.000“: objemy jsou celé litry, bez desetinné čárky i bez oddělovače tisíců"},
        ErrorCase{"VolumeNotANumber", {}, "5;6;hodně\n", 2, "rozpis.txt:1: objem: „hodně“ není číslo"},
        ErrorCase{"TotalTooLarge", {}, "# dvě velké vany\n0;5;900000\n5;6;100000\n6;7;1\n", 2,
                  "rozpis.txt:4: součet objemů je víc než 1000000 l"},
        ErrorCase{"TooManyRows", {}, seventeenRows.c_str(), 2,
                  "rozpis.txt:17: rozpis má víc než 16 intervalů"},
        ErrorCase{"InsertedRowsCountToo", {}, pausesFillTheWindow.c_str(), 2,
                  "rozpis.txt:9: rozpis by měl víc než 16 intervalů (i s vloženými řádky bez odběru)"},
        ErrorCase{"Overlapping", {}, "5;8;100\n7;9;100\n", 2,
                  "rozpis.txt:2: začátek 7 je dřív než konec předchozího řádku 8"},
        ErrorCase{"Unordered", {}, "10;12;100\n\n5;6;100\n", 2,
                  "rozpis.txt:3: začátek 5 je dřív než konec předchozího řádku 12"},
        ErrorCase{"EndBeforeStart", {}, "8;5,5;100\n", 2, "rozpis.txt:1: konec 5,5 je dřív než začátek 8"},
        ErrorCase{"NegativeTime", {}, "-1;5;100\n", 2, "rozpis.txt:1: začátek: -1 je záporný čas"},
        ErrorCase{"NegativeTimeRoundingToZero", {}, "-0,001;5;100\n", 2,
                  "rozpis.txt:1: začátek: -0,001 je záporný čas"},
        ErrorCase{"BeyondThePeriodEnd", {}, "20;24,5;100\n", 2, "rozpis.txt:1: konec 24,5 leží za koncem periody 24,0 h"},
        // Rounded to hundredths it would need eleven whole digits.
        ErrorCase{"HugeTime", {}, "0;9999999999,999;1\n", 2,
                  "rozpis.txt:1: konec 9999999999,999 leží za koncem periody 24,0 h"},
        ErrorCase{"BeyondAShorterPeriod", {"--period-end", "8"}, "9;10;100\n", 2,
                  "rozpis.txt:1: začátek 9 leží za koncem periody 08,0 h"},
        ErrorCase{"TimeNotANumber", {}, "5;půl sedmé;100\n", 2, "rozpis.txt:1: konec „půl sedmé“ není čas v hodinách"},
        ErrorCase{"EmptyField", {}, ";6;100\n", 2, "rozpis.txt:1: začátek „“ není čas v hodinách"},
        ErrorCase{"TerminalEscapes", {}, "5;\x1b[2J\x1b[31m;100\n", 2,
                  "rozpis.txt:1: konec „\\x1b[2J\\x1b[31m“ není čas v hodinách"},
        ErrorCase{"MegabyteField", {}, megabyteField.c_str(), 2,
                  "rozpis.txt:1: objem: „" + std::string(40, '9') + "…“ není číslo"},
        ErrorCase{"TwoFields", {}, "5;6\n", 2, "rozpis.txt:1: čekám „začátek;konec;litry“, údajů je 2"},
        ErrorCase{"FourFields", {}, "5;6;100;\n", 2,
                  "rozpis.txt:1: čekám „začátek;konec;litry“, údajů je 4"},
        ErrorCase{"CommasForSemicolons", {}, "5,6,100\n", 2,
                  "rozpis.txt:1: čekám „začátek;konec;litry“, údajů je 1"},
        ErrorCase{"OnlyComments", {}, "# nic\n\n   # ani tady\n", 2, "rozpis.txt: rozpis neobsahuje žádný interval"},
        ErrorCase{"EmptyFile", {}, "", 2, "rozpis.txt: rozpis neobsahuje žádný interval"},
        ErrorCase{"MissingFile", {"--schedule", "chybi.txt"}, nullptr, 2, "chybi.txt: soubor neexistuje"},
        ErrorCase{"Directory", {"--schedule", "/"}, nullptr, 2, "/: je to složka, ne soubor"},
        ErrorCase{"PresetWithSchedule", {"--preset", "2"}, "5;6;100\n", 2,
                  "termiva-calc: volby --preset a --schedule nelze použít zároveň"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// Many values sit just outside a limit, such as 4 and 61 for a range of 5 to 60, so a limit moved
// by one shows up. The largest day is tested through its product: 12196 persons at 82 l give
// 1000072 l, where 12195 would give 999990 and pass. Likewise 12501 doses of 80 l give 1000080 l.
// The shares 0, 35, 50 and 16 add up to 101 %. PersonsOverAShorterPeriod fails at row 2 because
// the day from the persons has its second interval end at 17, past the period end of 12.
INSTANTIATE_TEST_SUITE_P(
    Options, CliErrors,
    testing::Values(
        ErrorCase{"PresetZero", {"--preset", "0"}, nullptr, 2, "termiva-calc: --preset: 0 je mimo rozsah 1 až 8"},
        ErrorCase{"PresetNine", {"--preset", "9"}, nullptr, 2, "termiva-calc: --preset: 9 je mimo rozsah 1 až 8"},
        ErrorCase{"PresetFraction", {"--preset=1,5"}, nullptr, 2, "termiva-calc: --preset: 1,5 není celé číslo"},
        ErrorCase{"ColdTooLow", {"--cold", "4"}, nullptr, 2, "termiva-calc: --cold: 4 je mimo rozsah 5 až 60 °C"},
        ErrorCase{"ColdTooHigh", {"--cold", "61"}, nullptr, 2, "termiva-calc: --cold: 61 je mimo rozsah 5 až 60 °C"},
        ErrorCase{"ColdNotWhole", {"--cold", "10.5"}, nullptr, 2, "termiva-calc: --cold: 10.5 není celé číslo"},
        ErrorCase{"OutletTooLow", {"--outlet", "39"}, nullptr, 2,
                  "termiva-calc: --outlet: 39 je mimo rozsah 40 až 160 °C"},
        ErrorCase{"OutletTooHigh", {"--outlet", "161"}, nullptr, 2,
                  "termiva-calc: --outlet: 161 je mimo rozsah 40 až 160 °C"},
        ErrorCase{"LossesNegative", {"--losses", "-1"}, nullptr, 2,
                  "termiva-calc: --losses: -1 je mimo rozsah 0 až 2500 %"},
        ErrorCase{"LossesTooHigh", {"--losses", "2501"}, nullptr, 2,
                  "termiva-calc: --losses: 2501 je mimo rozsah 0 až 2500 %"},
        ErrorCase{"NotANumber", {"--cold", "deset"}, nullptr, 2, "termiva-calc: --cold: „deset“ není číslo"},
        ErrorCase{"PeriodEndZero", {"--period-end", "0"}, nullptr, 2,
                  "termiva-calc: --period-end: 0 je mimo rozsah 0,5 až 48 h"},
        ErrorCase{"PeriodEndTooLate", {"--period-end", "48,5"}, nullptr, 2,
                  "termiva-calc: --period-end: 48,5 je mimo rozsah 0,5 až 48 h"},
        ErrorCase{"PeriodEndOffHalfHour", {"--period-end", "7,25"}, nullptr, 2,
                  "termiva-calc: --period-end: 7,25 není celá ani půl hodina"},
        ErrorCase{"HeatStartOffHalfHour", {"--heat-start", "6.3"}, nullptr, 2,
                  "termiva-calc: --heat-start: 6.3 není celá ani půl hodina"},
        ErrorCase{"HeatStartNegative", {"--heat-start", "-0,5"}, nullptr, 2,
                  "termiva-calc: --heat-start: -0,5 leží mimo periodu 00,00 až 24,0"},
        ErrorCase{"HeatEndBeyondPeriod", {"--heat-end", "24,5"}, nullptr, 2,
                  "termiva-calc: --heat-end: 24,5 leží mimo periodu 00,00 až 24,0"},
        // The period end given later still bounds the heating.
        ErrorCase{"HeatEndBeyondLaterPeriod", {"--heat-end", "10", "--period-end", "8"}, nullptr, 2,
                  "termiva-calc: --heat-end: 10 leží mimo periodu 00,00 až 08,0"},
        ErrorCase{"UnknownOption", {"--hot", "60"}, nullptr, 2,
                  "termiva-calc: neznámá volba „--hot“ (nápovědu vypíše --help)"},
        ErrorCase{"StrayArgument", {"rozpis.txt"}, nullptr, 2,
                  "termiva-calc: nečekaný argument „rozpis.txt“ (nápovědu vypíše --help)"},
        ErrorCase{"MissingValue", {"--cold"}, nullptr, 2, "termiva-calc: --cold: chybí hodnota"},
        ErrorCase{"EmptyScheduleName", {"--schedule="}, nullptr, 2, "termiva-calc: --schedule: chybí název souboru"},
        ErrorCase{"ValueForJson", {"--json=ano"}, nullptr, 2, "termiva-calc: --json: volba nemá hodnotu"},
        ErrorCase{"RepeatedOption", {"--cold", "10", "--cold=12"}, nullptr, 2,
                  "termiva-calc: --cold: volba je zadána víckrát"},
        ErrorCase{"HeatingWithHeatStart", {"--heating", "22-6", "--heat-start", "6"}, nullptr, 2,
                  "termiva-calc: volby --heating a --heat-start nelze použít zároveň"},
        ErrorCase{"HeatEndWithHeating", {"--heat-end", "22", "--heating", "0-6"}, nullptr, 2,
                  "termiva-calc: volby --heating a --heat-end nelze použít zároveň"},
        ErrorCase{"HeatingWithVariants", {"--variants", "--heating", "22-6"}, nullptr, 2,
                  "termiva-calc: volby --variants a --heating nelze použít zároveň"},
        ErrorCase{"HeatingNotABlock", {"--heating", "22"}, nullptr, 2,
                  "termiva-calc: --heating: Blok ohřevu „22“ nemá tvar začátek-konec, například 22-6."},
        ErrorCase{"PersonsZero", {"--persons", "0"}, nullptr, 2,
                  "termiva-calc: --persons: 0 je mimo rozsah 1 až 1000000"},
        ErrorCase{"PersonsNotWhole", {"--persons", "2,5"}, nullptr, 2, "termiva-calc: --persons: 2,5 není celé číslo"},
        ErrorCase{"LitresPerPersonTooMany", {"--persons", "4", "--litres-per-person", "1001"}, nullptr, 2,
                  "termiva-calc: --litres-per-person: 1001 je mimo rozsah 1 až 1000 l"},
        ErrorCase{"FlatsTooMany", {"--persons", "4", "--flats", "5001"}, nullptr, 2,
                  "termiva-calc: --flats: 5001 je mimo rozsah 0 až 5000"},
        ErrorCase{"FlatsWithoutPersons", {"--flats", "3"}, nullptr, 2,
                  "termiva-calc: --flats: chybí počet osob, volba --persons"},
        ErrorCase{"PersonsWithPreset", {"--persons", "4", "--preset", "2"}, nullptr, 2,
                  "termiva-calc: volby --persons a --preset nelze použít zároveň"},
        ErrorCase{"PersonsWithSchedule", {"--persons", "4"}, "5;6;100\n", 2,
                  "termiva-calc: volby --persons a --schedule nelze použít zároveň"},
        ErrorCase{"PersonsAboveTheLargestDay", {"--persons", "12196"}, nullptr, 2,
                  "termiva-calc: Denní potřeba vody 1000072 l je víc než 1000000 l, s kolika program počítá."},
        ErrorCase{"PersonsOverAShorterPeriod", {"--persons", "4", "--period-end", "12"}, nullptr, 2,
                  "termiva-calc: 2. řádek rozpisu končí v 17,00, za koncem periody 12,0 h. Posuňte konec periody, "
                  "nebo řádky zkraťte."},
        ErrorCase{"DoseUnknown", {"--dose", "koupel=3"}, nullptr, 2,
                  "termiva-calc: --dose: „koupel=3“ nemá tvar činnost=počet, činnosti jsou ruce, umyvadlo, sprcha, "
                  "vana, vana1600, vydej, vareni a uklid"},
        ErrorCase{"DoseNegative", {"--dose", "sprcha=-1"}, nullptr, 2,
                  "termiva-calc: --dose: -1 je mimo rozsah 0 až 1000000"},
        ErrorCase{"DoseWithPersons", {"--dose", "sprcha=1", "--persons", "4"}, nullptr, 2,
                  "termiva-calc: volby --persons a --dose nelze použít zároveň"},
        ErrorCase{"DosesAboveTheLargestDay", {"--dose", "vana1600=12501"}, nullptr, 2,
                  "termiva-calc: Denní potřeba vody 1000080 l je víc než 1000000 l, s kolika program počítá."},
        ErrorCase{"ProfileAlone", {"--profile", "0/35/50/15"}, nullptr, 2,
                  "termiva-calc: --profile: profil patří k --persons nebo --dose"},
        ErrorCase{"ProfileOfThree", {"--persons", "4", "--profile", "50/35/15"}, nullptr, 2,
                  "termiva-calc: --profile: „50/35/15“ nemá tvar A/B/C/D, například 0/35/50/15"},
        ErrorCase{"ProfileNotHundred", {"--persons", "4", "--profile", "0/35/50/16"}, nullptr, 2,
                  "termiva-calc: Podíly intervalů dávají dohromady 101 %, mají dát 100 %."},
        ErrorCase{"HeatingOffHalfHour", {"--heating", "6,25-8"}, nullptr, 2,
                  "termiva-calc: --heating: Blok ohřevu „6,25-8“: začátek i konec se zadávají v hodinách na celé nebo "
                  "půl hodiny."}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// The heater window's own check: its messages, and status 1.
INSTANTIATE_TEST_SUITE_P(
    ParameterCheck, CliErrors,
    testing::Values(ErrorCase{"HeatingBackwards", {"--heat-start", "10", "--heat-end", "6"}, nullptr, 1,
                              "termiva-calc: Začátek ohřevu by měl být dřív, než konec ohřevu"},
                    ErrorCase{"HeatingOfNoLength", {"--heat-start", "24"}, nullptr, 1,
                              "termiva-calc: Začátek ohřevu by měl být dřív, než konec ohřevu"},
                    ErrorCase{"ColdAsWarmAsOutlet", {"--cold", "55"}, nullptr, 1,
                              "termiva-calc: Je zvykem, že studená je chladnější než teplá"},
                    ErrorCase{"ColdWarmerThanOutlet", {"--cold", "60", "--outlet", "40"}, nullptr, 1,
                              "termiva-calc: Je zvykem, že studená je chladnější než teplá"},
                    ErrorCase{"FiveHeatingBlocks",
                              {"--heating", "0-1", "--heating", "2-3", "--heating", "4-5", "--heating", "6-7",
                               "--heating", "8-9"},
                              nullptr, 1, "termiva-calc: Ohřev lze rozdělit nejvýš do 4 bloků."},
                    ErrorCase{"HeatingBlocksOverlap", {"--heating", "22-6", "--heating", "5-7"}, nullptr, 1,
                              "termiva-calc: Bloky ohřevu 22,0–06,0 a 05,0–07,0 se překrývají."},
                    // One block is checked as a block, not as the window it would become.
                    ErrorCase{"HeatingBlockBeyondPeriod", {"--heating", "6-22", "--period-end", "20"}, nullptr, 1,
                              "termiva-calc: Blok ohřevu 06,0–22,0 leží mimo periodu odběru 00,00–20,0."},
                    ErrorCase{"HeatingAcrossMidnightInALongerPeriod", {"--period-end", "30", "--heating", "22-6"},
                              nullptr, 1,
                              "termiva-calc: Blok ohřevu 22,0–06,0: začátek ohřevu by měl být dřív, než konec "
                              "ohřevu. Přes půlnoc lze ohřívat jen při periodě 24 hodin."}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// NUL bytes and bytes that are not UTF-8 reach the line escaped, like the
// control characters above; an option's value too.
TEST(CliErrorsShown, NulAndBadUtf8)
{
    // Kept apart from the ErrorCase table, whose schedule text is a plain C string and would end
    // at the NUL byte.
    const TempDir dir;
    // The length 9 is given by hand because the literal holds a NUL; without it the string would
    // stop after 5;6;1 and the case would test a valid row. Count again when changing the bytes.
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte character whose second byte does not
    // follow.
    writeFile(dir.path() / "rozpis.txt", std::string("5;6;1\0\xff\xc3\n", 9));
    const CalcRun run = runCalc({"--schedule", "rozpis.txt"}, dir.path());
    EXPECT_EQ(run.status, 2);
    // The doubled backslashes stand for the visible text \x00, four characters, not for the byte.
    // The digit 1 before it stays as typed, so only the bytes that need it are escaped.
    EXPECT_EQ(run.err, "rozpis.txt:1: objem: „1\\x00\\xff\\xc3“ není číslo\n");

    // An escape sequence that would set a terminal's title, ended by the bell character, and then
    // 0x9b, a continuation byte with nothing before it. No NUL is tried here, since a program
    // argument ends at one.
    const CalcRun option = runCalc({"--cold", "\x1b]0;titulek\x07\x9b"});
    // The printable part, ]0;titulek, passes through unchanged. With the escape byte shown as
    // text, the terminal has no sequence left to act on.
    EXPECT_EQ(option.err, "termiva-calc: --cold: „\\x1b]0;titulek\\x07\\x9b“ není číslo\n");
}

}  // namespace
}  // namespace termiva::cli::test
