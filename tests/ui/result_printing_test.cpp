// The result window printed for real: through Qt Print Support and a CUPS
// queue that writes PDF files (tools/printer-queue), and with no default
// printer at all. Each case runs as its own ctest entry, in the environment
// it needs (tests/ui/CMakeLists.txt).

// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/chart_geometry.h"
#include "core/design_state.h"
#endif
#include "pipeline_driver.h"
#include "result_window.h"
#include "shell.h"
#include "toolkit/printer.h"
#include "toolkit/printing.h"
#include "toolkit/twips.h"
#include "ui_test_support.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

class ResultPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareApplication();
        setPrintHandler(printOnDefaultPrinter);  // as the program does
        setDocumentPrintHandler(printDocumentOnDefaultPrinter);
    }
    void init();
    void cleanup();

    void printsOnTheDefaultPrinter();
    void withoutADefaultPrinter();
    void printsTheReportOnTheDefaultPrinter();
    void reportWithoutADefaultPrinter();

private:
    ResultWindow& window() { return m_shell->resultWindow(); }
    void showCurve1();
    void choosePrint() { window().findChild<QAction*>(u"kone"_s)->trigger(); }
    // "Tisk protokolu", the caption dialog answered with `caption`.
    void choosePrintReport(const QString& caption);
    // The queue of tools/printer-queue as this process's default printer,
    // its directory emptied; false when there is none.
    bool useTheTestQueue(QDir& pdfDir);

    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<MessageRecorder> m_messages;
};

namespace {

// A program's standard output, or nothing when it cannot run or fails.
std::optional<QByteArray> run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// CUPS prints in the background: the first complete PDF file that appears
// in the directory within the time allowed.
QString waitForPdf(const QDir& dir, int seconds)
{
    const QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        for (const QString& name : dir.entryList({u"*.pdf"_s}, QDir::Files)) {
            const QString path = dir.filePath(name);
            if (run(u"pdfinfo"_s, {path}))
                return path;
        }
        QThread::msleep(200);
    }
    return {};
}

bool isPurple(QRgb pixel)
{
    return qRed(pixel) - qGreen(pixel) > 50 && qBlue(pixel) - qGreen(pixel) > 50;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128 && !isPurple(pixel);
}

bool darkNear(const QImage& page, QPointF point, int reach)
{
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint p = point.toPoint() + QPoint(dx, dy);
            if (page.rect().contains(p) && isDark(page.pixel(p)))
                return true;
        }
    return false;
}

}  // namespace

void ResultPrintingTest::init()
{
    m_messages = std::make_unique<MessageRecorder>();
    m_shell = std::make_unique<Shell>();
}

void ResultPrintingTest::cleanup()
{
    forgetDialogAnswers();
    m_shell.reset();
    m_messages.reset();
}

void ResultPrintingTest::showCurve1()
{
    acceptNotice(*m_shell);
    loadPreset(*m_shell, u"1"_s);
    pressCalculate(*m_shell);
    QVERIFY(window().isVisible());
    QVERIFY(window().chart());
    m_messages->clear();
}

bool ResultPrintingTest::useTheTestQueue(QDir& pdfDir)
{
    const QString queue = qEnvironmentVariable("TERMIVA_PRINT_QUEUE");
    pdfDir = QDir(qEnvironmentVariable("TERMIVA_PRINT_PDF_DIR"));
    if (queue.isEmpty() || pdfDir.path() == u"."_s)
        return false;
    // The queue is the default of this process only.
    qputenv("PRINTER", queue.toLocal8Bit());
    qunsetenv("LPDEST");
    if (QPrinterInfo::defaultPrinter().printerName() != queue)
        qFatal("the test queue is not the default printer");
    for (const QString& name : pdfDir.entryList({u"*.pdf"_s}, QDir::Files))
        QFile::remove(pdfDir.filePath(name));
    return true;
}

