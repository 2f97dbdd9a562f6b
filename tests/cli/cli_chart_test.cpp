// termiva-calc --chart: the result window written as a PNG, SVG or PDF
// picture by the real program, checked against the core's chart geometry;
// and the faults that leave no file behind.

#include "calc_process.h"
#include "cli/design_run.h"
#include "cli/options.h"
#include "core/window_chart.h"

#include <QImage>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace termiva::cli::test {
namespace {

namespace fs = std::filesystem;

// The window's inner area, 10605 x 8805 twips at 15 twips a pixel.
constexpr int pictureWidth = 707;
constexpr int pictureHeight = 587;

std::vector<std::string> filesIn(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

std::vector<std::string> sortedFilesIn(const fs::path& dir)
{
    std::vector<std::string> names = filesIn(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// The chart of curve 1 with the defaults, as the core draws it.
WindowChart curve1Chart()
{
    const auto run = runDesign(*parseOptions({}));
    return windowChart(std::get<DesignRun>(run).result.chart);
}

// Whether the colour lies within a pixel of the point given in twips: the
// chart is drawn without smoothing, so a stroke lands on the nearest pixel.
template <typename Match> bool near(const QImage& image, double xTwips, double yTwips, Match match)
{
    const int x = static_cast<int>(std::lround(xTwips / 15));
    const int y = static_cast<int>(std::lround(yTwips / 15));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (match(image.pixelColor(x + dx, y + dy)))
                return true;
    return false;
}

bool isPurple(const QColor& c)
{
    return c == QColor(128, 0, 128);
}

bool isBlack(const QColor& c)
{
    return c == QColor(0, 0, 0);
}

// Every format: the same report on stdout as without --chart, nothing on
// stderr, and a complete picture of the window's size.
struct FormatCase {
    const char* name;
    const char* file;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliChartFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(CliChartFormats, WholePictureBesideTheReport)
{
    const TempDir dir;
    const CalcRun plain = runCalc({});
    const CalcRun run = runCalc({"--chart", GetParam().file}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, plain.out);
    // Only the picture: no temporary file left beside it.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{GetParam().file});

    const fs::path file = dir.path() / GetParam().file;
    const std::string bytes = readFile(file);
    const std::string extension = file.extension().string();
    if (extension == ".png" || extension == ".PNG") {
        ASSERT_TRUE(bytes.starts_with("\x89PNG\r\n\x1a\n"));
        const QImage image(QString::fromStdString(file.string()));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), pictureWidth);
        EXPECT_EQ(image.height(), pictureHeight);
    } else if (extension == ".svg") {
        QXmlStreamReader xml(QByteArray::fromStdString(bytes));
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name().toString().toStdString(), "svg");
        EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")).toString().toStdString(), "0 0 707 587");
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_NE(bytes.find("E = 356,5kWh"), std::string::npos);
    } else {
        ASSERT_TRUE(bytes.starts_with("%PDF-"));
        const std::string info = commandOutput("pdfinfo '" + file.string() + "'");
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        // 707 x 587 pixels of 3/4 point.
        EXPECT_NE(info.find("Page size:       530 x 440 pts"), std::string::npos) << info;
        const std::string text = commandOutput("pdftotext '" + file.string() + "' -");
        for (const char* expected : {"E = 356,5kWh", "6812,5", "31,1 kW", "745,77 kWh", "časový interval", "8000"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CliChartFormats,
                         testing::Values(FormatCase{"Png", "graf.png"}, FormatCase{"PngInCapitals", "GRAF.PNG"},
                                         FormatCase{"Svg", "graf.svg"}, FormatCase{"Pdf", "graf.pdf"}),
                         [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(CliChart, PngShowsTheCoreChart)
{
    const TempDir dir;
    ASSERT_EQ(runCalc({"--chart", "graf.png"}, dir.path()).status, 0);
    const QImage image(QString::fromStdString((dir.path() / "graf.png").string()));
    ASSERT_FALSE(image.isNull());
    const WindowChart chart = curve1Chart();

    const ChartLine& supply = chart.supply;
    for (double part : {0.1, 0.5, 0.9})
        EXPECT_TRUE(near(image, supply.from.x + (supply.to.x - supply.from.x) * part,
                         supply.from.y + (supply.to.y - supply.from.y) * part, isPurple))
            << "supply at " << part;
    // Ten pixels above the line, no purple.
    EXPECT_FALSE(near(image, (supply.from.x + supply.to.x) / 2, (supply.from.y + supply.to.y) / 2 - 150, isPurple));
    for (std::size_t i = 1; i < chart.demand.size(); ++i) {
        const ChartPoint a = chart.demand[i - 1];
        const ChartPoint b = chart.demand[i];
        EXPECT_TRUE(near(image, (a.x + b.x) / 2, (a.y + b.y) / 2, isBlack)) << "demand segment " << i;
    }
    EXPECT_TRUE(near(image, WindowChart::origin, 1000, isBlack));    // y axis
    EXPECT_TRUE(near(image, 6000, WindowChart::axisY, isBlack));     // x axis
    EXPECT_FALSE(near(image, 2500, 1000, isBlack));                  // above the curves
}

// Under blocks the supply runs on after the last block, flat, to the
// period's end, and E is marked at its gap.
TEST(CliChart, PngBlocksSupplyReachesThePeriodEnd)
{
    const TempDir dir;
    const std::vector<std::string> args{"--preset", "1", "--heating", "0-6", "--heating", "13-15"};
    std::vector<std::string> withChart = args;
    withChart.insert(withChart.end(), {"--chart", "graf.png"});
    ASSERT_EQ(runCalc(withChart, dir.path()).status, 0);
    const QImage image(QString::fromStdString((dir.path() / "graf.png").string()));
    ASSERT_FALSE(image.isNull());
    const std::vector<std::string_view> typed(args.begin(), args.end());
    const auto run = runDesign(*parseOptions(typed));
    const WindowChart chart = windowChart(std::get<DesignRun>(run).result.chart);
    const ChartPoint last = chart.supplyLine.back();
    EXPECT_NEAR(last.x, WindowChart::origin + 4000, 0.01);
    for (double part : {0.2, 0.5, 0.9}) {
        const ChartPoint before = chart.supplyLine[chart.supplyLine.size() - 2];
        EXPECT_TRUE(near(image, before.x + (last.x - before.x) * part, last.y, isPurple)) << "after the last block";
    }
    ASSERT_TRUE(chart.energyGap);
    const ChartLine gap = *chart.energyGap;
    int dark = 0;
    for (double part = 0.1; part < 0.9; part += 0.05)
        dark += near(image, gap.from.x, gap.from.y + (gap.to.y - gap.from.y) * part, isBlack) ? 1 : 0;
    EXPECT_GE(dark, 8) << "E's dashed gap";
}

// The export draws its face with a font configuration of its own; the
// picture must be the one the machine's configuration gives.
TEST(CliChart, OwnFontConfigurationDrawsAsTheMachines)
{
    const fs::path machineConfig = "/etc/fonts/fonts.conf";
    if (!fs::exists(machineConfig))
        GTEST_SKIP() << "no font configuration at " << machineConfig;
    const char* userConfig = std::getenv("FONTCONFIG_FILE");
    const std::string saved = userConfig ? userConfig : "";
    const TempDir dir;
    unsetenv("FONTCONFIG_FILE");
    const CalcRun own = runCalc({"--chart", "own.png"}, dir.path());
    setenv("FONTCONFIG_FILE", machineConfig.c_str(), 1);
    const CalcRun machine = runCalc({"--chart", "machine.png"}, dir.path());
    if (userConfig)
        setenv("FONTCONFIG_FILE", saved.c_str(), 1);
    else
        unsetenv("FONTCONFIG_FILE");
    ASSERT_EQ(own.status, 0) << own.err;
    ASSERT_EQ(machine.status, 0) << machine.err;

    const QImage ownPicture(QString::fromStdString((dir.path() / "own.png").string()));
    const QImage machinePicture(QString::fromStdString((dir.path() / "machine.png").string()));
    ASSERT_FALSE(ownPicture.isNull());
    EXPECT_EQ(ownPicture.convertToFormat(QImage::Format_RGB32), machinePicture.convertToFormat(QImage::Format_RGB32));
}

TEST(CliChart, LongTableGoesOnBesideItselfInAPictureOfTheSameSize)
{
    // Sixteen one-hour draws, heating from 6,5 to 20,5 h: eighteen rows.
    std::string schedule;
    for (int hour = 0; hour < 16; ++hour)
        schedule += std::to_string(hour) + ";" + std::to_string(hour == 15 ? 24 : hour + 1) + ";100\n";
    const TempDir dir;
    writeFile(dir.path() / "rozpis.txt", schedule);
    const CalcRun run = runCalc(
        {"--schedule", "rozpis.txt", "--heat-start", "6,5", "--heat-end", "20,5", "--chart", "graf.png"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(tableRows(run.out).size(), 18u);
    const QImage image(QString::fromStdString((dir.path() / "graf.png").string()));
    EXPECT_EQ(image.width(), pictureWidth);
    EXPECT_EQ(image.height(), pictureHeight);
    // Row 18 stands in the second block, level with row 3 of the first:
    // its volume is inked there, in the second block's volume column.
    bool inked = false;
    for (int x = 5400 / 15; x < (5400 + 1095) / 15; ++x)
        for (int y = 5160 / 15; y < (5160 + 255) / 15; ++y)
            inked = inked || image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked);
}

// A picture that cannot be written: one Czech line, nothing on stdout, and
// no file, whole or partial.
struct ChartErrorCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string line;
};

void PrintTo(const ChartErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliChartErrors : public testing::TestWithParam<ChartErrorCase> {};

TEST_P(CliChartErrors, NothingWritten)
{
    const ChartErrorCase& c = GetParam();
    const TempDir dir;
    fs::create_directory(dir.path() / "slozka.png");
    const CalcRun run = runCalc(c.args, dir.path());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.line + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"slozka.png"});
    EXPECT_TRUE(fs::is_empty(dir.path() / "slozka.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Chart, CliChartErrors,
    testing::Values(
        ChartErrorCase{"UnknownExtension",
                       {"--chart", "graf.jpg"},
                       2,
                       "termiva-calc: --chart: „graf.jpg“ nemá příponu .png, .svg ani .pdf"},
        ChartErrorCase{
            "NoExtension", {"--chart", "graf"}, 2, "termiva-calc: --chart: „graf“ nemá příponu .png, .svg ani .pdf"},
        ChartErrorCase{"OnlyAnExtension",
                       {"--chart", "slozka.png/.png"},
                       2,
                       "termiva-calc: --chart: „slozka.png/.png“ nemá příponu .png, .svg ani .pdf"},
        ChartErrorCase{"EmptyName", {"--chart="}, 2, "termiva-calc: --chart: chybí název souboru"},
        ChartErrorCase{
            "MissingDirectory", {"--chart", "chybi/graf.png"}, 2, "termiva-calc: --chart: složka „chybi“ neexistuje"},
        ChartErrorCase{"TargetIsADirectory",
                       {"--chart", "slozka.png"},
                       2,
                       "termiva-calc: --chart: „slozka.png“ je složka, ne soubor"},
        // Not even root may create a file there.
        ChartErrorCase{"Unwritable",
                       {"--chart", "/proc/termiva-graf.pdf"},
                       2,
                       "termiva-calc: --chart: soubor „/proc/termiva-graf.pdf“ nelze vytvořit: v této složce nelze "
                       "vytvářet soubory"},
        ChartErrorCase{"DesignFailsItsCheck",
                       {"--cold", "60", "--outlet", "45", "--chart", "graf.svg"},
                       1,
                       "termiva-calc: Je zvykem, že studená je chladnější než teplá"}),
    [](const testing::TestParamInfo<ChartErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace termiva::cli::test

namespace termiva::cli::test {
namespace {

// The environment of a run with the write faults of tests/faults loaded.
CalcSetting withFaults(std::vector<std::string> faults)
{
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The library is loaded ahead of the sanitizer's runtime on purpose.
    faults.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0");
    faults.push_back(std::string("LD_PRELOAD=") + TERMIVA_WRITE_FAULTS);
    return CalcSetting{faults, {}, {}};
}

const std::string oldContent = "the picture of the day before\n";

// A file fault: the cause told on one line, nothing on stdout, and the
// target as it was (the old file, or none) with nothing beside it.
struct FileFaultCase {
    const char* name;
    const char* file;
    std::vector<std::string> faults;
    bool oldFile;
    std::string cause;
};

void PrintTo(const FileFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliChartFileFaults : public testing::TestWithParam<FileFaultCase> {};

TEST_P(CliChartFileFaults, TargetAsItWas)
{
    const FileFaultCase& c = GetParam();
    const TempDir dir;
    if (c.oldFile)
        writeFile(dir.path() / c.file, oldContent);
    const CalcRun run = runCalc({"--chart", c.file}, dir.path(), withFaults(c.faults));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "termiva-calc: --chart: soubor „" + std::string(c.file) + "“ nelze zapsat: " + c.cause + "\n");
    EXPECT_EQ(run.out, "");
    if (c.oldFile) {
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{c.file});
        EXPECT_EQ(readFile(dir.path() / c.file), oldContent);
    } else {
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{});
    }
}

const std::string full = "na disku není místo";

INSTANTIATE_TEST_SUITE_P(
    Chart, CliChartFileFaults,
    testing::Values(FileFaultCase{"NoSpaceAtAll", "graf.png", {"TERMIVA_FAULT_SPACE=0"}, false, full},
                    FileFaultCase{"PngCutShort", "graf.png", {"TERMIVA_FAULT_SPACE=24576"}, true, full},
                    FileFaultCase{"SvgCutShort", "graf.svg", {"TERMIVA_FAULT_SPACE=8192"}, false, full},
                    FileFaultCase{"PdfCutShort", "graf.pdf", {"TERMIVA_FAULT_SPACE=1000"}, true, full},
                    FileFaultCase{"SyncFails", "graf.pdf", {"TERMIVA_FAULT_SYNC=1"}, true,
                                  "chyba vstupu a výstupu zařízení"}),
    [](const testing::TestParamInfo<FileFaultCase>& info) { return std::string(info.param.name); });

// A request to end that comes while the complete picture waits beside the
// old one: the program ends once the picture has taken the old one's place.
TEST(CliChart, EndAtTheRenameLeavesNoSideFile)
{
    const TempDir dir;
    writeFile(dir.path() / "graf.png", oldContent);
    const CalcRun run = runCalc({"--chart", "graf.png"}, dir.path(), withFaults({"TERMIVA_FAULT_TERM_AT_RENAME=1"}));
    EXPECT_EQ(run.status, -1) << "ended by the signal";
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"graf.png"});
    const QImage image(QString::fromStdString((dir.path() / "graf.png").string()));
    EXPECT_EQ(image.size(), QSize(pictureWidth, pictureHeight));
}

// The report and the picture stand or fall together: a stdout that cannot
// be written leaves no picture.
TEST(CliChart, FailingStdoutLeavesNoPicture)
{
    const TempDir dir;
    writeFile(dir.path() / "stary.png", oldContent);
    const std::string line = "termiva-calc: výsledek nelze zapsat na standardní výstup: na disku není místo\n";
    for (const char* file : {"novy.png", "stary.png"}) {
        const CalcRun run = runCalc({"--chart", file}, dir.path(), CalcSetting{{}, "/dev/full", {}});
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.err, line) << file;
    }
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"stary.png"});
    EXPECT_EQ(readFile(dir.path() / "stary.png"), oldContent);

    const CalcRun help = runCalc({"--help"}, {}, CalcSetting{{}, "/dev/full", {}});
    EXPECT_EQ(help.status, 2);
    EXPECT_EQ(help.err, "termiva-calc: nápovědu nelze zapsat na standardní výstup: na disku není místo\n");
}

// Targets that are not regular files are written into or refused, never
// replaced; a symbolic link is written through.
TEST(CliChart, LinkedFileGetsThePicture)
{
    const TempDir dir;
    fs::create_directory(dir.path() / "obrazky");
    writeFile(dir.path() / "obrazky" / "graf.png", oldContent);
    fs::create_symlink("obrazky/graf.png", dir.path() / "odkaz.png");
    // A link to a file not there yet makes that file, as the shell does.
    fs::create_symlink("obrazky/novy.png", dir.path() / "novy.png");
    for (const char* link : {"odkaz.png", "novy.png"}) {
        const CalcRun run = runCalc({"--chart", link}, dir.path());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(dir.path() / link));
    }
    for (const char* file : {"graf.png", "novy.png"}) {
        const QImage image(QString::fromStdString((dir.path() / "obrazky" / file).string()));
        EXPECT_EQ(image.size(), QSize(pictureWidth, pictureHeight)) << file;
    }
    EXPECT_EQ(sortedFilesIn(dir.path() / "obrazky"), (std::vector<std::string>{"graf.png", "novy.png"}));
}

// The nodes are the test's own: a program that replaced its target would
// otherwise replace the machine's /dev/null.
TEST(CliChart, DeviceNodeStaysADevice)
{
    const TempDir dir;
    const fs::path full = dir.path() / "plny.png";
    const fs::path null = dir.path() / "nic.png";
    if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0 || mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making device nodes needs root";
    fs::create_symlink("nic.png", dir.path() / "odkaz.png");
    for (const char* target : {"nic.png", "odkaz.png"}) {
        const CalcRun ok = runCalc({"--chart", target}, dir.path());
        EXPECT_EQ(ok.status, 0) << target << ": " << ok.err;
    }
    EXPECT_TRUE(fs::is_symlink(dir.path() / "odkaz.png"));
    const CalcRun failed = runCalc({"--chart", "plny.png"}, dir.path());
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.err, "termiva-calc: --chart: soubor „plny.png“ nelze zapsat: na disku není místo\n");
    EXPECT_EQ(failed.out, "") << "the report follows the picture";
    EXPECT_TRUE(fs::is_character_file(full));
    EXPECT_TRUE(fs::is_character_file(null));
}

TEST(CliChart, PipeGetsThePictureItsReaderReads)
{
    const TempDir dir;
    const fs::path pipe = dir.path() / "roura.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const CalcRun unread = runCalc({"--chart", "roura.png"}, dir.path());
    EXPECT_EQ(unread.status, 2);
    EXPECT_EQ(unread.err, "termiva-calc: --chart: do roury „roura.png“ nikdo nečte\n");

    // Opened before the program runs, so that it finds a reader; poll()
    // waits for the first writer, as a reader in a shell would.
    const int readFd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readFd, 0);
    std::string received;
    std::thread reader([&] {
        pollfd waiting{readFd, POLLIN, 0};
        char buffer[4096];
        while (poll(&waiting, 1, -1) > 0) {
            const ssize_t n = read(readFd, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EAGAIN))
                break;
            if (n > 0)
                received.append(buffer, static_cast<std::size_t>(n));
        }
    });
    const CalcRun run = runCalc({"--chart", "roura.png"}, dir.path());
    // A writer of its own ends the reader when the program never came.
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    reader.join();
    close(readFd);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(received.starts_with("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(received)).size(), QSize(pictureWidth, pictureHeight));
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(CliChart, SocketIsRefused)
{
    const TempDir dir;
    const fs::path path = dir.path() / "soket.png";
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const CalcRun run = runCalc({"--chart", "soket.png"}, dir.path());
    close(socketFd);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "termiva-calc: --chart: „soket.png“ není obyčejný soubor ani zařízení, zapsat do něj nelze\n");
    EXPECT_TRUE(fs::is_socket(path));
}

// A real small disk, as a user meets a full one: a 64 KiB tmpfs mounted for
// the test, which needs root (CI runs as root).
class SmallDisk {
public:
    explicit SmallDisk(fs::path where) : m_where(std::move(where))
    {
        fs::create_directory(m_where);
        m_mounted = mount("tmpfs", m_where.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(m_where.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    bool makeReadOnly() { return mount(nullptr, m_where.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
    const fs::path& path() const { return m_where; }

private:
    fs::path m_where;
    bool m_mounted = false;
};

TEST(CliChart, FullAndReadOnlyDiskKeepTheOldFile)
{
    const TempDir dir;
    SmallDisk disk(dir.path() / "disk");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    // One page of 4 KiB left: less than any picture.
    writeFile(disk.path() / "vypln", std::string(56 * 1024, 'x'));
    writeFile(disk.path() / "stary.pdf", oldContent);
    const std::vector<std::string> before = sortedFilesIn(disk.path());
    for (const char* file : {"graf.pdf", "graf.png", "graf.svg", "stary.pdf"}) {
        const CalcRun run = runCalc({"--chart", file}, disk.path());
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.err, "termiva-calc: --chart: soubor „" + std::string(file) + "“ nelze zapsat: " + full + "\n");
        EXPECT_EQ(run.out, "") << file;
    }
    EXPECT_EQ(sortedFilesIn(disk.path()), before);
    EXPECT_EQ(readFile(disk.path() / "stary.pdf"), oldContent);

    ASSERT_TRUE(disk.makeReadOnly());
    const CalcRun run = runCalc({"--chart", "stary.pdf"}, disk.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "termiva-calc: --chart: soubor „stary.pdf“ nelze vytvořit: disk je jen pro čtení\n");
    EXPECT_EQ(readFile(disk.path() / "stary.pdf"), oldContent);
}

}  // namespace
}  // namespace termiva::cli::test
