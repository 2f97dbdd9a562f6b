// termiva-calc and design files: options become a design, a design runs as
// the options did, and both come from standard input as well.

#include "calc_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace termiva::cli::test {
namespace {

// Round-trips the calculator's input through saved design files and compares the reports. A
// typical test runs it with options and --save-design, opens the written file with --design, and
// expects both reports to match once withoutSource has dropped the line that says where the draw
// came from. The save must succeed before the reopen, and both runs need the same TempDir because
// the file is named relative to it. The parameterised CliDesignErrors takes the refused runs, one
// DesignError each, and checks that an existing file keeps its content.
const std::string familySchedule = std::string(TERMIVA_CLI_TEST_DIR) + "/data/rozpis_rodina.txt";

// The report without the line that names the source, text or JSON.
std::string withoutSource(const std::string& report)
{
    // The JSON key is tried first and the Czech heading of the text report second. A report with
    // neither comes back whole, so an error output is compared as it stands.
    std::size_t at = report.find("\"source\": ");
    if (at == std::string::npos)
        at = report.find("Rozpis odběru: ");
    if (at == std::string::npos)
        return report;
    // The text report opens with its source line, so no newline precedes it and the cut starts at
    // 0. In JSON the key sits on a later line, and the cut starts just after the newline before
    // it.
    const std::size_t lineStart = report.rfind('\n', at) == std::string::npos ? 0 : report.rfind('\n', at) + 1;
    return report.substr(0, lineStart) + report.substr(report.find('\n', at) + 1);
}

TEST(CliDesign, OptionsBecomeADesignThatRunsTheSame)
{
    const TempDir dir;
    // The outlet temperature and the step are left out on purpose: the saved file must still spell
    // out 55 and 0,500, so that it does not depend on defaults when opened.
    const std::vector<std::string> options{"--schedule", familySchedule, "--period-end", "30", "--cold", "12",
                                           "--losses", "55", "--heat-start", "6", "--heat-end", "22,5"};
    std::vector<std::string> saving = options;
    saving.insert(saving.end(), {"--save-design", "rodina.tuv"});
    const CalcRun saved = runCalc(saving, dir.path());
    ASSERT_EQ(saved.status, 0) << saved.err;
    // Saving is a side effect only and must not add to or change what stdout shows.
    EXPECT_EQ(saved.out, runCalc(options, dir.path()).out);  // the report as without the file
    // Compared byte for byte, as this is the stored format: header, order of keys, decimal commas
    // and digits all count. The period ends at 30, so the last row runs from 21,25 to 30,0 without
    // a draw and carries the mark doplněno.
    EXPECT_EQ(readFile(dir.path() / "rodina.tuv"), "termiva-navrh 1\n"
                                                   "# Návrh zásobníku teplé užitkové vody (Termiva)\n"
                                                   "konec periody: 30,0\n"
                                                   "krok: 0,500\n"
                                                   "studená voda: 12\n"
                                                   "výstupní voda: 55\n"
                                                   "ztráty: 55\n"
                                                   "začátek ohřevu: 06,0\n"
                                                   "konec ohřevu: 22,5\n"
                                                   "rozpis:\n"
                                                   "# začátek;konec;litry\n"
                                                   "00,00;06,00;0\n"
                                                   "06,00;07,50;120\n"
                                                   "07,50;08,00;30\n"
                                                   "08,00;18,00;0\n"
                                                   "18,00;21,25;200\n"
                                                   "21,25;30,0;0;doplněno\n");

    const CalcRun opened = runCalc({"--design", "rodina.tuv"}, dir.path());
    ASSERT_EQ(opened.status, 0) << opened.err;
    // Checked on its own, because withoutSource removes this very line from the comparison below.
    EXPECT_TRUE(opened.out.starts_with("Rozpis odběru: návrh rodina.tuv\n")) << opened.out;
    EXPECT_EQ(withoutSource(opened.out), withoutSource(saved.out));

    // The same through standard input, and as JSON.
    const CalcRun piped = runCalc({"--design", "-"}, dir.path(), readFile(dir.path() / "rodina.tuv"));
    // The source line is the first of the text report, so the expected output can be built by
    // putting the new heading before the rest.
    EXPECT_EQ(piped.out, "Rozpis odběru: návrh ze standardního vstupu\n" + withoutSource(saved.out));
    // The JSON run repeats the original options rather than the save, which printed text.
    std::vector<std::string> json = options;
    json.push_back("--json");
    EXPECT_EQ(withoutSource(runCalc({"--design", "rodina.tuv", "--json"}, dir.path()).out),
              withoutSource(runCalc(json, dir.path()).out));
}

// A day worked out from the building keeps its rows and the persons in the
// file, and the file runs as the options did; a day above 16 bits too.
TEST(CliDesign, PersonsBecomeADesignThatRunsTheSame)
{
    const TempDir dir;
    // Neither litres per person nor a profile is given, so the defaults of 82 l and 0/35/50/15
    // must reach the file as worked-out numbers.
    const std::vector<std::string> options{"--persons", "500", "--flats", "200", "--cold", "12", "--heating", "22-6"};
    std::vector<std::string> saving = options;
    saving.insert(saving.end(), {"--save-design", "dum.tuv"});
    const CalcRun saved = runCalc(saving, dir.path());
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.out.find("Rozpis odběru: 500 osob po 82 l, 200 bytů\n"), std::string::npos) << saved.out;
    // 500 persons at 82 l make 41000 l, above the 32767 a signed 16-bit number holds.
    EXPECT_NE(saved.out.find("Celková potřeba vody: 41000 l\n"), std::string::npos) << saved.out;
    const std::string file = readFile(dir.path() / "dum.tuv");
    // The rows split 41000 l by the shares 0, 35, 50 and 15 %: 0, 14350, 20500 and 6150 l. The
    // leading newline in the searched text ties the match to the start of a line.
    EXPECT_NE(file.find("\nosoby: 500 po 82 l; bytů 200\nrozpis:\n# začátek;konec;litry\n"
                        "00,00;05,00;0\n05,00;17,00;14350\n17,00;20,00;20500\n20,00;24,00;6150\n"),
              std::string::npos)
        << file;
    const CalcRun opened = runCalc({"--design", "dum.tuv"}, dir.path());
    ASSERT_EQ(opened.status, 0) << opened.err;
    // The persons line must not make the reopened run count the water a second time; the totals
    // have to agree with the first run.
    EXPECT_EQ(withoutSource(opened.out), withoutSource(saved.out));