void ResultPrintingTest::choosePrintReport(const QString& caption)
{
    onNextDialog([caption](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        edit->selectAll();
        typeText(edit, caption);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    window().findChild<QAction*>(u"tiskProtokolu"_s)->trigger();
}

void ResultPrintingTest::printsOnTheDefaultPrinter()
{
    QDir pdfDir;
    if (!useTheTestQueue(pdfDir))
        QSKIP("needs the PDF queue of tools/printer-queue (tools/test sets it up)");

    showCurve1();
    choosePrint();
    QCOMPARE(m_messages->shown().size(), 1);  // the caption question, answered No
    const QString pdf = waitForPdf(pdfDir, 90);
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF");

    const auto info = run(u"pdfinfo"_s, {pdf});
    QVERIFY(info);
    QVERIFY2(info->contains("Pages:           1\n"), info->constData());
    const auto text = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(text);
    for (const char* expected : {"E = 356,5kWh", "6812,5", "31,1 kW", "745,77 kWh", "Objem", "Výkon", "objem", "8000"})
        QVERIFY2(text->contains(expected), expected);
    QVERIFY2(!text->contains("Graf 1"), "the caption was not asked for");

    QTemporaryDir scratch;
    QVERIFY(run(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-png"_s, u"-singlefile"_s, pdf, scratch.filePath(u"page"_s)}));
    const QImage page(scratch.filePath(u"page.png"_s));
    QVERIFY(!page.isNull());

    // The supply line is the only purple on the page, and it fixes where the
    // chart stands: its ends are the heating start and end of the geometry.
    QPoint left(page.width(), 0);
    QPoint right(-1, 0);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (isPurple(page.pixel(x, y))) {
                if (x < left.x())
                    left = {x, y};
                if (x >= right.x())
                    right = {x, y};
            }
    QVERIFY2(right.x() - left.x() > page.width() / 3, "no supply line across the page");
    QVERIFY2(left.y() > right.y(), "the supply line does not rise");
    const ChartGeometry& chart = *window().chart();
    const ChartLine& supply = chart.supply;
    const double scale = (right.x() - left.x()) / double(supply.to.x - supply.from.x);
    auto onPage = [&](double x, double y) {
        return QPointF(left.x() + (x - supply.from.x) * scale, left.y() + (y - supply.from.y) * scale);
    };
    // The demand curve at the middle of each segment, and both axes.
    for (std::size_t i = 1; i < chart.demand.size(); ++i) {
        const ChartPoint a = chart.demand[i - 1];
        const ChartPoint b = chart.demand[i];
        QVERIFY2(darkNear(page, onPage((a.x + b.x) / 2, (a.y + b.y) / 2), 2), qPrintable(u"demand %1"_s.arg(i)));
    }
    QVERIFY(darkNear(page, onPage(ChartGeometry::origin, 1000), 2));
    QVERIFY(darkNear(page, onPage(6000, ChartGeometry::axisY), 2));
    // Between the curves, and above the chart, the page stays white.
    QVERIFY(!darkNear(page, onPage(2500, 2600), 3));
    QVERIFY(!darkNear(page, onPage(2500, 1000), 3));
}

void ResultPrintingTest::withoutADefaultPrinter()
{
    // ctest points this process at a CUPS server that does not exist.
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "this case needs a process without a default printer");
    showCurve1();
    const QImage before = window().client()->grab().toImage();
    choosePrint();

    QCOMPARE(m_messages->shown().size(), 2);
    QCOMPARE(m_messages->shown()[0].buttons, MessageButtons::YesNo);
    const MessageRequest failure = m_messages->shown()[1];
    QCOMPARE(failure.text, u"The form can't be printed."_s);
    QCOMPARE(failure.title, u"Termiva"_s);
    QCOMPARE(failure.buttons, MessageButtons::Ok);
    QVERIFY(!m_shell->navrh().popisekVyzadan);
    QVERIFY(!find<QLineEdit>(&window(), u"Textpopis"_s)->isVisible());
    QCOMPARE(window().client()->grab().toImage(), before);
    QVERIFY(window().isVisible());
    QVERIFY(!m_shell->hasEnded());
}

// The report through the print filter, on paper as the queue writes it.
// The queue's chain (pdftocairo to PostScript, then Ghostscript) keeps in
// its text layer only the letters of Windows-1252 (á, é, í, ý, š, ž, …);
// č, ě, ř, ů come out as shapes without text, whatever the document. The
// report saved as PDF keeps them all (result_report_test).
void ResultPrintingTest::printsTheReportOnTheDefaultPrinter()
{
    QDir pdfDir;
    if (!useTheTestQueue(pdfDir))
        QSKIP("needs the PDF queue of tools/printer-queue (tools/test sets it up)");
    showCurve1();
    choosePrintReport(u"Kotelna Žižkov"_s);
    QVERIFY(m_messages->shown().isEmpty());
    const QString pdf = waitForPdf(pdfDir, 90);
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF");

    const auto info = run(u"pdfinfo"_s, {pdf});
    QVERIFY(info);
    QVERIFY2(info->contains("Pages:           1\n"), info->constData());
    QVERIFY2(info->contains("(A4)"), info->constData());
    const auto text = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(text);
    const QString page = QString::fromUtf8(*text);
    for (const QString& expected :
         {u"Návrh zásobníku teplé užitkové vody"_s, u"Kotelna Žižkov"_s, u"Teplota výstupní vody"_s,
          u"Vstupní údaje"_s, u"E = 356,5 kWh"_s, u"6812,5 l"_s, u"31,1 kW"_s, u"745,77 kWh"_s})
        QVERIFY2(page.contains(expected), qPrintable(expected + u"\n"_s + page));
}

void ResultPrintingTest::reportWithoutADefaultPrinter()
{
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "this case needs a process without a default printer");
    showCurve1();
    choosePrintReport(u"Graf 1"_s);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().text,
             u"Protokol nelze vytisknout: není nastavena výchozí tiskárna, nebo tiskárna tisk odmítla."_s);
    QVERIFY(window().isVisible());
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::ResultPrintingTest)
#include "result_printing_test.moc"
