// termiva-calc --chart: the result window written as a PNG, SVG or PDF
// picture by the real program, checked against the core's chart geometry;
// and the faults that leave no file behind.

#include "calc_process.h"
#include "cli/design_run.h"
#include "cli/options.h"

#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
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

// The chart of curve 1 with the defaults, as the core draws it.
ChartGeometry curve1Chart()
{
    const auto run = runDesign(*parseOptions({}));
    return std::get<DesignRun>(run).result.chart;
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
    const ChartGeometry chart = curve1Chart();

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
    EXPECT_TRUE(near(image, ChartGeometry::origin, 1000, isBlack));  // y axis
    EXPECT_TRUE(near(image, 6000, ChartGeometry::axisY, isBlack));   // x axis
    EXPECT_FALSE(near(image, 2500, 1000, isBlack));                  // above the curves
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

TEST(CliChart, LongTableMakesATallerPicture)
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
    EXPECT_GT(image.height(), pictureHeight);
    // The last row's volume stands in the picture: it is not white there.
    bool inked = false;
    for (int x = 2160 / 15; x < (2160 + 1455) / 15; ++x)
        for (int y = image.height() - 60; y < image.height(); ++y)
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
                       "termiva-calc: --chart: soubor „/proc/termiva-graf.pdf“ nelze vytvořit"},
        ChartErrorCase{"DesignFailsItsCheck",
                       {"--cold", "60", "--outlet", "45", "--chart", "graf.svg"},
                       1,
                       "termiva-calc: Je zvykem, že studená je chladnější než teplá"}),
    [](const testing::TestParamInfo<ChartErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace termiva::cli::test
