// The result window printed for real: on a CUPS queue that writes PDF files
// (tools/printer-queue), on that queue while it refuses jobs, on a print
// server that has stopped answering, and with no default printer at all.
// Each case runs as its own ctest entry, in the environment it needs
// (tests/ui/CMakeLists.txt).

// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/design_state.h"
#include "output/printer.h"
#include "core/window_chart.h"
#endif
#include "pipeline_driver.h"
#include "result_window.h"
#include "shell.h"
#include "toolkit/printing.h"
#include "toolkit/twips.h"
#include "ui_test_support.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <QTimer>
#include <QtMath>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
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
        output::setDocumentPrintHandler(output::printDocumentOnDefaultPrinter);
    }
    void init();
    void cleanup();

    void printsOnTheDefaultPrinter();
    void printsOnALetterQueue();
    void queueRefusingJobs();
    void printServerStopped();
    void withoutADefaultPrinter();
    void longCaptionPrintsWhole();
    void printsTheReportOnTheDefaultPrinter();
    void printsTheReportOnALetterQueue();
    void reportWithoutADefaultPrinter();
    void reportWithoutThePrintSystem();

private:
    ResultWindow& window() { return m_shell->resultWindow(); }
    void showCurve1();
    void choosePrint() { window().findChild<QAction*>(u"kone"_s)->trigger(); }
    void expectFailureMessage();
    // "Tisk protokolu", the caption dialog answered with `caption`.
    void choosePrintReport(const QString& caption);
    // A queue of tools/printer-queue as this process's default printer, its
    // directory emptied; false when there is none. The A4 queue, or the one
    // set up for US Letter.
    enum class Paper { A4, Letter };
    bool useTheTestQueue(QDir& pdfDir, Paper paper = Paper::A4);
    // The printed page: one page of the queue's paper, drawn at least 1 cm
    // from every edge.
    void expectPageOnPaper(const QString& pdf, Paper paper);
    // "Tisk protokolu" on the queue of that paper, and what it printed.
    void printReportOn(Paper paper);
    // "Tisk protokolu" where it cannot print: the one message, and the window
    // still there.
    void printReportFailsWith(const QString& message);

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

// The test run's queue as the default printer of this process, or empty.
QString useTheRunsQueue(const char* variable = "TERMIVA_PRINT_QUEUE")
{
    const QString queue = qEnvironmentVariable(variable);
    if (!queue.isEmpty()) {
        qputenv("PRINTER", queue.toLocal8Bit());
        qunsetenv("LPDEST");
    }
    return queue;
}

// A print server of the test's own, on a socket in a scratch directory:
// the machine's scheduler, which other test runs use, is left alone.
class OwnPrintServer {
public:
    OwnPrintServer()
    {
        const QString root = m_dir.path();
        m_socket = m_dir.filePath(u"cups.sock"_s);
        for (const char* sub : {"cache", "spool", "state", "tmp"})
            QDir(root).mkdir(QString::fromLatin1(sub));
        writeText(u"cupsd.conf"_s, u"Listen %1\nLogLevel warn\nBrowsing No\n"
                                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"_s.arg(m_socket));
        writeText(u"cups-files.conf"_s,
                  u"ServerRoot %1\nCacheDir %1/cache\nRequestRoot %1/spool\nStateDir %1/state\nTempDir %1/tmp\n"
                  "ErrorLog %1/error_log\nAccessLog %1/access_log\nPageLog %1/page_log\n"_s.arg(
                      root));
        m_cupsd.setProgram(u"/usr/sbin/cupsd"_s);
        m_cupsd.setArguments({u"-f"_s, u"-c"_s, m_dir.filePath(u"cupsd.conf"_s), u"-s"_s,
                              m_dir.filePath(u"cups-files.conf"_s)});
        m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
        m_cupsd.start();
        if (!m_cupsd.waitForStarted(10000))
            return;
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_cupsd.state() == QProcess::Running && !answers())
            QThread::msleep(50);
    }
    ~OwnPrintServer()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(m_cupsd.processId()), SIGCONT);
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(10000);
    }
    OwnPrintServer(const OwnPrintServer&) = delete;
    OwnPrintServer& operator=(const OwnPrintServer&) = delete;

    bool running() const { return m_cupsd.state() == QProcess::Running && answers(); }
    const QString& socket() const { return m_socket; }
    bool stop() { return ::kill(static_cast<pid_t>(m_cupsd.processId()), SIGSTOP) == 0; }

private:
    void writeText(const QString& name, const QString& text)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    bool answers() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = m_socket.toLocal8Bit();
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_cupsd;
};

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

