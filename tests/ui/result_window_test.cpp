// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "bench/largest_design.h"
#include "core/design.h"
#include "core/design_state.h"
#include "core/result_layout.h"
#include "core/window_chart.h"
#endif
#include "caption_fit.h"
#include "chart_painter.h"
#include "heater_window.h"
#include "pipeline_driver.h"
#include "result_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/label.h"
#include "toolkit/printing.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/twips.h"
#include "ui_test_support.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

class ResultWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void showsTheDesign_data();
    void showsTheDesign();
    void windowAsDrawn();
    void chartIsPaintedFromTheGeometry();
    void pngExportIsTheWindowsPixels();
    void longTableStaysOnASmallScreen();
    void largestDesignReadsWhole();
    void scheduleWithoutWater();
    void problemOfTheCalculationIsShown();
    void rowsThatDoNotFollowGiveNoFigures();
    void menuEntries_data();
    void menuEntries();
    void mouseButtons_data();
    void mouseButtons();
    void closingEndsTheProgram();
    void printCommand_data();
    void printCommand();
    void failedPrintChangesNothing_data();
    void failedPrintChangesNothing();

private:
    ResultWindow& window() { return m_shell->resultWindow(); }
    HeaterWindow& heater() { return m_shell->heaterWindow(); }
    ScheduleWindow& schedule() { return m_shell->scheduleWindow(); }
    QString text(const QString& name) { return find<Label>(&window(), name)->text(); }
    QLineEdit* caption() { return find<QLineEdit>(&window(), u"Textpopis"_s); }
    void choosePrint() { window().findChild<QAction*>(u"kone"_s)->trigger(); }
    Label* cas(int i) { return find<Label>(&window(), u"cas(%1)"_s.arg(i)); }
    Label* objem(int r) { return find<Label>(&window(), u"objem(%1)"_s.arg(r)); }
    Label* timeLabel(int i) { return find<Label>(&window(), u"Label8(%1)"_s.arg(i)); }
    // Curve 1 loaded; the heater bars moved to the given positions (-1
    // leaves a bar) and "Výpočet" pressed.
    void calculate(int heatStart = -1, int heatEnd = -1);
    void pressCalculate() { QTest::mouseClick(find<QPushButton>(&heater(), u"Command1"_s), Qt::LeftButton); }
    void checkWholeAndOnScreen(int rows);

    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<PrintRecorder> m_prints;
};

namespace {

const QColor black(0, 0, 0);

// Whether the colour lies within a pixel of the point: lines are drawn
// without smoothing, so a stroke lands on the nearest pixel row or column.
bool colourNear(const QImage& image, QPointF point, const QColor& colour)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.pixelColor(qRound(point.x()) + dx, qRound(point.y()) + dy).rgb() == colour.rgb())
                return true;
    return false;
}

QPointF pixelOf(float x, float y)
{
    return twipsPointF(x, y);
}

QPointF between(const ChartPoint& a, const ChartPoint& b, double part)
{
    return pixelOf(static_cast<float>(a.x + (b.x - a.x) * part), static_cast<float>(a.y + (b.y - a.y) * part));
}

}  // namespace

void ResultWindowTest::init()
{
    m_messages = std::make_unique<MessageRecorder>();
    m_prints = std::make_unique<PrintRecorder>();
    m_shell = std::make_unique<Shell>();
    acceptNotice(*m_shell);
}

void ResultWindowTest::cleanup()
{
    m_shell.reset();
    m_prints.reset();
    m_messages.reset();
}

void ResultWindowTest::calculate(int heatStart, int heatEnd)
{
    loadPreset(*m_shell, u"1"_s);
    if (heatStart >= 0)
        dragTo(find<ScrollBar>(&heater(), u"VSzac"_s), heatStart);
    if (heatEnd >= 0)
        dragTo(find<ScrollBar>(&heater(), u"VSkon"_s), heatEnd);
    m_messages->clear();
    pressCalculate();
}

