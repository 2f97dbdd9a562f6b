/*
 * Drives the variants window as a user would and checks that its chart, table and detail line, and
 * the windows that receive the choice, agree on the same heating window. Tests load preset 1 and
 * open it from the heater or the result window, or hand it a schedule directly to reach extreme or
 * zero results. Chart points are numbered in the order of the table's source model, while the
 * table itself shows a proxy that sorts and filters, so a point is looked up by its window text in
 * the source. A fresh recorder and shell surround each test.
 */
#include "heater_window.h"
#include "pipeline_driver.h"
#include "result_window.h"
#include "shell.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "ui_test_support.h"
#include "variants_chart.h"
#include "variants_table_model.h"
#include "variants_window.h"

#ifndef Q_MOC_RUN
#include "core/design.h"
#include "core/schedule.h"
#endif

#include <QAbstractItemModel>
#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

// The windows of a day of 24 h: 1176 within it, 1081 across its midnight.
constexpr int dayWindows = 48 * 49 / 2 + 47 * 46 / 2;

// Qt Test runs the private slots in the order declared, with init() before and cleanup() after
// each test and initTestCase() once ahead of them all. A new test therefore needs only a slot here
// and can rely on no state from the one before.
class VariantsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void hoverShowsAPointsWindowAndResults();
    void clickedPointConfirmedIsComputedAsVypocet();
    void sortingByHeaderClicks();
    void filterByLengthShowsTheBestStart();
    void failingCheckShowsOnlyWhy();
    void openedFromTheResultWindow();
    void widestTextsFitTheirColumns();
    void zeroTotalHeatDrawsEveryWindowAtNothing();
    void windowAcrossMidnightMarkedAndConfirmed();

private:
    // Accepts the notice, loads curve 1 and opens the variants from the
    // heater window's button.
    void openFromHeater();
    VariantsWindow& window() { return m_shell->variantsWindow(); }
    VariantsChart* chart() { return find<VariantsChart>(&window(), u"graf"_s); }
    QTableView* table() { return find<QTableView>(&window(), u"tabulka"_s); }
    QString detail() { return find<QLabel>(&window(), u"podrobnosti"_s)->text(); }
    // Reads through the table's own model, so a row means what is displayed after sorting and
    // filtering. Such a row must not be passed to pointOf(), which counts in source order.
    QString cell(int row, int column) { return table()->model()->index(row, column).data().toString(); }
    // The index of a window in the variants' order, found by its text.
    std::size_t indexOf(const QString& window);
    QPoint pointOf(std::size_t index) { return chart()->pointOf(index).toPoint(); }
    void clickHeader(int column);
    // The pointer comes to rest on a point; from the chart's corner, since a
    // move to where the pointer already is moves nothing.
    void hoverAt(QPoint point);
    QString resultText(const QString& name) { return find<Label>(&m_shell->resultWindow(), name)->text(); }

    // Declared ahead of the shell, so that even without cleanup() the shell is destroyed first and
    // the recorder is still there for its message boxes.
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<Shell> m_shell;
};

void VariantsWindowTest::init()
{
    m_messages = std::make_unique<MessageRecorder>();
    m_shell = std::make_unique<Shell>();
}

void VariantsWindowTest::cleanup()
{
    // The shell goes first: a message box raised while its windows close still reaches the
    // recorder.
    m_shell.reset();
    m_messages.reset();
}