bool ResultPrintingTest::useTheTestQueue(QDir& pdfDir, Paper paper)
{
    const bool letter = paper == Paper::Letter;
    const QString queue = useTheRunsQueue(letter ? "TERMIVA_PRINT_LETTER_QUEUE" : "TERMIVA_PRINT_QUEUE");
    pdfDir = QDir(qEnvironmentVariable(letter ? "TERMIVA_PRINT_LETTER_PDF_DIR" : "TERMIVA_PRINT_PDF_DIR"));
    if (queue.isEmpty() || pdfDir.path() == u"."_s)
        return false;
    if (QPrinterInfo::defaultPrinter().printerName() != queue)
        qFatal("the test queue is not the default printer");
    for (const QString& name : pdfDir.entryList({u"*.pdf"_s}, QDir::Files))
        QFile::remove(pdfDir.filePath(name));
    return true;
}

void ResultPrintingTest::expectPageOnPaper(const QString& pdf, Paper paper)
{
    const auto info = run(u"pdfinfo"_s, {pdf});
    QVERIFY(info);
    QVERIFY2(info->contains("Pages:           1\n"), info->constData());
    // What the queue wrote is the paper it was set up for, not scaled to it.
    const QByteArray size = paper == Paper::A4 ? "pts (A4)" : "612 x 792 pts (letter)";
    QVERIFY2(info->contains(size), info->constData());

    QTemporaryDir scratch;
    constexpr int dpi = 100;
    QVERIFY(run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-png"_s, u"-singlefile"_s, pdf,
                                scratch.filePath(u"page"_s)}));
    const QImage page(scratch.filePath(u"page.png"_s));
    QVERIFY(!page.isNull());
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    QVERIFY2(ink.width() > page.width() / 2, "hardly anything printed");
    const int centimetre = qFloor(dpi / 2.54);
    const QString margins = u"ink %1,%2 to %3,%4 on %5 x %6"_s.arg(ink.left()).arg(ink.top()).arg(ink.right())
                                .arg(ink.bottom()).arg(page.width()).arg(page.height());
    QVERIFY2(ink.left() >= centimetre && ink.top() >= centimetre, qPrintable(margins));
    QVERIFY2(page.width() - 1 - ink.right() >= centimetre && page.height() - 1 - ink.bottom() >= centimetre,
             qPrintable(margins));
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

    expectPageOnPaper(pdf, Paper::A4);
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
    const WindowChart& chart = *window().chart();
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
    QVERIFY(darkNear(page, onPage(WindowChart::origin, 1000), 2));
    QVERIFY(darkNear(page, onPage(6000, WindowChart::axisY), 2));
    // Between the curves, and above the chart, the page stays white.
    QVERIFY(!darkNear(page, onPage(2500, 2600), 3));
    QVERIFY(!darkNear(page, onPage(2500, 1000), 3));
}

// A queue set up for US Letter gets a Letter page: not an A4 page that the
// printer would shrink or cut.
void ResultPrintingTest::printsOnALetterQueue()
{
    QDir pdfDir;
    if (!useTheTestQueue(pdfDir, Paper::Letter))
        QSKIP("needs the Letter queue of tools/printer-queue (tools/test sets it up)");
    showCurve1();
    choosePrint();
    const QString pdf = waitForPdf(pdfDir, 90);
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF");
    expectPageOnPaper(pdf, Paper::Letter);
    const auto text = run(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(text && text->contains("E = 356,5kWh"));
}

void ResultPrintingTest::expectFailureMessage()
{
    QCOMPARE(m_messages->shown().size(), 2);
    QCOMPARE(m_messages->shown()[0].buttons, MessageButtons::YesNo);
    const MessageRequest failure = m_messages->shown()[1];
    QCOMPARE(failure.text, u"The form can't be printed."_s);
    QCOMPARE(failure.title, u"Termiva"_s);
    QCOMPARE(failure.buttons, MessageButtons::Ok);
}

void ResultPrintingTest::queueRefusingJobs()
{
    const QString queue = useTheRunsQueue();
    if (queue.isEmpty())
        QSKIP("needs the PDF queue of tools/printer-queue (tools/test sets it up)");
    QVERIFY(run(u"cupsreject"_s, {queue}));
    showCurve1();
    choosePrint();
    QVERIFY(run(u"cupsaccept"_s, {queue}));
    expectFailureMessage();
    QVERIFY(!m_shell->navrh().popisekVyzadan);
}

void ResultPrintingTest::printServerStopped()
{
    OwnPrintServer server;
    if (!server.running())
        QSKIP("cupsd could not be started here");
    qputenv("CUPS_SERVER", server.socket().toLocal8Bit());
    qputenv("PRINTER", "Zastavena");
    showCurve1();
    QVERIFY(server.stop());

    // The window keeps answering while the printout waits on the server.
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(100);
    choosePrint();
    clock.stop();
    expectFailureMessage();
    QVERIFY2(ticks > 10, qPrintable(u"%1 ticks while waiting"_s.arg(ticks)));
    QVERIFY(window().isVisible());

    // The report names the server that stopped answering as the cause.
    choosePrintReport(u"Graf 1"_s);
    QCOMPARE(m_messages->shown().size(), 3);
    QCOMPARE(m_messages->shown().last().text, u"Protokol nelze vytisknout: tiskový server neodpověděl do 5 sekund."_s);
}

void ResultPrintingTest::withoutADefaultPrinter()
{
    // ctest points this process at a CUPS server that does not exist.
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "this case needs a process without a default printer");
    showCurve1();
    const QImage before = window().client()->grab().toImage();
    choosePrint();
    expectFailureMessage();
    QVERIFY(!m_shell->navrh().popisekVyzadan);
    QVERIFY(!find<QLineEdit>(&window(), u"Textpopis"_s)->isVisible());
    QCOMPARE(window().client()->grab().toImage(), before);
    QVERIFY(window().isVisible());
    QVERIFY(!m_shell->hasEnded());
}