void ResultWindowTest::showsTheDesign_data()
{
    QTest::addColumn<int>("heatStart");
    QTest::addColumn<int>("heatEnd");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("volumes");
    QTest::addColumn<QList<double>>("timeEdges");  // twips

    QTest::newRow("whole period") << -1 << -1 << u"E = 356,5kWh"_s << u"6812,5  l"_s << u"31,1 kW"_s
                                  << QStringList{u"0"_s, u"5"_s, u"5"_s, u"17"_s, u"17"_s, u"20"_s, u"20"_s, u"24"_s}
                                  << QStringList{u"0"_s, u"1000"_s, u"8000"_s, u"500"_s}
                                  << QList<double>{500, 1333.33, 1333.33, 3333.33, 3333.33, 3833.33, 3833.33, 4500};
    QTest::newRow("06,0 to 22,0") << 12 << 44 << u"E = 350,8kWh"_s << u"6703,1  l"_s << u"46,6 kW"_s
                                  << QStringList{u"0"_s, u"5"_s, u"5"_s, u"6"_s, u"6"_s, u"17"_s,
                                                 u"17"_s, u"20"_s, u"20"_s, u"22"_s, u"22"_s, u"24"_s}
                                  << QStringList{u"0"_s, u"83,3"_s, u"916,7"_s, u"8000"_s, u"250,0"_s, u"250,0"_s}
                                  << QList<double>{500, 1333.33, 1333.33, 1500, 1500, 3333.33,
                                                   3333.33, 3833.33, 3833.33, 4166.67, 4166.67, 4500};
}

void ResultWindowTest::showsTheDesign()
{
    QFETCH(int, heatStart);
    QFETCH(int, heatEnd);
    QFETCH(QString, energy);
    QFETCH(QString, volume);
    QFETCH(QString, power);
    QFETCH(QStringList, times);
    QFETCH(QStringList, volumes);
    QFETCH(QList<double>, timeEdges);
    calculate(heatStart, heatEnd);

    QVERIFY(m_messages->shown().isEmpty());
    QVERIFY(window().isVisible());
    QVERIFY(!heater().isVisible());
    QVERIFY(!schedule().isVisible());
    QCOMPARE(text(u"Label20"_s), energy);
    QCOMPARE(text(u"Label16"_s), volume);
    QCOMPARE(text(u"Label17"_s), power);

    const int rows = static_cast<int>(volumes.size());
    for (int r = 1; r <= result_layout::drawnRows; ++r) {
        const bool used = r <= rows;
        QCOMPARE(cas(2 * r - 1)->text(), used ? times[2 * r - 2] : u" "_s);
        QCOMPARE(cas(2 * r)->text(), used ? times[2 * r - 1] : u" "_s);
        QCOMPARE(objem(r)->text(), used ? volumes[r - 1] : u" "_s);
    }
    // Time label b - 1 reads the table's time b and stands on its tick.
    for (int i = 0; i < 25; ++i) {
        const bool used = i < times.size();
        QCOMPARE(timeLabel(i)->text(), used ? times[i] : QString());
        if (used)
            QCOMPARE(timeLabel(i)->pos(), twipsPoint(timeEdges[i], 4080));
        // The end of a row and the start of the next share a place and a
        // caption: it is drawn once, by the first of the two.
        if (used && i > 0)
            QCOMPARE(timeLabel(i)->isVisible(), times[i] != times[i - 1]);
    }
    for (const auto& [name, left] : {std::pair{u"Label7(1)"_s, 4600}, std::pair{u"Label7(2)"_s, 600}}) {
        QCOMPARE(text(name), u"745,77 kWh"_s);
        QCOMPARE(find<Label>(&window(), name)->pos(), twipsPoint(left, 1900));
    }
}

