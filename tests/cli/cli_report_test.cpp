// termiva-calc --report: the calculation report as an A4 PDF, read back with
// poppler's tools as a reader's program would: its text with the Czech
// letters, its pages, its metadata and its fonts; and the faults that leave
// no file behind.

#include "calc_process.h"
#include "core/report_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace termiva::cli::test {
namespace {

namespace fs = std::filesystem;

// Sixteen one-hour draws, heating from 6,5 to 20,5 h: eighteen rows.
std::string eighteenRowSchedule()
{
    std::string schedule;
    for (int hour = 0; hour < 16; ++hour)
        schedule += std::to_string(hour) + ";" + std::to_string(hour == 15 ? 24 : hour + 1) + ";100\n";
    return schedule;
}

// Fifteen quarter-hour draws in the morning and one long one: more times
// than the chart's axis has room for.
std::string denseSchedule()
{
    std::string schedule;
    char line[32];
    for (int q = 0; q < 15; ++q) {
        std::snprintf(line, sizeof line, "%.2f;%.2f;10\n", q * 0.25, (q + 1) * 0.25);
        schedule += line;
    }
    return schedule + "3.75;24;50\n";
}

struct ReportCase {
    const char* name;
    std::vector<std::string> args;
    std::string schedule;  // written to rozpis.txt when not empty
    int pages;
    std::vector<std::string> texts;  // in the PDF's text, Czech letters and all
};

void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string pdfInfoField(const std::string& info, const std::string& field)
{
    const std::regex line("(^|\n)" + field + ":\\s*([^\n]*)");
    std::smatch match;
    return std::regex_search(info, match, line) ? match[2].str() : std::string();
}

// The words of a line of pdftotext -layout.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

class CliReport : public testing::TestWithParam<ReportCase> {};

TEST_P(CliReport, ReadableA4Report)
{
    const ReportCase& c = GetParam();
    const TempDir dir;
    std::vector<std::string> args = c.args;
    std::vector<std::string> plainArgs = c.args;
    if (!c.schedule.empty()) {
        writeFile(dir.path() / "rozpis.txt", c.schedule);
        for (auto* list : {&args, &plainArgs})
            list->insert(list->begin(), {"--schedule", "rozpis.txt"});
    }
    args.insert(args.end(), {"--report", "protokol.pdf", "--caption", "Bytový dům Křižíkova, Brno"});
    const CalcRun plain = runCalc(plainArgs, dir.path());
    const CalcRun run = runCalc(args, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, plain.out);

    const std::string file = "'" + (dir.path() / "protokol.pdf").string() + "'";
    const std::string info = commandOutput("pdfinfo " + file);
    EXPECT_EQ(pdfInfoField(info, "Pages"), std::to_string(c.pages)) << info;
    EXPECT_EQ(pdfInfoField(info, "Page size"), "595 x 842 pts (A4)") << info;
    EXPECT_EQ(pdfInfoField(info, "Title"), "Protokol výpočtu zásobníku TUV – Bytový dům Křižíkova, Brno") << info;
    EXPECT_EQ(pdfInfoField(info, "Creator"), "Termiva 0.1.0") << info;
    EXPECT_NE(pdfInfoField(info, "CreationDate"), "") << info;

    // Every font in the file, embedded.
    std::istringstream fonts(commandOutput("pdffonts " + file));
    std::string line;
    std::getline(fonts, line);
    std::getline(fonts, line);  // the heading and its rule
    int fontCount = 0;
    while (std::getline(fonts, line)) {
        ++fontCount;
        const std::vector<std::string> columns = words(line);
        ASSERT_GE(columns.size(), 5u) << line;
        // name type [encoding words] emb sub uni object ID
        EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << line;
        EXPECT_EQ(columns[columns.size() - 3], "yes") << "no text layer mapping: " << line;
    }
    EXPECT_GE(fontCount, 1);

    const std::string text = commandOutput("pdftotext -layout " + file + " -");
    for (const std::string& expected : c.texts)
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    for (const char* expected :
         {"Návrh zásobníku teplé užitkové vody", "Bytový dům Křižíkova, Brno", "Vstupní údaje", "Perioda odběru",
          "Teplota studené vody", "Teplota výstupní vody", "Tepelné ztráty", "Krok zadávání", "0,500 h",
          "Potřeba tepla", "Energie zásobníku E", "Objem zásobníku", "Výkon ohřevu", "Součtová křivka",
          "Tabulka intervalů", "Termiva 0.1.0"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;

    // Every row of the table, in order, on a line of its own: number,
    // start, end and volume as the text report has them, in the report's
    // one form of times (05,50) and litres (83,3).
    const auto rows = tableRows(run.out);
    std::istringstream lines(text);
    std::size_t next = 0;
    while (std::getline(lines, line) && next < rows.size()) {
        const std::vector<std::string> cells = words(line);
        if (cells.size() == 7 && cells[0] == std::to_string(next + 1) &&
            cells[1] == termiva::reportTimeText(rows[next][0]) && cells[2] == termiva::reportTimeText(rows[next][1]) &&
            cells[3] == termiva::reportLitresText(rows[next][2]))
            ++next;
    }
    EXPECT_EQ(next, rows.size()) << "row " << next + 1 << " is missing\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, CliReport,
    testing::Values(
        ReportCase{"Curve1",
                   {},
                   "",
                   1,
                   {"předvolba 1", "00,00 až 24,00 h", "9500,0 l", "10 °C", "55 °C", "50 %", "00,00 až 24,00 h",
                    "497,18 kWh", "248,59 kWh", "745,77 kWh", "356,5 kWh", "6812,5 l", "31,1 kW", "E = 356,5 kWh",
                    "zvednutá o 56,70 kWh"}},
        ReportCase{"EighteenRows",
                   {"--heat-start", "6,5", "--heat-end", "20,5", "--cold", "12", "--losses", "30"},
                   eighteenRowSchedule(),
                   1,
                   {"rozpis.txt", "1600,0 l", "12 °C", "30 %", "06,50 až 20,50 h"}},
        ReportCase{"ZeroHeat",
                   {"--losses", "0"},
                   "0;24;0\n",
                   1,
                   {"0,00 kWh", "0,0 kWh", "0,0 l", "0,0 kW", "potřeba tepla je nulová"}},
        ReportCase{"Dense", {"--heat-start", "1,5", "--heat-end", "20"}, denseSchedule(), 1, {"01,50 až 20,00 h"}},
        // The rows in the order of the day that the night block starts.
        ReportCase{"HeatingBlocks",
                   {"--preset", "1", "--heating", "13-15", "--heating", "22-6"},
                   "",
                   1,
                   {"Ohřev v blocích", "22,00–06,00;", "13,00–15,00 (10,0 h)", "513,0 kWh", "9802,1 l", "74,6 kW"}},
        // The building's doses said whole, wrapped under their label; a
        // path is cut at its start instead.
        ReportCase{"Doses",
                   {"--dose", "ruce=100", "--dose", "sprcha=80", "--dose", "vana=2", "--dose", "vydej=300"},
                   "",
                   1,
                   {"dávky: 100× ruce, 80× sprcha, 2×", "vana, 300× vydej", "2580,0 l"}}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// A report that cannot be written: one Czech line, nothing on stdout, and
// no file, whole or partial; a picture asked for beside it is not drawn
// either.
struct ReportErrorCase {
    const char* name;
    std::vector<std::string> args;
    std::string line;
};

void PrintTo(const ReportErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliReportErrors : public testing::TestWithParam<ReportErrorCase> {};

TEST_P(CliReportErrors, NothingWritten)
{
    const ReportErrorCase& c = GetParam();
    const TempDir dir;
    fs::create_directory(dir.path() / "slozka.pdf");
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--chart", "graf.png"});
    const CalcRun run = runCalc(args, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.line + "\n");
    EXPECT_EQ(run.out, "");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"slozka.pdf"});
}

INSTANTIATE_TEST_SUITE_P(
    Report, CliReportErrors,
    testing::Values(
        ReportErrorCase{"NotAPdf", {"--report", "protokol.png"}, "termiva-calc: --report: „protokol.png“ nemá příponu .pdf"},
        ReportErrorCase{"EmptyName", {"--report="}, "termiva-calc: --report: chybí název souboru"},
        ReportErrorCase{"MissingDirectory",
                        {"--report", "chybi/protokol.pdf"},
                        "termiva-calc: --report: složka „chybi“ neexistuje"},
        ReportErrorCase{"TargetIsADirectory",
                        {"--report", "slozka.pdf"},
                        "termiva-calc: --report: „slozka.pdf“ je složka, ne soubor"}),
    [](const testing::TestParamInfo<ReportErrorCase>& info) { return std::string(info.param.name); });

// A design file's own entry step is the one the report states, as the
// windows state it for the same file.
TEST(CliReport, DesignFilesEntryStep)
{
    const TempDir dir;
    writeFile(dir.path() / "smena.tuv",
              "termiva-navrh 1\nkonec periody: 08,0\nkrok: 0,117\nstudená voda: 12\nvýstupní voda: 60\n"
              "ztráty: 50\nzačátek ohřevu: 00,00\nkonec ohřevu: 08,0\nrozpis:\n00,00;02,00;0\n02,00;08,0;300\n");
    const CalcRun run = runCalc({"--design", "smena.tuv", "--report", "protokol.pdf"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text =
        commandOutput("pdftotext -layout '" + (dir.path() / "protokol.pdf").string() + "' -");
    for (const char* expected : {"návrh smena.tuv", "0,117 h"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The caption is part of the design: a design file's own goes on its
// report, --caption takes its place and is saved with the design.
TEST(CliReport, DesignFilesCaption)
{
    const TempDir dir;
    const std::string caption = "Byt #5: kotelna – " + std::string(150, 'x');
    writeFile(dir.path() / "byt.tuv",
              "termiva-navrh 1\nkonec periody: 24,0\nkrok: 0,500\nstudená voda: 10\nvýstupní voda: 55\n"
              "ztráty: 50\nzačátek ohřevu: 00,00\nkonec ohřevu: 24,0\npopisek: " +
                  caption + "\nrozpis:\n0;24;100\n");
    const CalcRun own = runCalc({"--design", "byt.tuv", "--report", "own.pdf", "--save-design", "own.tuv"}, dir.path());
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(pdfInfoField(commandOutput("pdfinfo '" + (dir.path() / "own.pdf").string() + "'"), "Title"),
              "Protokol výpočtu zásobníku TUV – " + caption);
    EXPECT_NE(readFile(dir.path() / "own.tuv").find("\npopisek: " + caption + "\nrozpis:\n"), std::string::npos);

    const CalcRun given = runCalc(
        {"--design", "byt.tuv", "--report", "given.pdf", "--caption", "Kotelna 2", "--save-design", "given.tuv"},
        dir.path());
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(pdfInfoField(commandOutput("pdfinfo '" + (dir.path() / "given.pdf").string() + "'"), "Title"),
              "Protokol výpočtu zásobníku TUV – Kotelna 2");
    EXPECT_NE(readFile(dir.path() / "given.tuv").find("\npopisek: Kotelna 2\n"), std::string::npos);
}

// Not even root may create a file in /proc: one line, stdout empty.
TEST(CliReport, UnwritablePlace)
{
    const TempDir dir;
    const CalcRun run = runCalc({"--report", "/proc/termiva-protokol.pdf"}, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "termiva-calc: --report: soubor „/proc/termiva-protokol.pdf“ nelze vytvořit: v této složce nelze vytvářet soubory\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists("/proc/termiva-protokol.pdf"));
}

}  // namespace
}  // namespace termiva::cli::test
