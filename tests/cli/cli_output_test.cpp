// termiva-calc's output for runs that succeed: golden files for the whole
// text, and the values the sizing is known to give.

#include "calc_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace termiva::cli::test {
namespace {

const std::filesystem::path testDir = TERMIVA_CLI_TEST_DIR;

struct GoldenCase {
    const char* golden;  // file under golden/, also the test's name
    std::vector<std::string> args;
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.golden;
}

class CliGolden : public testing::TestWithParam<GoldenCase> {};

// With TERMIVA_UPDATE_GOLDEN set the run rewrites the file instead; review
// the difference before committing it.
TEST_P(CliGolden, OutputMatchesByteForByte)
{
    const GoldenCase& c = GetParam();
    const CalcRun run = runCalc(c.args, testDir / "data");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::filesystem::path golden = testDir / "golden" / c.golden;
    if (std::getenv("TERMIVA_UPDATE_GOLDEN")) {
        writeFile(golden, run.out);
        GTEST_SKIP() << "rewrote " << golden;
    }
    EXPECT_EQ(run.out, readFile(golden));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CliGolden,
    testing::Values(GoldenCase{"default.txt", {}},
                    GoldenCase{"preset2.txt", {"--preset", "2"}},
                    GoldenCase{"default.json", {"--json"}},
                    // A first draw after midnight, a pause, an interval
                    // appended up to the period end, and a heating window
                    // that cuts the first and the last drawn interval.
                    GoldenCase{"rodina.txt",
                               {"--schedule", "rozpis_rodina.txt", "--heat-start", "5", "--heat-end", "20", "--cold",
                                "12"}}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
        std::string name = info.param.golden;
        name[name.find('.')] = '_';
        return name;
    });

using Rows = std::vector<std::vector<std::string>>;

struct KnownCase {
    const char* name;
    std::vector<std::string> args;
    const char* scheduleText;            // a schedule file to run, or null
    std::vector<std::string> fragments;  // each must appear in the output
    Rows rows;                           // the whole result table, unless empty
    std::string warning = "";            // all of stderr
};

void PrintTo(const KnownCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliKnownValues : public testing::TestWithParam<KnownCase> {};

TEST_P(CliKnownValues, ReportShowsThem)
{
    const KnownCase& c = GetParam();
    const CalcRun run = runCalcWithSchedule(c.args, c.scheduleText);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, c.warning);
    for (const std::string& fragment : c.fragments)
        EXPECT_NE(run.out.find(fragment), std::string::npos) << "missing: " << fragment << "\n" << run.out;
    if (!c.rows.empty()) {
        EXPECT_EQ(tableRows(run.out), c.rows);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CliKnownValues,
    testing::Values(
        KnownCase{"Defaults",
                  {},
                  nullptr,
                  {"\nTeplo celkem: 745,77 kWh\nE = 356,5kWh\nObjem: 6812,5  l\nVýkon: 31,1 kW\n"},
                  {{"0", "5", "0"}, {"5", "17", "1000"}, {"17", "20", "8000"}, {"20", "24", "500"}}},
        KnownCase{"HeatingSixToTwentyTwo",
                  {"--heat-start", "6", "--heat-end", "22"},
                  nullptr,
                  {"Ohřev: 06,0 až 22,0 h\n", "E = 350,8kWh\n", "Objem: 6703,1  l\n", "Výkon: 46,6 kW\n"},
                  {{"0", "5", "0"},
                   {"5", "6", "83,3"},
                   {"6", "17", "916,7"},
                   {"17", "20", "8000"},
                   {"20", "22", "250,0"},
                   {"22", "24", "250,0"}}},
        // One interval holding the whole heating window splits in three; the
        // last part takes what the first two leave.
        KnownCase{"HeatingInsideOneInterval",
                  {"--heat-start", "6", "--heat-end", "16"},
                  nullptr,
                  {},
                  {{"0", "5", "0"},
                   {"5", "6", "83,3"},
                   {"6", "16", "833,3"},
                   {"16", "17", "83,4"},
                   {"17", "20", "8000"},
                   {"20", "24", "500"}}},
        KnownCase{"NoHeatAtAll",
                  {},
                  "0;24;0\n",
                  {"Celková potřeba vody: 0 l\n", "E = 0,0kWh\n",
                   "Rozpis nepotřebuje žádné teplo, zásobník ani ohřev tedy nejsou třeba.\n"},
                  {{"00,00", "24,00", "0"}}},
        // A preset keeps the period end: its rows run on past it, and the
        // user is told so.
        KnownCase{"PresetWithShorterPeriod",
                  {"--preset", "3", "--period-end", "8"},
                  nullptr,
                  {"Rozpis odběru: předvolba 3\n", "Perioda odběru: 00,00 až 08,0 h\n", "Ohřev: 00,00 až 08,0 h\n",
                   "Celková potřeba vody: 1600 l\n"},
                  {},
                  "termiva-calc: upozornění: řádky předvolby 3 běží do 24 h, perioda však končí v 08,0 h, "
                  "ztráty a E se proto berou za periodu do 08,0 h\n"},
        KnownCase{"PresetWithLongerPeriod",
                  {"--preset", "1", "--period-end", "30"},
                  nullptr,
                  {"Perioda odběru: 00,00 až 30,0 h\n"},
                  {{"0", "5", "0"}, {"5", "17", "1000"}, {"17", "20", "8000"}, {"20", "24", "500"}, {"24", "30,0", "0"}},
                  "termiva-calc: upozornění: řádky předvolby 1 běží do 24 h, perioda však končí v 30,0 h, "
                  "ztráty a E se proto berou za periodu do 30,0 h\n"},
        // The day is followed by no draw up to the period's end while the
        // losses go on: every litre drawn before the heating starts, so E
        // holds the water and the losses of 0–30 h and of 40–48 h.
        KnownCase{"PresetDrawnBeforeALateHeating",
                  {"--preset", "1", "--period-end", "48", "--heat-start", "30", "--heat-end", "40"},
                  nullptr,
                  {"Teplo celkem: 745,77 kWh\nE = 694,0kWh\nObjem: 13260,4  l\nVýkon: 74,6 kW\n"},
                  {{"0", "5", "0"},
                   {"5", "17", "1000"},
                   {"17", "20", "8000"},
                   {"20", "24", "500"},
                   {"24", "30", "0,0"},
                   {"30", "40", "0,0"},
                   {"40", "48,0", "0,0"}},
                  "termiva-calc: upozornění: řádky předvolby 1 běží do 24 h, perioda však končí v 48,0 h, "
                  "ztráty a E se proto berou za periodu do 48,0 h\n"},
        // Eight night hours: the day starts at 22 h, the rows keep their clock times.
        KnownCase{"HeatingInANightBlock",
                  {"--preset", "1", "--heating", "22-6"},
                  nullptr,
                  {"Ohřev v blocích: 22,0–06,0 (8,0 h)\n", "E = 645,5kWh\nObjem: 12333,4  l\nVýkon: 93,2 kW\n"},
                  {{"22", "24", "250,0"},
                   {"0", "5", "0"},
                   {"5", "6", "83,3"},
                   {"6", "17", "916,7"},
                   {"17", "20", "8000"},
                   {"20", "22", "250,0"}}},
        // Blocks given out of order are named in the order of the day.
        KnownCase{"HeatingInTwoBlocks",
                  {"--preset", "1", "--heating", "13-15", "--heating=0-6"},
                  nullptr,
                  {"Ohřev v blocích: 00,0–06,0; 13,0–15,0 (8,0 h)\n",
                   "E = 546,8kWh\nObjem: 10447,9  l\nVýkon: 93,2 kW\n"},
                  {}},
        KnownCase{"MoreRowsThanTheWindowShows",
                  {},
                  "0;1;10\n2;3;10\n4;5;10\n6;7;10\n8;9;10\n10;11;10\n12;13;10\n14;15;10\n",
                  {},
                  {{"00,00", "01,00", "10"}, {"01,00", "02,00", "0"},  {"02,00", "03,00", "10"},
                   {"03,00", "04,00", "0"},  {"04,00", "05,00", "10"}, {"05,00", "06,00", "0"},
                   {"06,00", "07,00", "10"}, {"07,00", "08,00", "0"},  {"08,00", "09,00", "10"},
                   {"09,00", "10,00", "0"},  {"10,00", "11,00", "10"}, {"11,00", "12,00", "0"},
                   {"12,00", "13,00", "10"}, {"13,00", "14,00", "0"},  {"14,00", "15,00", "10"},
                   {"15,00", "24,0", "0"}}}),
    [](const testing::TestParamInfo<KnownCase>& info) { return std::string(info.param.name); });

// Each option at the edges of its range, and the texts it is held as.
struct AcceptedCase {
    const char* name;
    std::vector<std::string> args;
    std::string fragment;
};

void PrintTo(const AcceptedCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliAcceptedOptions : public testing::TestWithParam<AcceptedCase> {};

TEST_P(CliAcceptedOptions, RunsAndShowsTheValue)
{
    const AcceptedCase& c = GetParam();
    const CalcRun run = runCalc(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.fragment), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CliAcceptedOptions,
    testing::Values(AcceptedCase{"ColdLowest", {"--cold", "5"}, "Teplota studené vody: 5 °C\n"},
                    AcceptedCase{"ColdHighestWithPoint", {"--cold=60.0", "--outlet", "61"},
                                 "Teplota studené vody: 60 °C\nTeplota výstupní vody: 61 °C\n"},
                    AcceptedCase{"OutletLowest", {"--outlet", "40"}, "Teplota výstupní vody: 40 °C\n"},
                    AcceptedCase{"OutletHighest", {"--outlet", "160,0"}, "Teplota výstupní vody: 160 °C\n"},
                    AcceptedCase{"LossesNone", {"--losses", "0"}, "Tepelné ztráty: 0 %\n"},
                    AcceptedCase{"LossesHighest", {"--losses", "2500"}, "Tepelné ztráty: 2500 %\n"},
                    AcceptedCase{"PeriodShortest", {"--period-end", "0.5"},
                                 "Perioda odběru: 00,00 až 00,5 h\nOhřev: 00,00 až 00,5 h\n"},
                    AcceptedCase{"PeriodLongest", {"--period-end", "48"}, "Perioda odběru: 00,00 až 48,0 h\n"},
                    AcceptedCase{"HeatingOnHalfHours", {"--heat-start", "6,5", "--heat-end=21.5"},
                                 "Ohřev: 06,5 až 21,5 h\n"},
                    AcceptedCase{"HeatingAcrossTheWholePeriod", {"--heat-start", "0", "--heat-end", "24"},
                                 "Ohřev: 00,0 až 24,0 h\n"},
                    AcceptedCase{"HeatingEndFollowsThePeriod", {"--heat-start", "1", "--period-end", "30"},
                                 "Ohřev: 01,0 až 30,0 h\n"},
                    AcceptedCase{"PresetLast", {"--preset", "8"}, "Celková potřeba vody: 230 l\n"},
                    AcceptedCase{"PresetFiveRepeatsTwo", {"--preset", "5"}, "Celková potřeba vody: 5750 l\n"}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });

// One block within the period is the one window: the same report, the same file.
TEST(CliHeating, OneBlockIsTheOneWindow)
{
    const TempDir dir;
    const CalcRun block = runCalc({"--heating", "6-22", "--save-design", "blok.tuv"}, dir.path());
    const CalcRun window = runCalc({"--heat-start", "6", "--heat-end", "22", "--save-design", "okno.tuv"}, dir.path());
    ASSERT_EQ(block.status, 0) << block.err;
    EXPECT_EQ(block.out, window.out);
    EXPECT_EQ(readFile(dir.path() / "blok.tuv"), readFile(dir.path() / "okno.tuv"));
}

TEST(CliHelp, PrintsUsageAndSucceeds)
{
    for (const char* flag : {"--help", "-h"}) {
        const CalcRun run = runCalc({"--json", flag, "--no-such-option"});
        EXPECT_EQ(run.status, 0) << flag;
        EXPECT_EQ(run.err, "") << flag;
        EXPECT_TRUE(run.out.starts_with("Použití: termiva-calc [volby]\n")) << run.out;
        for (const char* line : {"  -h, --help ", "  --version ", "  --design SOUBOR ", "  --save-design SOUBOR\n",
                                 "  --heating OD-DO ",
                                 "Předvolený rozpis běží vždy do 24 h, ať --period-end říká cokoli;\n"})
            EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace termiva::cli::test