void ResultWindowTest::windowAsDrawn()
{
    m_shell->navrh().popisekVyzadan = true;
    calculate();
    QCOMPARE(window().windowTitle(), u" Graf TUV"_s);
    QCOMPARE(window().client()->size(), twipsSize(10605, 8805));
    QVERIFY(window().windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window().windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!m_shell->navrh().popisekVyzadan);

    auto* caption = find<QLineEdit>(&window(), u"Textpopis"_s);
    QVERIFY(!caption->isVisible());
    QCOMPARE(caption->text(), u"Graf 1"_s);
    QVERIFY(caption->font().underline());

    QStringList entries;
    for (QAction* action : find<QMenuBar>(&window(), u"menu"_s)->actions())
        entries << action->objectName() + u'=' + action->text();
    // "Soubor" first, the window's own three, the calculation report's menu,
    // then the heating variants.
    QCOMPARE(entries, (QStringList{u"soubory=&Soubor"_s, u"kokokonec= "_s, u"soubor=&Konec"_s, u"kone= &Tisk"_s,
                                   u"protokol=&Protokol"_s, u"varianty=&Varianty ohřevu"_s}));
    QStringList reportEntries;
    for (QAction* action : find<QMenu>(&window(), u"protokol"_s)->actions())
        reportEntries << action->objectName() + u'=' + action->text();
    QCOMPARE(reportEntries, (QStringList{u"ulozitProtokol=Uložit protokol PDF…"_s, u"tiskProtokolu=Tisk protokolu"_s}));
    QCOMPARE(text(u"Label18"_s), u"Objem"_s);
    QCOMPARE(text(u"Label19"_s), u"Výkon"_s);
    QCOMPARE(text(u"Label21(0)"_s), u"kWh"_s);
    QCOMPARE(text(u"Label21(1)"_s), u" h"_s);
    QCOMPARE(clippedCaptions(window()), QStringList());

    // What the result came from, beside it and outside the inner area that
    // the printout and the exported picture show.
    auto* inputs = find<QWidget>(&window(), u"vstupy"_s);
    QVERIFY(!window().client()->isAncestorOf(inputs));
    QCOMPARE(inputs->x(), window().client()->width());
    QVERIFY(window().rect().contains(inputs->geometry()));
    auto* inputsText = find<Label>(&window(), u"vstupyText"_s);
    QTextDocument shown;
    shown.setHtml(inputsText->text());
    const QString plain = shown.toPlainText();
    for (const QString& line : {u"Vstupy výpočtu"_s, u"Perioda odběru\n00,00 až 24,0 h"_s,
                                u"Celková potřeba vody\n9500 l"_s, u"Teplota studené vody\n10 °C"_s,
                                u"Teplota výstupní vody\n55 °C"_s, u"Tepelné ztráty\n50 %"_s,
                                u"Ohřev\n00,0 až 24,0 h"_s})
        QVERIFY2(plain.contains(line), qPrintable(plain));
    QVERIFY(inputsText->sizeHint().width() <= inputsText->width());
}

void ResultWindowTest::chartIsPaintedFromTheGeometry()
{
    calculate();
    const WindowChart* chart = window().chart();
    QVERIFY(chart);
    const QImage image = window().client()->grab().toImage();

    for (std::size_t i = 1; i < chart->demand.size(); ++i)
        QVERIFY2(colourNear(image, between(chart->demand[i - 1], chart->demand[i], 0.5), black),
                 qPrintable(u"demand segment %1"_s.arg(i)));
    for (double part : {0.25, 0.5, 0.75})
        QVERIFY2(colourNear(image, between(chart->supply.from, chart->supply.to, part), output::supplyLineColor()),
                 qPrintable(u"supply at %1"_s.arg(part)));
    // Only the line is purple: ten pixels above it is the window's ground.
    const QPointF aboveSupply = between(chart->supply.from, chart->supply.to, 0.5) - QPointF(0, 10);
    QVERIFY(!colourNear(image, aboveSupply, output::supplyLineColor()));
    QCOMPARE(image.pixelColor(aboveSupply.toPoint()).rgb(), QApplication::palette().color(QPalette::Base).rgb());
    // Axes, a tick of the running heat, the rule under the table headings.
    QVERIFY(colourNear(image, pixelOf(6000, WindowChart::axisY), black));
    QVERIFY(colourNear(image, pixelOf(WindowChart::origin, 1000), black));
    QVERIFY(colourNear(image, pixelOf(WindowChart::origin - 40, chart->yTicks[1]), black));
    QVERIFY(colourNear(image, pixelOf(2000, 4560), black));
    // The tank's water, and the leader from "Objem" drawn over the tank.
    const QPoint tank = find<QWidget>(&window(), u"Picture1"_s)->pos();
    QCOMPARE(image.pixelColor(tank + QPoint(100, 60)).rgb(), QColor(0xa0, 0xd8, 0xff).rgb());
    QVERIFY(colourNear(image, tank + pixelOf(480, 1260), black));

    // The drawing is made again from the geometry on every repaint.
    window().hide();
    window().show();
    QCOMPARE(window().client()->grab().toImage(), image);
}