void VariantsWindowTest::openFromHeater()
{
    acceptNotice(*m_shell);
    loadPreset(*m_shell, u"1"_s);
    QTest::mouseClick(find<QPushButton>(&m_shell->heaterWindow(), u"Varianty"_s), Qt::LeftButton);
    QVERIFY(window().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

std::size_t VariantsWindowTest::indexOf(const QString& window)
{
    // Goes past the proxy, whose row numbers change with every sort or filter, to the source rows
    // that share their numbering with the chart's points.
    const QAbstractItemModel* all = qobject_cast<QAbstractProxyModel*>(table()->model())->sourceModel();
    for (int row = 0; row < all->rowCount(); ++row) {
        if (all->index(row, 0).data().toString() == window)
            return static_cast<std::size_t>(row);
    }
    qFatal("no window %s", qPrintable(window));
}

void VariantsWindowTest::hoverAt(QPoint point)
{
    QTest::mouseMove(chart(), QPoint(1, 1));
    QTest::mouseMove(chart(), point);
}

void VariantsWindowTest::clickHeader(int column)
{
    QHeaderView* header = table()->horizontalHeader();
    // The middle of the section keeps the click clear of the section borders, where a press would
    // resize a column instead of sorting. The position is relative to the viewport, which is also
    // where the click is sent.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void VariantsWindowTest::hoverShowsAPointsWindowAndResults()
{
    openFromHeater();
    // 2257 rows in half-hour steps. Across midnight, a start at step s can end at steps 1 to s -
    // 1, so starts 2 to 47 give 1 + 2 + ... + 46 = 1081. An end at 24,0 counts as within the day.
    QCOMPARE(table()->model()->rowCount(), dayWindows);
    hoverAt(pointOf(indexOf(u"00,0–24,0"_s)));
    // The ending "na frontě" appears only for a window on the front; the 16-hour window of the
    // next test has none.
    QCOMPARE(detail(), u"Okno ohřevu 00,0–24,0 h (24,0 h): E = 356,5kWh, objem 6812,5  l, výkon 31,1 kW – na frontě"_s);
    // Off every point the detail goes blank again: nothing is chosen yet.
    QTest::mouseMove(chart(), QPoint(chart()->width() - 2, 2));
    QCOMPARE(detail(), QString());
    QVERIFY(!find<QPushButton>(&window(), u"použít"_s)->isEnabled());
}

void VariantsWindowTest::clickedPointConfirmedIsComputedAsVypocet()
{
    openFromHeater();
    QTest::mouseClick(chart(), Qt::LeftButton, {}, pointOf(indexOf(u"06,0–22,0"_s)));
    // Power times length stays the same from window to window: 46,6 kW over 16 h and 31,1 kW over
    // 24 h both come to about 746 kWh.
    QCOMPARE(detail(), u"Okno ohřevu 06,0–22,0 h (16,0 h): E = 350,8kWh, objem 6703,1  l, výkon 46,6 kW"_s);
    // The table follows the chart.
    const int row = table()->currentIndex().row();
    QCOMPARE(cell(row, 0), u"06,0–22,0"_s);
    QTest::mouseClick(find<QPushButton>(&window(), u"použít"_s), Qt::LeftButton);

    QVERIFY(!window().isVisible());
    QVERIFY(!m_shell->heaterWindow().isVisible());
    QCOMPARE(find<Label>(&m_shell->heaterWindow(), u"zac"_s)->text(), u"06,0"_s);
    QCOMPARE(find<Label>(&m_shell->heaterWindow(), u"kon"_s)->text(), u"22,0"_s);
    // The bars count half hours: 06,0 is 12 and 22,0 is 44.
    QCOMPARE(find<ScrollBar>(&m_shell->heaterWindow(), u"VSzac"_s)->value(), 12);
    QCOMPARE(find<ScrollBar>(&m_shell->heaterWindow(), u"VSkon"_s)->value(), 44);
    QVERIFY(m_shell->resultWindow().isVisible());
    // The result window has to repeat the energy, volume and power that the detail line promised
    // before the choice was confirmed.
    QCOMPARE(resultText(u"Label20"_s), u"E = 350,8kWh"_s);
    QCOMPARE(resultText(u"Label16"_s), u"6703,1  l"_s);
    QCOMPARE(resultText(u"Label17"_s), u"46,6 kW"_s);
}

void VariantsWindowTest::sortingByHeaderClicks()
{
    openFromHeater();
    const int rows = table()->model()->rowCount();
    QCOMPARE(cell(0, 0), u"00,0–00,5"_s);  // by window to begin with
    // Numbers, not texts: 9,0 must not sort after 10,0.
    auto value = [this](int row, int column) { return cell(row, column).replace(u',', u'.').toDouble(); };
    for (const int column : {1, 3, 4}) {
        clickHeader(column);
        // The direction of the first click is read, not assumed; the second click must then
        // reverse it.
        const bool ascending = table()->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
        clickHeader(column);
        QCOMPARE(table()->horizontalHeader()->sortIndicatorOrder(),
                 ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
        for (int row = 1; row < rows; ++row) {
            const double before = value(row - 1, column);
            const double now = value(row, column);
            // The rows are checked as the second click left them, hence the reversed comparison:
            // if the first click sorted upwards, values may now only fall or stay equal. Equal
            // neighbours are allowed, since many windows share a length.
            QVERIFY2(ascending ? before >= now : before <= now, qPrintable(cell(row, 0)));
        }
    }
}

void VariantsWindowTest::filterByLengthShowsTheBestStart()
{
    openFromHeater();
    auto* length = find<QLineEdit>(&window(), u"délkaOhřevu"_s);
    QTest::mouseClick(length, Qt::LeftButton);
    QTest::keyClicks(length, u"8"_s);
    // Every start of the day, 16,5–00,5 to 23,5–07,5 across midnight.
    const int rows = table()->model()->rowCount();
    QCOMPARE(rows, 48);
    auto* bestLabel = find<QLabel>(&window(), u"nejlepšíZačátek"_s);
    const QStringList best = bestLabel->text().split(u'\n');
    QCOMPARE(best.size(), 2);
    QVERIFY2(best[0].startsWith(u"Nejmenší zásobník pro 8,0 h: "_s), qPrintable(best[0]));
    QVERIFY2(best[1].startsWith(u"Nejmenší přes půlnoc: "_s), qPrintable(best[1]));
    // Starts above any possible volume, so the first row read replaces it. Both minimums are
    // worked out from the cells themselves, which makes the table an independent check on the
    // label.
    double least = 1e300;
    double leastAcross = 1e300;
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(cell(row, 1), u"8,0"_s);
        const double volume = cell(row, 3).replace(u',', u'.').toDouble();
        least = std::min(least, volume);
        if (cell(row, VariantsTableModel::AcrossMidnight) == u"ano"_s)
            leastAcross = std::min(leastAcross, volume);
    }
    // The least volume of the length, and the least a night tariff can have.
    const auto volumeText = [](double volume) {
        // The volumes were parsed from cells with one decimal, so printing them with one decimal
        // gives back the same digits. QString::number() writes a point, which is turned back into
        // the comma of the label.
        return u"objem "_s + QString::number(volume, 'f', 1).replace(u'.', u',') + u"  l"_s;
    };
    QVERIFY2(best[0].contains(volumeText(least)), qPrintable(best[0]));
    QVERIFY2(best[1].contains(volumeText(leastAcross)), qPrintable(best[1]));
    // Without this, the two lines of the label could name the same volume and the second would
    // prove nothing.
    QVERIFY(leastAcross > least);
    // Twelve hours: the least volume is across midnight itself, named once.
    QTest::keyClick(length, Qt::Key_Backspace);
    QTest::keyClicks(length, u"12"_s);
    QCOMPARE(bestLabel->text(),
             u"Nejmenší zásobník pro 12,0 h: 12,5–00,5 h, E = 263,3kWh, objem 5031,2  l, výkon 62,1 kW"_s);
    QTest::keyClick(length, Qt::Key_Backspace);
    QTest::keyClick(length, Qt::Key_Backspace);

    QTest::keyClick(length, Qt::Key_Backspace);
    // 8,25 h falls between the half-hour steps. The explanation takes the place of the best start,
    // and the filter is dropped, so all 2257 rows return instead of none.
    QTest::keyClicks(length, u"8,25"_s);
    QCOMPARE(find<QLabel>(&window(), u"nejlepšíZačátek"_s)->text(),
             u"Délka ohřevu musí být násobkem 0,5 h od 0,5 do 24,0 h."_s);
    QCOMPARE(table()->model()->rowCount(), dayWindows);
}

void VariantsWindowTest::failingCheckShowsOnlyWhy()
{
    openFromHeater();
    HeaterWindow& heater = m_shell->heaterWindow();
    auto* problem = find<QLabel>(&window(), u"problém"_s);
    QVERIFY(!problem->isVisible());
    // The open window follows the heater's bars as they move.
    dragTo(find<ScrollBar>(&heater, u"teplotaVS"_s), 50);
    QVERIFY(chart()->isVisible());
    // The first drag leaves cold at 50 and still below the outlet; lowering the outlet to 45 is
    // what breaks the rule. Moving cold to 10 later satisfies it again with the outlet still at
    // 45.
    dragTo(find<ScrollBar>(&heater, u"teplotavýstVS"_s), 45);
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), u"Je zvykem, že studená je chladnější než teplá"_s);
    QVERIFY(!chart()->isVisible());
    QVERIFY(!table()->isVisible());
    // The reason belongs in the window itself: a message box on every step of a dragged bar would
    // interrupt the drag.
    QVERIFY(m_messages->shown().isEmpty());

    // Put right, the variants come back and the message goes.
    dragTo(find<ScrollBar>(&heater, u"teplotaVS"_s), 10);
    QVERIFY(!problem->isVisible());
    QVERIFY(chart()->isVisible());
    QCOMPARE(table()->model()->rowCount(), dayWindows);
}

void VariantsWindowTest::openedFromTheResultWindow()
{
    acceptNotice(*m_shell);
    loadPreset(*m_shell, u"1"_s);
    pressCalculate(*m_shell);
    ResultWindow* first = &m_shell->resultWindow();
    // The design starts with the power of the 24-hour window, so the 46,6 kW at the end can only
    // come from the choice made here.
    QCOMPARE(resultText(u"Label17"_s), u"31,1 kW"_s);
    QAction* entry = first->findChild<QAction*>(u"varianty"_s);
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    // Through the table this time: the 16-hour windows, a click on the row,
    // Enter.
    QTest::keyClicks(find<QLineEdit>(&window(), u"délkaOhřevu"_s), u"16"_s);
    int row = 0;
    // Stops at the row count if the window is not listed; the detail comparison after the click
    // then fails.
    while (row < table()->model()->rowCount() && cell(row, 0) != u"06,0–22,0"_s)
        ++row;
    const QRect place = table()->visualRect(table()->model()->index(row, 2));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(detail(), u"Okno ohřevu 06,0–22,0 h (16,0 h): E = 350,8kWh, objem 6703,1  l, výkon 46,6 kW"_s);
    // Enter in the table confirms the row, as the button does in the other tests.
    QTest::keyClick(table(), Qt::Key_Return);
    QVERIFY(!window().isVisible());
    QVERIFY(m_shell->resultWindow().isVisible());
    QCOMPARE(resultText(u"Label20"_s), u"E = 350,8kWh"_s);
    QCOMPARE(resultText(u"Label17"_s), u"46,6 kW"_s);
    // The table of the new design, not what the first one left.
    QCOMPARE(find<Label>(&m_shell->resultWindow(), u"cas(3)"_s)->text(), u"5"_s);
    QCOMPARE(find<Label>(&m_shell->resultWindow(), u"cas(4)"_s)->text(), u"6"_s);
}

// 32767 l drawn in the first hour, warmed from 5 to 160 °C with 2500 %
// losses: powers beyond 300 000 kW and volumes of hundreds of thousands of
// litres, wider than the result patterns' own digits.
void VariantsWindowTest::widestTextsFitTheirColumns()
{
    Schedule schedule;
    schedule.intervals = {{"0", "1", "32767"}, {"1", "24", "0"}};
    VariantsWindow& shown = window();
    Design parameters;
    parameters.losses = 2500;
    parameters.outlet = 160;
    parameters.cold = 5;
    // The last argument repeats the sum of the amounts drawn in the schedule, as it does in the
    // other direct calls in these tests.
    shown.showVariants(schedule, {}, parameters, "32767");
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // Warming 32767 l by 155 K takes about 5907 kWh. Losses of 2500 % make that 26 times as much,
    // about 153 575 kWh, and delivering it within half an hour needs about 307 150 kW. The
    // shortest window thus gives the widest power text.
    QCOMPARE(cell(0, 4), u"307150,7"_s);  // 00,0–00,5
    const QFontMetrics metrics = table()->fontMetrics();
    for (int column = 0; column < table()->model()->columnCount(); ++column) {
        // Every cell is measured, not just the largest number, because digits differ in width and
        // each column has its own. The comparison is strict, so a text that exactly fills its
        // column fails.
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            QVERIFY2(metrics.horizontalAdvance(cell(row, column)) < table()->columnWidth(column),
                     qPrintable(cell(row, column)));
    }
    const QRect plot = chart()->rect();
    // No filter is set, so the table's row count is also the number of points.
    for (std::size_t i = 0; i < static_cast<std::size_t>(table()->model()->rowCount()); ++i)
        QVERIFY(plot.contains(chart()->pointOf(i).toPoint()));
}

void VariantsWindowTest::zeroTotalHeatDrawsEveryWindowAtNothing()
{
    Schedule schedule;
    schedule.intervals = {{"0", "24", "0"}};
    VariantsWindow& shown = window();
    shown.showVariants(schedule, {}, Design{}, "0");
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QCOMPARE(table()->model()->rowCount(), dayWindows);
    const QPoint origin = pointOf(0);
    // With no heat to deliver, no window differs from another in its results, so all points must
    // land on the same pixel as the first one.
    for (std::size_t i = 1; i < static_cast<std::size_t>(dayWindows); ++i)
        QCOMPARE(pointOf(i), origin);
    // The first window stands for all of them under the pointer.
    hoverAt(origin);
    QCOMPARE(detail(), u"Okno ohřevu 00,0–00,5 h (0,5 h): E = 0,0kWh, objem 0,0  l, výkon 0,0 kW – na frontě"_s);
    // Grabbing renders the chart at once, so the painting code also runs with nothing but zeros.
    QVERIFY(!chart()->grab().isNull());
}

// The night tariff's eight hours as a person finds them: the length typed,
// the row marked as across midnight clicked, the window used.
void VariantsWindowTest::windowAcrossMidnightMarkedAndConfirmed()
{
    openFromHeater();
    QCOMPARE(table()->model()->headerData(VariantsTableModel::AcrossMidnight, Qt::Horizontal).toString(),
             u"Přes půlnoc"_s);
    QVERIFY(!table()->isColumnHidden(VariantsTableModel::AcrossMidnight));
    std::optional<std::pair<int, int>> confirmed;
    // Takes the confirmed window in place of the heater window, so the raw pair can be checked.
    // The optional stays empty if the handler is never called, which the comparison below would
    // catch.
    window().setConfirmHandler([&](int start, int end) { confirmed = {start, end}; });

    QTest::keyClicks(find<QLineEdit>(&window(), u"délkaOhřevu"_s), u"8"_s);
    const auto rowOf = [this](const QString& window) {
        int row = 0;
        while (row < table()->model()->rowCount() && cell(row, 0) != window)
            ++row;
        // Equals the row count when the window is not listed, which is why the caller checks the
        // row before using it.
        return row;
    };
    // A window that ends before midnight leaves the column blank; only one that crosses it says
    // "ano".
    QCOMPARE(cell(rowOf(u"14,5–22,5"_s), VariantsTableModel::AcrossMidnight), QString());
    const int row = rowOf(u"22,0–06,0"_s);
    QVERIFY(row < table()->model()->rowCount());
    QCOMPARE(cell(row, 1), u"8,0"_s);
    QCOMPARE(cell(row, VariantsTableModel::AcrossMidnight), u"ano"_s);
    const QModelIndex place = table()->model()->index(row, 2);
    // The row may lie below the visible part of the table, and a click there would miss it. The
    // rectangle is therefore taken only after scrolling.
    table()->scrollTo(place);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(place).center());
    QCOMPARE(detail(), u"Okno ohřevu 22,0–06,0 h (8,0 h): E = 645,5kWh, objem 12333,4  l, výkon 93,2 kW"_s);
    QTest::mouseClick(find<QPushButton>(&window(), u"použít"_s), Qt::LeftButton);
    QVERIFY(!window().isVisible());
    // The end before the start: the heater window takes it across midnight.
    QCOMPARE(confirmed, (std::pair{44, 12}));

    // A period of 12 h has no window across midnight, and no column for it.
    Schedule half;
    // Both the period's end and the last interval's end are 12,0, so the schedule fills the period
    // exactly.
    half.periodEnd = "12,0";
    half.intervals = {{"0", "1", "100"}, {"1", "12,0", "0"}};
    window().showVariants(half, {}, Design{}, "100");
    // 12 h are 24 half-hour steps and 8 h are 16, so a window can start at steps 0 to 8, which
    // makes 9 rows. New variants do not clear the length typed earlier.
    QCOMPARE(table()->model()->rowCount(), 24 - 16 + 1);  // the 8 h typed still in force
    QVERIFY(table()->isColumnHidden(VariantsTableModel::AcrossMidnight));
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::VariantsWindowTest)
#include "variants_window_test.moc"