    // Doses of the table over a profile typed: 80 showers and 2 baths, all in the evening.
    const CalcRun doses = runCalc({"--dose", "sprcha=80", "--dose", "vana=2", "--profile", "0/0/100/0"});
    ASSERT_EQ(doses.status, 0) << doses.err;
    EXPECT_NE(doses.out.find("Rozpis odběru: dávky: 80× sprcha, 2× vana\n"), std::string::npos) << doses.out;
    // The profile 0/0/100/0 puts the whole 2080 l into the third interval, 17 to 20 h. The other
    // three rows stay in the table with 0 l.
    EXPECT_NE(doses.out.find("    1     00,00     05,00           0\n    2     05,00     17,00           0\n"
                             "    3     17,00     20,00        2080\n    4     20,00     24,00           0\n"),
              std::string::npos)
        << doses.out;
}

// A preset's report has to survive the round trip as text, so times written in its own way must
// come back unchanged and not merely equal in value.
TEST(CliDesign, PresetAsADesignKeepsItsTexts)
{
    const TempDir dir;
    const CalcRun saved = runCalc({"--preset", "2", "--save-design", "p2.tuv"}, dir.path());
    ASSERT_EQ(saved.status, 0) << saved.err;
    const CalcRun opened = runCalc({"--design", "p2.tuv"}, dir.path());
    EXPECT_EQ(withoutSource(opened.out), withoutSource(saved.out));
}