void ResultWindowTest::pngExportIsTheWindowsPixels()
{
    // The export paints the window a band of rows at a time; the picture
    // must still be the window as a whole grab of it shows it.
    calculate();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QVERIFY(writeAreaPicture(window().client(), output::PictureFormat::Png, u"Graf TUV"_s, file));
    const QImage exported = QImage::fromData(file.data(), "PNG");
    QCOMPARE(exported.convertToFormat(QImage::Format_RGB32), window().client()->grab().toImage());
}

// Every row, every result and every time caption stands whole within the
// window, clear of the others, each caption once where it coincides.
void ResultWindowTest::checkWholeAndOnScreen(int rows)
{
    QCOMPARE(window().client()->size(), twipsSize(10605, 8805));
    // On a 1366 × 768 screen, where the window stands as laid out.
    QVERIFY2(window().geometry().bottom() < 768, qPrintable(QString::number(window().geometry().bottom())));
    QVERIFY(window().geometry().right() < 1366);

    const QRect area = window().client()->rect();
    QList<QWidget*> placed;
    for (int r = 1; r <= rows; ++r)
        placed << cas(2 * r - 1) << cas(2 * r) << objem(r);
    for (const QString& name : {u"Label16"_s, u"Label17"_s, u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Picture1"_s})
        placed << find<QWidget>(&window(), name);
    for (QWidget* control : placed) {
        QVERIFY2(area.contains(control->geometry()) && control->isVisible(), qPrintable(control->objectName()));
        for (QWidget* other : placed) {
            // Neighbouring time cells share their edge pixel, as drawn.
            const QRect inner = control->geometry().adjusted(1, 1, -1, -1);
            QVERIFY2(other == control || !inner.intersects(other->geometry().adjusted(1, 1, -1, -1)),
                     qPrintable(control->objectName() + u" on "_s + other->objectName()));
        }
    }
    QVERIFY(!window().findChild<Label*>(u"objem(%1)"_s.arg(rows + 1)) || objem(rows + 1)->text() == u" "_s);
    QCOMPARE(clippedCaptions(window()), QStringList());

    // A time label for every time of the table, each on its tick. The
    // captions drawn stand clear of each other; one left out would have
    // printed into one drawn (the same time twice, or a time close by).
    QCOMPARE(window().chart()->timeMarks.size(), std::size_t(2 * rows));
    auto textOf = [](const Label* label) {
        return QRect(label->pos(), QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
    };
    QList<QRect> drawn;
    for (int b = 1; b <= 2 * rows; ++b) {
        Label* label = timeLabel(b - 1);
        QCOMPARE(label->text(), cas(b)->text());
        QVERIFY(area.contains(label->geometry()));
        const QRect text = textOf(label);
        auto within = [&](int gap) {
            return std::any_of(drawn.begin(), drawn.end(),
                               [&](const QRect& other) { return other.adjusted(0, 0, gap, 0).intersects(text); });
        };
        if (label->isVisible())
            QVERIFY2(!within(1), qPrintable(label->objectName()));  // clear of every caption drawn
        else
            QVERIFY2(within(4), qPrintable(label->objectName()));  // left out only where it would touch one
        if (label->isVisible())
            drawn << text;
    }
    QVERIFY(timeLabel(0)->isVisible());
}

void ResultWindowTest::longTableStaysOnASmallScreen()
{
    // Sixteen one-hour rows but the last, written as the schedule window
    // holds them; heating from 06,5 to 20,5 cuts two of them: 18 rows.
    auto twoDigits = [](int hours) { return u"%1,00"_s.arg(hours, 2, 10, QChar(u'0')); };
    for (int k = 1; k <= 16; ++k) {
        find<Label>(&schedule(), u"cas(%1)"_s.arg(2 * k - 1))->setText(twoDigits(k - 1));
        find<Label>(&schedule(), u"cas(%1)"_s.arg(2 * k))->setText(twoDigits(k == 16 ? 24 : k));
        find<Label>(&schedule(), u"spotřeba(%1)"_s.arg(2 * k))->setText(u"100"_s);
    }
    schedule().setRowsInUse(16);
    m_shell->openHeaterWindow(1600);
    dragTo(find<ScrollBar>(&heater(), u"VSzac"_s), 13);
    dragTo(find<ScrollBar>(&heater(), u"VSkon"_s), 41);
    pressCalculate();

    QVERIFY(m_messages->shown().isEmpty());
    QCOMPARE(cas(35)->text(), u"20,5"_s);
    QCOMPARE(cas(36)->text(), u"24,00"_s);
    QCOMPARE(objem(18)->text(), u"38,9"_s);  // what 20,5 to 24 h leaves of 15 to 24 h
    checkWholeAndOnScreen(18);
    // The rows beyond the fifteenth go on beside the first, under headings.
    QCOMPARE(objem(16)->y(), objem(1)->y());
    QVERIFY(objem(16)->x() > objem(1)->geometry().right());
    QCOMPARE(find<Label>(&window(), u"Label14(1)"_s)->text(), u"objem   (l)"_s);
    QVERIFY(find<Label>(&window(), u"Label12(1)"_s)->isVisible());
}

void ResultWindowTest::largestDesignReadsWhole()
{
    // Nineteen rows (sixteen intervals, the appended one, two heating
    // cuts) and the largest heat the program accepts.
    const bench::LargestDesign design;
    window().showDesign(design.schedule, calculateResult(design.schedule, design.navrh).value());
    window().show();
    QVERIFY(window().chart());
    QCOMPARE(window().chart()->timeMarks.size(), 38u);
    QVERIFY(text(u"Label7(1)"_s).size() >= u"150000,00 kWh"_s.size());
    checkWholeAndOnScreen(19);
    for (const QString& name : {u"Label7(1)"_s, u"Label7(2)"_s}) {
        const Label* label = find<Label>(&window(), name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
        QVERIFY(label->heightForWidth(label->width()) <= label->height() || !label->wordWrap());
    }
}

void ResultWindowTest::scheduleWithoutWater()
{
    // One row over the whole day, its volume moved up and back to 0.
    QTest::mouseClick(find<QPushButton>(&schedule(), u"Oki"_s), Qt::LeftButton);
    dragTo(find<ScrollBar>(&schedule(), u"VScroll1(2)"_s), 48);
    auto* volumeBar = find<ScrollBar>(&schedule(), u"VScrollmno(2)"_s);
    dragTo(volumeBar, 1);
    dragTo(volumeBar, 0);
    auto* close = find<QCheckBox>(&schedule(), u"konec(1)"_s);
    QVERIFY(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(6, close->height() / 2));
    QCOMPARE(find<Label>(&heater(), u"Label2"_s)->text(), u"0"_s);
    // The note stands over the result, not before it.
    QList<MessageRequest> notes;
    bool resultShown = false;
    setMessageHandler([&](QWidget* parent, const MessageRequest& request) {
        notes.append(request);
        resultShown = parent == &window() && parent->isVisible();
        return MessageResult::Ok;
    });
    pressCalculate();

    QCOMPARE(notes.size(), 1);
    QVERIFY(notes[0].text.contains(u"nulová"_s));
    QCOMPARE(notes[0].title, u"Termiva"_s);
    QVERIFY(resultShown);
    QCOMPARE(text(u"Label20"_s), u"E = 0,0kWh"_s);
    QCOMPARE(text(u"Label16"_s), u"0,0  l"_s);
    QCOMPARE(text(u"Label17"_s), u"0,0 kW"_s);
    QCOMPARE(text(u"Label7(1)"_s), u"0,00 kWh"_s);
    // Without heat the whole demand lies on the time axis.
    for (const ChartPoint& point : window().chart()->demand)
        QCOMPARE(point.y, WindowChart::axisY);
    QVERIFY(!m_shell->hasEnded());
}

void ResultWindowTest::problemOfTheCalculationIsShown()
{
    loadPreset(*m_shell, u"1"_s);
    // A schedule without a single complete row.
    schedule().setRowsInUse(0);
    m_messages->clear();
    pressCalculate();

    // "Výpočet" says so and shows no figures: the heater window stays.
    QCOMPARE(m_messages->shown().size(), 1);
    QVERIFY(m_messages->shown()[0].text.startsWith(u"Výpočet nelze provést: Rozpis odběru"_s));
    QCOMPARE(m_messages->shown()[0].title, u"Termiva"_s);
    QVERIFY(m_shell->heaterWindow().isVisible());
    QVERIFY(!loadedWindow(u"Form3"_s));
    QVERIFY(!m_shell->hasEnded());
}

void ResultWindowTest::rowsThatDoNotFollowGiveNoFigures()
{
    loadPreset(*m_shell, u"1"_s);
    // Rows that no entry leaves behind, as a design file might bring them.
    find<Label>(&schedule(), u"cas(4)"_s)->setText(u"5"_s);
    m_messages->clear();
    pressCalculate();

    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown()[0].text,
             u"Výpočet nelze provést: 2. řádek rozpisu začíná i končí v 5, interval nemá žádnou délku. "
             "Posuňte jeho konec."_s);
    QVERIFY(m_shell->heaterWindow().isVisible());
    QVERIFY(!loadedWindow(u"Form3"_s));
}

void ResultWindowTest::menuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ends");
    QTest::newRow("blank entry") << u"kokokonec"_s << true;
    QTest::newRow("Konec") << u"soubor"_s << true;
    QTest::newRow("Tisk") << u"kone"_s << false;
}

void ResultWindowTest::menuEntries()
{
    QFETCH(QString, name);
    QFETCH(bool, ends);
    calculate();
    QSignalSpy ended(m_shell.get(), &Shell::ended);
    window().findChild<QAction*>(name)->trigger();
    QCOMPARE(m_shell->hasEnded(), ends);
    QCOMPARE(ended.size(), ends ? 1 : 0);
}

void ResultWindowTest::mouseButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("where");  // twips
    QTest::addColumn<bool>("ends");
    QTest::newRow("right on the chart") << int(Qt::RightButton) << QPoint(2500, 3000) << true;
    QTest::newRow("right on the ground") << int(Qt::RightButton) << QPoint(5000, 8000) << true;
    QTest::newRow("left on the chart") << int(Qt::LeftButton) << QPoint(2500, 3000) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << QPoint(5000, 8000) << false;
}

void ResultWindowTest::mouseButtons()
{
    QFETCH(int, button);
    QFETCH(QPoint, where);
    QFETCH(bool, ends);
    calculate();
    clickAt(window(), twipsPoint(where.x(), where.y()), static_cast<Qt::MouseButton>(button));
    QCOMPARE(m_shell->hasEnded(), ends);
}

void ResultWindowTest::closingEndsTheProgram()
{
    calculate();
    QSignalSpy ended(m_shell.get(), &Shell::ended);
    window().close();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!window().isVisible());
}

