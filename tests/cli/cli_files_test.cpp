// termiva-calc and the files it reads and writes when they are not what a
// plain run expects: names of the longest length, a kill at the rename,
// named pipes, a reader that has gone, a folder deeper than a path can name.

#include "calc_process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace termiva::cli::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> sortedFilesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

CalcSetting withFaults(std::vector<std::string> faults)
{
    faults.push_back(std::string("LD_PRELOAD=") + TERMIVA_WRITE_FAULTS);
    return CalcSetting{faults, {}, {}};
}

// A name of 255 bytes, the most a Linux file system takes.
std::string longestName(const std::string& extension)
{
    return std::string(255 - extension.size(), 'n') + extension;
}

const std::string oldContent = "starý obsah";

// Every writer replaces a file whose name is as long as the system allows:
// the file beside it must not be longer still.
TEST(CliFiles, LongestNameIsReplaced)
{
    for (const auto& [option, extension, magic] :
         {std::tuple{"--chart", ".png", "\x89PNG"}, std::tuple{"--report", ".pdf", "%PDF"},
          std::tuple{"--save-design", ".tuv", "termiva-navrh"}}) {
        const TempDir dir;
        const std::string name = longestName(extension);
        writeFile(dir.path() / name, oldContent);
        const CalcRun run = runCalc({option, name, "--json"}, dir.path());
        EXPECT_EQ(run.status, 0) << option << ": " << run.err;
        EXPECT_EQ(run.err, "");
        // One JSON document, the report's.
        EXPECT_EQ(run.out.find("\"error\""), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("\"formatVersion\""), run.out.rfind("\"formatVersion\""));
        EXPECT_EQ(sortedFilesIn(dir.path()), std::vector<std::string>{name}) << option;
        EXPECT_TRUE(readFile(dir.path() / name).starts_with(magic)) << option;
    }
}

// SIGKILL cannot wait for the rename. A new file is linked into place from
// a file without a name, so nothing is left; what a kill at the rename of
// a replaced file leaves beside it goes at the next save into that folder.
TEST(CliFiles, KillAtTheRenameLeavesNothingAfterTheNextSave)
{
    const TempDir dir;
    const CalcRun killedNew = runCalc({"--chart", "novy.png"}, dir.path(), withFaults({"TERMIVA_FAULT_KILL_AT_LINK=1"}));
    EXPECT_EQ(killedNew.status, -1) << "killed";
    EXPECT_EQ(sortedFilesIn(dir.path()), std::vector<std::string>{});

    writeFile(dir.path() / "graf.png", oldContent);
    writeFile(dir.path() / "graf.png.Ab12Cd", "a user's own file that only looks like a leftover");
    const CalcRun killed = runCalc({"--chart", "graf.png"}, dir.path(), withFaults({"TERMIVA_FAULT_KILL_AT_RENAME=1"}));
    EXPECT_EQ(killed.status, -1) << "killed";
    EXPECT_EQ(readFile(dir.path() / "graf.png"), oldContent);

    const CalcRun next = runCalc({"--report", "protokol.pdf"}, dir.path());
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(sortedFilesIn(dir.path()), (std::vector<std::string>{"graf.png", "graf.png.Ab12Cd", "protokol.pdf"}));
}

// A pipe whose reader takes nothing holds the save no longer than 5 s.
TEST(CliFiles, PipeWhoseReaderReadsNothingIsGivenUp)
{
    const TempDir dir;
    const fs::path pipe = dir.path() / "roura.pdf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int readFd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readFd, 0);
    // A small pipe, so that the report does not fit in at once.
    fcntl(readFd, F_SETPIPE_SZ, 4096);
    const CalcRun run = runCalc({"--report", "roura.pdf"}, dir.path());
    close(readFd);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "termiva-calc: --report: „roura.pdf“ nepřevzal data ani za 5 s, zápis byl vzdán\n");
    EXPECT_EQ(run.out, "");
}