void ResultPrintingTest::longCaptionPrintsWhole()
{
    // Printed as on the default printer, into a PDF file of the printer's
    // own: a caption longer than its box prints whole, not its visible tail.
    QTemporaryDir scratch;
    const QString pdf = scratch.filePath(u"graf.pdf"_s);
    const PrintHandler previous = setPrintHandler([&pdf](QWidget* area) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        renderScaledToFit(area, painter);
        return painter.end();
    });
    showCurve1();
    m_messages->answerNext(MessageResult::Yes);
    choosePrint();
    auto* box = find<QLineEdit>(&window(), u"Textpopis"_s);
    const QString caption =
        u"Bytový dům Na Výsluní 12, varianta s vestavěným zásobníkem, cirkulací a ohřevem v noci, návrh pro 48 bytů"_s;
    for (const QChar letter : caption)  // typed, Czech letters too
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    QCOMPARE(box->text(), caption);
    QVERIFY(box->fontMetrics().horizontalAdvance(caption) > box->width());  // longer than its box
    choosePrint();
    setPrintHandler(previous);

    const auto text = run(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(text);
    const QString printed = QString::fromUtf8(*text).simplified();
    QVERIFY2(printed.contains(caption), qPrintable(printed));
    QVERIFY(printed.contains(u"E = 356,5kWh"_s));
    // The box on the screen is as it was: the whole text, still editable.
    QVERIFY(box->isVisible() && !box->isReadOnly());
    QCOMPARE(box->text(), caption);
}

// The report through the print filter, on paper as the queue writes it.
// The queue's chain (pdftocairo to PostScript, then Ghostscript) keeps in
// its text layer only the letters of Windows-1252 (á, é, í, ý, š, ž, …);
// č, ě, ř, ů come out as shapes without text, whatever the document. The
// report saved as PDF keeps them all (result_report_test).
void ResultPrintingTest::printsTheReportOnTheDefaultPrinter()
{
    printReportOn(Paper::A4);
}

// The report is laid out on A4; a Letter queue gets it whole on its own
// paper, shrunk to fit within the margins.
void ResultPrintingTest::printsTheReportOnALetterQueue()
{
    printReportOn(Paper::Letter);
}

void ResultPrintingTest::printReportOn(Paper paper)
{
    QDir pdfDir;
    if (!useTheTestQueue(pdfDir, paper))
        QSKIP("needs the PDF queues of tools/printer-queue (tools/test sets them up)");
    showCurve1();
    choosePrintReport(u"Kotelna Žižkov"_s);
    QVERIFY(m_messages->shown().isEmpty());
    const QString pdf = waitForPdf(pdfDir, 90);
    QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF");

    expectPageOnPaper(pdf, paper);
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
    // ctest points this process at a print server that does not exist.
    printReportFailsWith(u"Protokol nelze vytisknout: tiskový server neběží, tiskárny nejsou k dispozici."_s);
}

void ResultPrintingTest::reportWithoutThePrintSystem()
{
    // ctest runs this case with libcups refused to the program (write_faults).
    printReportFailsWith(
        u"Protokol nelze vytisknout: tiskový systém CUPS není nainstalován (chybí knihovna libcups.so.2)."_s);
}

void ResultPrintingTest::printReportFailsWith(const QString& message)
{
    showCurve1();
    choosePrintReport(u"Graf 1"_s);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().text, message);
    QVERIFY(window().isVisible());
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::ResultPrintingTest)
#include "result_printing_test.moc"