void ResultWindowTest::printCommand_data()
{
    QTest::addColumn<int>("answer");  // to the caption question of the first print command
    QTest::addColumn<bool>("printedAtOnce");
    QTest::addColumn<bool>("secondAsks");

    QTest::newRow("no caption") << int(MessageResult::No) << true << true;
    QTest::newRow("caption") << int(MessageResult::Yes) << false << false;
}

void ResultWindowTest::printCommand()
{
    QFETCH(int, answer);
    QFETCH(bool, printedAtOnce);
    QFETCH(bool, secondAsks);
    calculate();
    m_messages->answerNext(static_cast<MessageResult>(answer));
    choosePrint();

    QCOMPARE(m_messages->shown().size(), 1);
    const MessageRequest question = m_messages->shown()[0];
    QCOMPARE(question.text, u"Chcete napsat popisek k tisknutému grafu?"_s);
    QCOMPARE(question.title, u"Termiva"_s);
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(m_prints->requests().size(), printedAtOnce ? 1 : 0);
    QCOMPARE(m_shell->navrh().popisekVyzadan, !printedAtOnce);
    QCOMPARE(caption()->isVisible(), !printedAtOnce);
    if (!printedAtOnce) {
        // Ready to be typed over.
        QCOMPARE(caption()->text(), u"Graf 1"_s);
        QCOMPARE(caption()->selectedText(), u"Graf 1"_s);
        QCOMPARE(caption()->selectionStart(), 0);
        QCOMPARE(window().focusWidget(), caption());
        QTest::keyClicks(caption(), u"Byt 12"_s);
    }

    m_messages->answerNext(MessageResult::No);
    choosePrint();
    QCOMPARE(m_messages->shown().size(), secondAsks ? 2 : 1);
    const int prints = printedAtOnce ? 2 : 1;
    QCOMPARE(m_prints->requests().size(), prints);
    // The inner area goes to the printer: the drawing, every visible
    // control, and the caption once the user has taken it.
    const PrintRecorder::Request& printed = m_prints->requests().last();
    QCOMPARE(printed.area, window().client());
    for (const QString& name : {u"drawing"_s, u"Picture1"_s, u"Label20"_s, u"objem(4)"_s, u"Label8(7)"_s})
        QVERIFY2(printed.visibleControls.contains(name), qPrintable(name));
    QCOMPARE(printed.visibleControls.contains(u"Textpopis"_s), !printedAtOnce);
    QCOMPARE(caption()->text(), printedAtOnce ? u"Graf 1"_s : u"Byt 12"_s);
    QVERIFY(!m_shell->hasEnded());
}