// What is read is opened without waiting: a named pipe nobody writes into
// is refused at once, as a device is, with the cause.
TEST(CliFiles, ReadFilesThatAreNoFilesAreRefused)
{
    const TempDir dir;
    ASSERT_EQ(mkfifo((dir.path() / "roura").c_str(), 0600), 0);
    fs::create_symlink("kruh2", dir.path() / "kruh1");
    fs::create_symlink("kruh1", dir.path() / "kruh2");
    fs::create_directory(dir.path() / "slozka");
    struct Case {
        const char* option;
        const char* file;
        std::string err;
    };
    const std::string loop = "soubor nelze otevřít: symbolické odkazy vedou v kruhu, nebo je jich za sebou příliš mnoho";
    for (const Case& c : {
             Case{"--design", "roura", "roura: není obyčejný soubor, je to pojmenovaná roura; návrh se čte ze souboru "
                                       "nebo ze standardního vstupu („-“)"},
             Case{"--schedule", "roura", "roura: není obyčejný soubor, je to pojmenovaná roura; rozpis se čte ze "
                                         "souboru nebo ze standardního vstupu („-“)"},
             Case{"--design", "/dev/zero", "/dev/zero: není obyčejný soubor, je to zařízení; návrh se čte ze souboru "
                                           "nebo ze standardního vstupu („-“)"},
             Case{"--design", "kruh1", "kruh1: " + loop},
             Case{"--schedule", "kruh1", "kruh1: " + loop},
             Case{"--design", "slozka", "slozka: je to složka, ne soubor"},
         }) {
        const CalcRun run = runCalc({c.option, c.file}, dir.path());
        EXPECT_EQ(run.status, 2) << c.option << " " << c.file;
        EXPECT_EQ(run.err, c.err + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// A file that may not be read says so; root reads every file.
TEST(CliFiles, UnreadableFileNamesTheCause)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads a file of mode 000";
    const TempDir dir;
    writeFile(dir.path() / "navrh.tuv", "termiva-navrh 1\n");
    fs::permissions(dir.path() / "navrh.tuv", fs::perms::none);
    const CalcRun run = runCalc({"--design", "navrh.tuv"}, dir.path());
    EXPECT_EQ(run.err, "navrh.tuv: soubor nelze otevřít: chybí oprávnění ke čtení\n");
}

// A folder that exists but is deeper than a path can name is not said to
// be missing.
TEST(CliFiles, FolderBeyondThePathLimitIsNotCalledMissing)
{
    const TempDir dir;
    const std::string step(200, 'd');
    std::string relative;
    int at = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    while (relative.size() <= 4200) {
        ASSERT_EQ(mkdirat(at, step.c_str(), 0700), 0);
        const int next = openat(at, step.c_str(), O_RDONLY | O_DIRECTORY);
        close(at);
        at = next;
        relative += step + "/";
    }
    close(at);
    const CalcRun run = runCalc({"--chart", relative + "graf.png"}, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("je delší, než systém dovolí (4096 bajtů celá, 255 bajtů jedno jméno)"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("neexistuje"), std::string::npos) << run.err;
    fs::remove_all(dir.path() / step);
}

// A stdout whose reader has gone or that is not open is a write error like
// any other: one Czech line and exit status 2, never a death by SIGPIPE.
TEST(CliFiles, StdoutThatCannotBeWrittenIsOneCzechLine)
{
    using Output = CalcSetting::Output;
    const std::string gone = "druhá strana roury už nečte";
    const std::string closed = "soubor není otevřený (zavřený popisovač)";
    for (const auto& [args, output, cause] :
         {std::tuple{std::vector<std::string>{"--variants"}, Output::ReaderGone, gone},
          std::tuple{std::vector<std::string>{"--variants", "--json"}, Output::ReaderGone, gone},
          std::tuple{std::vector<std::string>{"--chart", "graf.png"}, Output::ReaderGone, gone},
          std::tuple{std::vector<std::string>{}, Output::Closed, closed}}) {
        const TempDir dir;
        CalcSetting setting;
        setting.output = output;
        const CalcRun run = runCalc(args, dir.path(), setting);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_EQ(run.err, "termiva-calc: výsledek nelze zapsat na standardní výstup: " + cause + "\n");
        EXPECT_EQ(sortedFilesIn(dir.path()), std::vector<std::string>{}) << "the picture follows the report";
    }
}

// One rule for every output: the files take their places only once the
// report is out, so a stdout that fails leaves every target as it was, and
// a file that cannot be written keeps the report from stdout.
TEST(CliFiles, FilesAppearOnlyOnceTheReportIsOut)
{
    const TempDir dir;
    writeFile(dir.path() / "stary.pdf", oldContent);
    const std::vector<std::string> all = {"--save-design", "navrh.tuv", "--report", "stary.pdf", "--chart", "graf.svg"};
    for (const CalcSetting& setting : {CalcSetting{{}, "/dev/full", {}}, CalcSetting{{}, {}, {}, CalcSetting::Output::ReaderGone}}) {
        const CalcRun run = runCalc(all, dir.path(), setting);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("termiva-calc: výsledek nelze zapsat na standardní výstup: ")) << run.err;
        EXPECT_EQ(sortedFilesIn(dir.path()), std::vector<std::string>{"stary.pdf"});
        EXPECT_EQ(readFile(dir.path() / "stary.pdf"), oldContent);
    }

    // The last file refused: nothing on stdout but the one error document.
    fs::create_directory(dir.path() / "graf.svg");
    const CalcRun refused = runCalc({"--json", "--save-design", "navrh.tuv", "--report", "novy.pdf", "--chart", "graf.svg"},
                                    dir.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "termiva-calc: --chart: „graf.svg“ je složka, ne soubor\n");
    EXPECT_NE(refused.out.find("\"error\""), std::string::npos) << refused.out;
    EXPECT_EQ(refused.out.find("\"formatVersion\""), refused.out.rfind("\"formatVersion\"")) << "one document";
    EXPECT_EQ(sortedFilesIn(dir.path()), (std::vector<std::string>{"graf.svg", "stary.pdf"}));

    const CalcRun written = runCalc({"--save-design", "navrh.tuv", "--report", "novy.pdf"}, dir.path());
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(written.out.starts_with("Rozpis odběru: předvolba 1\n"));
    EXPECT_EQ(sortedFilesIn(dir.path()), (std::vector<std::string>{"graf.svg", "navrh.tuv", "novy.pdf", "stary.pdf"}));
}

// A design file and a text or JSON report need no toolkit: the runs that
// write or read one start without a single Qt library, as the loader
// tells (LD_DEBUG=files names every library it maps).
TEST(CliFiles, DesignFilesAndReportsLoadNoQt)
{
    const TempDir dir;
    writeFile(dir.path() / "navrh.tuv", oldContent);
    for (const auto& args : {std::vector<std::string>{"--save-design", "navrh.tuv"},
                             std::vector<std::string>{"--design", "navrh.tuv", "--json"},
                             std::vector<std::string>{"--preset", "2"}}) {
        const CalcRun run = runCalc(args, dir.path(), CalcSetting{{"LD_DEBUG=files"}, {}, {}});
        EXPECT_EQ(run.status, 0) << args[0] << ": " << run.err;
        EXPECT_NE(run.err.find("file=libc.so"), std::string::npos) << "the loader told nothing";
        EXPECT_EQ(run.err.find("libQt"), std::string::npos) << args[0];
    }
    EXPECT_TRUE(readFile(dir.path() / "navrh.tuv").starts_with("termiva-navrh 1\n"));
}

// An option the run does not use is refused, not dropped without a word.
TEST(CliFiles, OptionsTheRunWouldNotUseAreRefused)
{
    const std::string longCaption(201, 'x');
    for (const auto& [args, err] : {
             std::pair{std::vector<std::string>{"--variants", "--report", "v.pdf"},
                       "volby --variants a --report nelze použít zároveň"},
             std::pair{std::vector<std::string>{"--variants", "--caption", "Brno"},
                       "volby --variants a --caption nelze použít zároveň"},
             std::pair{std::vector<std::string>{"--caption", "Brno"},
                       "--caption: popisek patří k protokolu, chybí volba --report"},
             std::pair{std::vector<std::string>{"--report", "p.pdf", "--caption", longCaption},
                       "--caption: popisek má víc než 200 znaků"},
         }) {
        const TempDir dir;
        const CalcRun run = runCalc(args, dir.path());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "termiva-calc: " + std::string(err) + "\n");
        EXPECT_EQ(sortedFilesIn(dir.path()), std::vector<std::string>{});
    }
}

// A design's name with a newline is shown escaped, in the text report as in
// the PDF, and never splits the line.
TEST(CliFiles, DesignNameWithANewlineIsShownEscaped)
{
    const TempDir dir;
    const CalcRun saved = runCalc({"--save-design", "a\nb.tuv"}, dir.path());
    ASSERT_EQ(saved.status, 0) << saved.err;
    const CalcRun run = runCalc({"--design", "a\nb.tuv", "--report", "p.pdf"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("Rozpis odběru: návrh a\\x0ab.tuv\nPerioda odběru:")) << run.out;
    const std::string pdfText = commandOutput("pdftotext -layout '" + (dir.path() / "p.pdf").string() + "' -");
    EXPECT_NE(pdfText.find("návrh a\\x0ab.tuv"), std::string::npos) << pdfText;
}

}  // namespace
}  // namespace termiva::cli::test