TEST(CliDesign, HeatingBlocksAsADesign)
{
    const TempDir dir;
    // The second block runs over midnight, which is accepted here because the period is the
    // default 24 hours.
    const CalcRun saved =
        runCalc({"--preset", "1", "--heating", "13-15", "--heating", "22-6", "--save-design", "bloky.tuv"}, dir.path());
    ASSERT_EQ(saved.status, 0) << saved.err;
    const std::string file = readFile(dir.path() / "bloky.tuv");
    // Heating in blocks raises the format number to 2, while the designs with a single heating
    // span above and below carry 1.
    EXPECT_TRUE(file.starts_with("termiva-navrh 2\n")) << file;
    // The block over midnight is stored as 22,0–06,0, not split in two, and the blocks line
    // follows directly after the plain end of heating.
    EXPECT_NE(file.find("\nkonec ohřevu: 24,0\nohřev v blocích: 13,0–15,0; 22,0–06,0\n"), std::string::npos) << file;
    const CalcRun opened = runCalc({"--design", "bloky.tuv"}, dir.path());
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(withoutSource(opened.out), withoutSource(saved.out));
}

// A design file typed by hand with the rows of no draw left out runs as the
// same rows do from a schedule file: filled in, never computed as it stands.
TEST(CliDesign, TypedDesignWithGapsRunsAsTheScheduleFile)
{
    const TempDir dir;
    // Four draws with pauses at 1–12, 12,5–13,5, 14,5–18 and 19–24 h. Filling these in gives the 8
    // rows counted below.
    const std::string rows = "0;1;47\n12;12,5;724\n13,5;14,5;185\n18;19;638\n";
    writeFile(dir.path() / "rozpis.txt", rows);
    // Cold water, outlet, losses and period end must equal the defaults, because the schedule run
    // below passes only the heating times.
    writeFile(dir.path() / "gap.tuv", "termiva-navrh 1\nkonec periody: 24,0\nkrok: 0,500\nstudená voda: 10\n"
                                      "výstupní voda: 55\nztráty: 50\nzačátek ohřevu: 6\nkonec ohřevu: 10\n"
                                      "rozpis:\n" + rows);
    const CalcRun design = runCalc({"--design", "gap.tuv"}, dir.path());
    ASSERT_EQ(design.status, 0) << design.err;
    // Fixed figures, since comparing the two runs alone would also pass if both went wrong in the
    // same way.
    EXPECT_NE(design.out.find("E = 118,2kWh\nObjem: 2258,2  l\n"), std::string::npos) << design.out;
    const CalcRun schedule = runCalc({"--schedule", "rozpis.txt", "--heat-start", "6", "--heat-end", "10"}, dir.path());
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    // The times keep the texts typed in each file; the rows, heats and results agree.
    auto results = [](const std::string& out) { return out.substr(out.find("Teplo celkem")); };
    // Compared from the total heat onwards. Should that heading vanish from a report, substr
    // throws on npos and the test fails instead of comparing nothing.
    EXPECT_EQ(results(design.out), results(schedule.out));
    EXPECT_EQ(tableRows(design.out).size(), tableRows(schedule.out).size());  // 8 rows, 2 cut at 6 and 10 h
}

TEST(CliDesign, ScheduleFromStandardInput)
{
    // The empty second argument means no folder is asked for; the third is the text fed to
    // standard input.
    const CalcRun piped = runCalc({"--schedule", "-"}, {}, readFile(familySchedule));
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(withoutSource(piped.out), withoutSource(runCalc({"--schedule", familySchedule}).out));

    // 1,000 could be read as one litre or as a thousand, so it is refused rather than guessed.
    const CalcRun bad = runCalc({"--schedule", "-"}, {}, "5;6;1,000\n");
    EXPECT_EQ(bad.status, 2);
    // A schedule from standard input is named by the dash itself, in the file:line form. A design
    // from there is called standardní vstup instead, as a case below shows.
    EXPECT_EQ(bad.err, "-:1: objem „1,000“: objemy jsou celé litry, bez desetinné čárky i bez oddělovače tisíců\n");
}

// One refused run. The cases below fill it by position, so the order of the fields matters.
struct DesignError {
    // Becomes part of the test's name in GoogleTest, so it must be unique within the suite and
    // hold only letters and digits.
    const char* name;
    std::vector<std::string> args;
    std::string input;  // standard input
    std::string line;   // all of stderr, without its newline
};