void ResultWindowTest::failedPrintChangesNothing_data()
{
    QTest::addColumn<bool>("captionTaken");
    QTest::newRow("first print") << false;
    QTest::newRow("with the caption") << true;
}

void ResultWindowTest::failedPrintChangesNothing()
{
    QFETCH(bool, captionTaken);
    calculate();
    if (captionTaken) {
        m_messages->answerNext(MessageResult::Yes);
        choosePrint();
    }
    m_prints->failFromNowOn();
    const QImage before = window().client()->grab().toImage();
    m_messages->clear();
    choosePrint();

    QCOMPARE(m_prints->requests().size(), 1);
    const QList<MessageRequest> shown = m_messages->shown();
    QCOMPARE(shown.size(), captionTaken ? 1 : 2);
    QCOMPARE(shown.last().text, u"The form can't be printed."_s);
    QCOMPARE(shown.last().title, u"Termiva"_s);
    QCOMPARE(shown.last().buttons, MessageButtons::Ok);
    QCOMPARE(m_shell->navrh().popisekVyzadan, captionTaken);
    QCOMPARE(caption()->isVisible(), captionTaken);
    QCOMPARE(window().client()->grab().toImage(), before);
    QVERIFY(window().isVisible());
    QVERIFY(!m_shell->hasEnded());

    // The command can be chosen again, and asks as before.
    choosePrint();
    QCOMPARE(m_prints->requests().size(), 2);
    QCOMPARE(m_messages->shown().size(), captionTaken ? 2 : 4);
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::ResultWindowTest)
#include "result_window_test.moc"