// GoogleTest finds this by argument-dependent lookup and shows the case by name; otherwise it
// would dump the bytes of the struct.
void PrintTo(const DesignError& c, std::ostream* os)
{
    *os << c.name;
}

class CliDesignErrors : public testing::TestWithParam<DesignError> {};

// The whole of stderr is compared, so a second line or a missing newline fails as well.
TEST_P(CliDesignErrors, OneLineNothingWritten)
{
    const TempDir dir;
    // Serves twice: as the file that is not a design in NotADesign, and as the witness that a
    // refused run overwrites nothing.
    writeFile(dir.path() / "stary.tuv", "původní obsah\n");
    const CalcRun run = runCalc(GetParam().args, dir.path(), GetParam().input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, GetParam().line + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readFile(dir.path() / "stary.tuv"), "původní obsah\n");
}

INSTANTIATE_TEST_SUITE_P(
    Designs, CliDesignErrors,
    testing::Values(
        DesignError{"Missing", {"--design", "neni.tuv"}, "", "neni.tuv: soubor neexistuje"},
        DesignError{"NotADesign", {"--design", "stary.tuv"}, "",
                    "stary.tuv: řádek 1: chybí záhlaví „termiva-navrh 1“, soubor není návrh zásobníku"},
        DesignError{"BadLineOnStandardInput",
                    {"--design", "-"},
                    "termiva-navrh 1\nkonec periody: 24\nkrok: 0,5\nstudená voda: 10\nvýstupní voda: 55\n"
                    "ztráty: 50\nzačátek ohřevu: 0\nkonec ohřevu: 24\nrozpis:\n0;5;100\n5;4;10\n",
                    "standardní vstup: řádek 11: konec 4 je dřív než začátek 5"},
        DesignError{"WithParameters", {"--design", "a.tuv", "--heat-start", "6"}, "",
                    "termiva-calc: --heat-start: nelze spojit s --design: rozpis i parametry má návrh v sobě"},
        DesignError{"WithHeatingBlocks", {"--heating", "22-6", "--design", "a.tuv"}, "",
                    "termiva-calc: --heating: nelze spojit s --design: rozpis i parametry má návrh v sobě"},
        DesignError{"WithSchedule", {"--schedule", "r.txt", "--design", "a.tuv"}, "",
                    "termiva-calc: --schedule: nelze spojit s --design: rozpis i parametry má návrh v sobě"},
        DesignError{"SaveToStandardOutput", {"--save-design", "-"}, "",
                    "termiva-calc: --save-design: návrh se ukládá do souboru, ne na standardní výstup"},
        DesignError{"SaveIntoMissingFolder", {"--save-design", "nic/stary.tuv"}, "",
                    "termiva-calc: --save-design: složka „nic“ neexistuje"},
        DesignError{"SaveOntoAFolder", {"--save-design", "."}, "",
                    "termiva-calc: --save-design: „.“ je složka, ne soubor"},
        // The parameter check fails first: no file appears.
        DesignError{"SaveWithoutName", {"--save-design="}, "", "termiva-calc: --save-design: chybí název souboru"}),
    [](const testing::TestParamInfo<DesignError>& info) { return std::string(info.param.name); });

TEST(CliDesign, CheckFailureSavesNothing)
{
    const TempDir dir;
    // Both temperatures lie within their own ranges, 5 to 60 and 40 to 160, so reading the options
    // succeeds and only the check of the two together refuses them.
    const CalcRun run = runCalc({"--cold", "60", "--outlet", "45", "--save-design", "x.tuv"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.tuv"));
}

TEST(CliVersion, PrintsNameAndVersion)
{
    // The unknown option after --version must not matter: the version is printed and the status is
    // 0.
    const CalcRun run = runCalc({"--version", "--no-such-option"});
    EXPECT_EQ(run.status, 0);
    // The literals are joined by the compiler, so TERMIVA_VERSION has to be a string literal.
    EXPECT_EQ(run.out, "termiva-calc " TERMIVA_VERSION "\n");
}

}  // namespace
}  // namespace termiva::cli::test
