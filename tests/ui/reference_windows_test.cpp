// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/demand.h"
#include "core/design_state.h"
#endif
#include "help_window.h"
#include "notice_window.h"
#include "profile_window.h"
#include "reference/reference_table.h"
#include "schedule_window.h"
#include "shell.h"
#include "table_window.h"
#include "toolkit/label.h"
#include "toolkit/twips.h"
#include "ui_test_support.h"

#include <QAction>
#include <QPointer>
#include <QScreen>
#include <QGroupBox>
#include <QPushButton>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>

#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data, if there is one. Every test, and every row of such a test, gets a program of
// its own from init(). It opens windows through the schedule window's menu actions with trigger(),
// finds them again by object name with topLevel(), and reads their controls. The table tests also
// compare the windows with what loadReferenceTables() and layOut() give.
class ReferenceWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the application is prepared before any window is
    // made.
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void eachMenuItemOpensOneWindow_data();
    void eachMenuItemOpensOneWindow();
    void helpTextsStandAgainAfterANewLoad();
    void helpLeaveOnlyHides();
    void profileRows();
    void tablePicturesAtLeastTheirNaturalSize();
    void tablesOpenWholeOnTheScreen();
    void escapeLeavesTheWindow_data();
    void escapeLeavesTheWindow();
    void tablesHoldTheSourcedValues_data();
    void tablesHoldTheSourcedValues();
    void thirdTableGivesTheDwellingsOnly();
    void dosesAreTheSecondTable();
    void windowLinesLieOnTheTableRules();
    void textsFitTheirPlaces();
    void defaultSizeShowsWholeColumnsAndTheLegend();
    void windowsStayWhenTheScheduleCloses();

private:
    // The item is the action's object name, not its caption, and must be that of an action under
    // the schedule window: the lookup's result is used unchecked. It needs the program that init()
    // made.
    void trigger(const QString& item) { m_program->shell.scheduleWindow().findChild<QAction*>(item)->trigger(); }
    // Null means either that no visible window bears the name or that several do. A test that
    // checks the result therefore also proves that the window was opened only once. Hidden windows
    // are passed over, so a window that was left but still exists counts as gone.
    QWidget* topLevel(const QString& name)
    {
        QWidget* found = nullptr;
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == name && widget->isVisible()) {
                found = widget;
                ++count;
            }
        }
        return count == 1 ? found : nullptr;
    }

    // Set only while a test runs: init() fills it and cleanup() empties it.
    std::unique_ptr<RunningProgram> m_program;
};

// Called before each test and again before each data row, so windows opened, hidden or closed for
// one row do not affect the next.
void ReferenceWindowsTest::init()
{
    m_program = std::make_unique<RunningProgram>();
}

// Ends the program before the next init(). An assignment there alone would build the new program
// while the old one still stood, and topLevel() searches the windows of the whole application.
void ReferenceWindowsTest::cleanup()
{
    m_program.reset();
}

// The sizes are the windows' inner sizes in twips and act as lower bounds: the test widens them
// where a picture needs more room.
void ReferenceWindowsTest::eachMenuItemOpensOneWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("innerTwips");
    QTest::newRow("napln") << u"napln"_s << u"form5"_s << u"Náplň"_s << QSize(7485, 4695);
    QTest::newRow("byty") << u"byty"_s << u"Form555"_s << u"Bytové objekty"_s << QSize(3690, 2145);
    QTest::newRow("tab1") << u"tab1"_s << u"Form101"_s << u"tab1"_s << QSize(9480, 2265);
    QTest::newRow("tab2") << u"tab2"_s << u"Form102"_s << u"tab2"_s << QSize(8040, 4920);
    QTest::newRow("tab3") << u"tab3"_s << u"Form103"_s << u"tab3"_s << QSize(8160, 8505);
    QTest::newRow("tab4") << u"tab4"_s << u"Form104"_s << u"tab4"_s << QSize(7215, 2535);
    QTest::newRow("tab5") << u"tab5"_s << u"Form105"_s << u"tab5"_s << QSize(8925, 1170);
}

void ReferenceWindowsTest::eachMenuItemOpensOneWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, innerTwips);
    trigger(item);
    QWidget* opened = topLevel(window);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), caption);
    // A table window opens large enough for its whole picture.
    const auto* picture = opened->findChild<QLabel*>(u"Picture1"_s);
    // Windows without a picture get an invalid size of -1 × -1, which leaves the expected size
    // below as it is. With a picture, expandedTo takes the larger width and the larger height
    // separately. For tab1 the inner width is 9480 twips but the picture is at least 9968 wide, so
    // the width comes from the picture.
    const QSize whole = picture ? picture->size() : QSize();
    QCOMPARE(opened->size(), twipsSize(innerTwips.width(), innerTwips.height()).expandedTo(whole));
    // With the window still open, the same item must bring back the same object. Had it made a
    // second window, topLevel() would count two and return null.
    trigger(item);
    QCOMPARE(topLevel(window), opened);  // activated, not a second one
    QVERIFY(m_program->shell.scheduleWindow().isVisible());

    opened->close();  // the close box unloads it
    // From here on the old pointer is not used, since a closed window may be deleted. The name is
    // looked up afresh instead.
    QVERIFY(!topLevel(window));
    QVERIFY(!m_program->shell.hasEnded());
    trigger(item);
    QVERIFY(topLevel(window));
}

// The runs of spaces are part of the texts: 60 of them between the first two sentences of Label1,
// 13 before the last words of Label5. Anything that trims or collapses white space on loading
// fails here.
void ReferenceWindowsTest::helpTextsStandAgainAfterANewLoad()
{
    trigger(u"napln"_s);
    QWidget* help = topLevel(u"form5"_s);
    QVERIFY(find<Label>(help, u"Label1"_s)
                ->text()
                .startsWith(u"Program by měl usnadnit návrh zásobníku teplé užitkové vody."_s + QString(60, u' ') +
                            u"Je v souladu"_s));
    QCOMPARE(find<Label>(help, u"Label3"_s)->text(),
             u"Ve druhém okně změňte nevyhovující hodnoty včetně doby, po kterou bude zásobník vyhříván."_s);
    QVERIFY(find<Label>(help, u"Label5"_s)->text().endsWith(QString(13, u' ') + u"O programu \\ Nastavení"_s));
    QVERIFY(find<Label>(help, u"Label4"_s)->text().startsWith(u" Moc se omlouvám"_s));
    QVERIFY(find<Label>(help, u"Label4"_s)->text().contains(u"začíná   s odběrem"_s));
    help->close();
    trigger(u"napln"_s);
    // Closing unloaded the first window, so the pointer has to be fetched again before the new
    // window's texts are read.
    help = topLevel(u"form5"_s);
    QVERIFY(find<Label>(help, u"Label2"_s)->text().startsWith(u"V prvním okně zadejte časovou periodu odběru TUV"_s));
}

// Unlike the close box, the button keeps the window alive, which is why the pointer may still be
// read after the click and compared with the window shown next.
void ReferenceWindowsTest::helpLeaveOnlyHides()
{
    trigger(u"napln"_s);
    QWidget* help = topLevel(u"form5"_s);
    QTest::mouseClick(find<QPushButton>(help, u"Opusť"_s), Qt::LeftButton);
    QVERIFY(!help->isVisible());
    trigger(u"napln"_s);
    QCOMPARE(topLevel(u"form5"_s), help);  // the same window again
}

void ReferenceWindowsTest::profileRows()
{
    trigger(u"byty"_s);
    QWidget* profile = topLevel(u"Form555"_s);
    QCOMPARE(find<QGroupBox>(profile, u"Frame1"_s)->title(), u"Průběh potřeby vody"_s);
    QCOMPARE(find<Label>(profile, u"Label1"_s)->text(), u"Časový interval        Procentní potřeba"_s);
    const QStringList intervals = {u"0-5"_s, u"5-17"_s, u"17-20"_s, u"20-24"_s};
    const QStringList shares = {u"0 %"_s, u"35 %"_s, u"50 %"_s, u"15 %"_s};
    // The controls are numbered from 0, and each row stands 240 twips below the one before: the
    // first at 600, the last at 600 + 3 × 240 = 1320. The intervals join up from 0 to 24 and the
    // shares add up to 0 + 35 + 50 + 15 = 100 %.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(find<Label>(profile, u"interval(%1)"_s.arg(i))->text(), intervals[i]);
        QCOMPARE(find<Label>(profile, u"podil(%1)"_s.arg(i))->text(), shares[i]);
        QCOMPARE(find<Label>(profile, u"podil(%1)"_s.arg(i))->y(), twips(600 + 240 * i));
    }
}

void ReferenceWindowsTest::tablePicturesAtLeastTheirNaturalSize()
{
    // A picture may grow below and to the right to hold its notes, never shrink.
    const QList<QSize> natural = {{9968, 2176}, {9112, 4491}, {10632, 10081}, {9112, 2411}, {9112, 1171}};
    // Here the list is read by position, so the tables must come in the order of their numbers,
    // with table 1 at index 0. The same order holds for the sizes above.
    const QList<ReferenceTable> tables = loadReferenceTables();
    for (int n = 1; n <= 5; ++n) {
        trigger(u"tab%1"_s.arg(n));
        QWidget* window = topLevel(u"Form10%1"_s.arg(n));
        auto* picture = find<QLabel>(window, u"Picture1"_s);
        // The layout is in twips, as are the natural sizes, so these two are compared directly.
        // Only the comparison with the widget needs a conversion to pixels.
        const QSize size = layOut(tables[n - 1]).size;
        QCOMPARE(picture->pos(), QPoint(0, 0));
        QCOMPARE(picture->size(), twipsSize(size.width(), size.height()));
        QVERIFY(size.width() >= natural[n - 1].width() && size.height() >= natural[n - 1].height());
        QVERIFY(!picture->pixmap().isNull());
    }
}

void ReferenceWindowsTest::tablesOpenWholeOnTheScreen()
{
    for (int n = 1; n <= 5; ++n) {
        trigger(u"tab%1"_s.arg(n));
        QWidget* window = topLevel(u"Form10%1"_s.arg(n));
        auto* picture = find<QLabel>(window, u"Picture1"_s);
        // The picture's geometry is given in its parent's coordinates, so the parent's own
        // rectangle is what must contain it. That shows that no part of the picture is cut off at
        // the edge.
        const QWidget* inner = picture->parentWidget();
        QVERIFY(inner->rect().contains(picture->geometry()));
        const QRect room = window->screen()->availableGeometry();
        // Its place and inner size, as the window asks for them; a frame
        // is the window manager's to add.
        QVERIFY2(room.contains(QRect(window->pos(), window->size())),
                 qPrintable(u"%1 at %2,%3 %4x%5 on %6,%7 %8x%9"_s.arg(window->objectName())
                                .arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height())
                                .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height())));
    }
}

void ReferenceWindowsTest::escapeLeavesTheWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("unloaded");  // as by the close box; otherwise hidden as by its button
    QTest::newRow("Náplň, as Opusť") << u"napln"_s << u"form5"_s << false;
    QTest::newRow("Bytové objekty") << u"byty"_s << u"Form555"_s << true;
    // The names follow from the number, as tab3 opens Form103. All five tables are expected to be
    // deleted, not merely hidden.
    for (int n = 1; n <= 5; ++n)
        QTest::newRow(qPrintable(u"tab%1"_s.arg(n))) << u"tab%1"_s.arg(n) << u"Form10%1"_s.arg(n) << true;
    QTest::newRow("Nastavení, as Opusť bez nastavení") << u"nastaveni"_s << u"Form474"_s << false;
}

void ReferenceWindowsTest::escapeLeavesTheWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(bool, unloaded);
    trigger(item);
    QWidget* opened = topLevel(window);
    QVERIFY(opened);
    // Turns null by itself when the window is destroyed, so the test can tell a deleted window
    // from a hidden one without touching a dead pointer.
    const QPointer<QWidget> guard(opened);
    opened->activateWindow();
    // Qt matches window shortcuts only in the active window, so the key must wait until the
    // activation has really taken effect.
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QTest::keyClick(opened, Qt::Key_Escape);
    QVERIFY(!topLevel(window));
    // A deletion put off with deleteLater() waits for the event loop, which does not run here.
    // Delivering these events by hand makes it happen before the guard is read; otherwise an
    // unloaded window would still seem to exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(guard.isNull(), unloaded);
    QCOMPARE(m_program->shell.navrh().krok, Fixed4::fromRaw(5000));  // Nastavení stored nothing
    QVERIFY(!m_program->shell.hasEnded());
}

namespace {

// Looks a table up by its own number, whatever its place in the list. The reference points into
// the caller's list, so that list must outlive it: keep it in a variable, as the tests do. An
// unknown number ends the run, so the end of the list is never dereferenced.
const ReferenceTable& tableNumber(const QList<ReferenceTable>& tables, int id)
{
    const auto found =
        std::find_if(tables.begin(), tables.end(), [id](const ReferenceTable& table) { return table.id == id; });
    if (found == tables.end())
        qFatal("no table %d", id);
    return *found;
}

// Leaves out the rows that carry a group heading. Header rows without a group stay in, so the
// first row of a result can be the column headings, as the expected rows below have it.
QList<QStringList> bodyRows(const ReferenceTable& table)
{
    QList<QStringList> rows;
    for (const ReferenceTable::Row& row : table.rows)
        if (row.group.isEmpty())
            rows << row.cells;
    return rows;
}

// Whether the segments of rules on the line's own straight cover it whole.
bool liesOnRules(const QLine& line, const QList<QLine>& rules)
{
    const bool vertical = line.x1() == line.x2();
    const int at = vertical ? line.x1() : line.y1();
    // Stretches covered by rules on the same straight, each with its smaller end first.
    // std::minmax returns references to the temporary coordinates, so they must be copied into
    // these int pairs within the same statement.
    QList<std::pair<int, int>> spans;
    for (const QLine& rule : rules) {
        if (vertical && rule.x1() == at && rule.x2() == at)
            spans << std::minmax(rule.y1(), rule.y2());
        else if (!vertical && rule.y1() == at && rule.y2() == at)
            spans << std::minmax(rule.x1(), rule.x2());
    }
    // Sorted by their starts, the spans can be joined in one pass: each one that begins at or
    // before the point reached may carry it further. For a line from 0 to 300, rules 0–100,
    // 100–250 and 200–300 reach 100, 250 and then 300, which covers it. With 0–100 and 120–300 the
    // second starts beyond 100, so the point stays at 100 and the line is not covered.
    std::sort(spans.begin(), spans.end());
    int reached = vertical ? std::min(line.y1(), line.y2()) : std::min(line.x1(), line.x2());
    const int end = vertical ? std::max(line.y1(), line.y2()) : std::max(line.x1(), line.x2());
    for (const auto& [from, to] : spans)
        if (from <= reached)
            reached = std::max(reached, to);
    return reached >= end;
}

}  // namespace

void ReferenceWindowsTest::tablesHoldTheSourcedValues_data()
{
    // The rows as the public source gives them; "–" where it gives nothing.
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<QStringList>>("rows");
    // Tables 1 and 4 have the same column headings, so both take them from here.
    const QStringList outletHeader{u"Parametr"_s, u"Značka"_s, u"Jednotka"_s, u"umyvadlo"_s,
                                   u"dřez"_s,     u"sprcha"_s, u"vana"_s};
    // The values are compared as printed text and must not be recomputed. The rows with a blank
    // name repeat the quantity above in m³/h, rounded as the table has it: 0,08 dm³/s is 0,288
    // m³/h but stands as 0,30.
    QTest::newRow("1 outlets") << 1
        << QList<QStringList>{
               outletHeader,
               {u"Teplota na výtoku"_s, u"t4"_s, u"°C"_s, u"40"_s, u"55 – 80 ¹⁾"_s, u"40"_s, u"40"_s},
               {u"Průtok vody o teplotě t4 na výtoku"_s, u"Uv"_s, u"dm³/s"_s, u"0,06"_s, u"0,08"_s, u"0,095"_s, u"0,2"_s},
               {u""_s, u""_s, u"m³/h"_s, u"0,21"_s, u"0,30"_s, u"0,34"_s, u"– ²⁾"_s},
               {u"Přítok TUV 55 °C do výtoku"_s, u"U0"_s, u"dm³/s"_s, u"0,04"_s, u"0,08"_s, u"0,065"_s, u"0,13"_s},
               {u""_s, u""_s, u"m³/h"_s, u"0,14"_s, u"0,30"_s, u"0,23"_s, u"0,47"_s},
               {u"Tepelný výkon přítoku TUV"_s, u"qv"_s, u"kW"_s, u"7,3"_s, u"15,7 – 24,4"_s, u"12,0"_s, u"24,6"_s}};
    // The group headings are absent because bodyRows() drops them. The fifth and seventh cells,
    // the dose's volume and heat, are the ones dosesAreTheSecondTable() also reads.
    QTest::newRow("2 doses") << 2
        << QList<QStringList>{
               {u"Činnost"_s, u"U0"_s, u"Doba dodávky td (s)"_s, u"td (h)"_s, u"Objem dávky Vd (dm³)"_s, u"Vd (m³)"_s,
                u"Teplo v dávce E2 (kWh)"_s},
               {u"umyvadlo, mytí rukou"_s, u"0,14 m³/h"_s, u"50"_s, u"0,014"_s, u"2"_s, u"0,002"_s, u"0,10"_s},
               {u"umyvadlo, mytí těla"_s, u"0,14 m³/h"_s, u"260"_s, u"0,071"_s, u"10"_s, u"0,010"_s, u"0,52"_s},
               {u"sprcha"_s, u"0,23 m³/h"_s, u"400"_s, u"0,110"_s, u"25"_s, u"0,025"_s, u"1,32"_s},
               {u"vana"_s, u"0,47 m³/h"_s, u"300"_s, u"0,085"_s, u"40"_s, u"0,040"_s, u"2,10"_s},
               {u"vana (délka vany 1600 mm)"_s, u"0,47 m³/h"_s, u"610"_s, u"0,170"_s, u"80"_s, u"0,080"_s, u"4,20"_s},
               {u"pouze výdej jídel, na jedno jídlo (t4 = 55 až 80 °C)"_s, u"0,30 m³/h"_s, u"–"_s, u"–"_s, u"1"_s,
                u"0,001"_s, u"0,05"_s},
               {u"vaření + výdej, na jedno jídlo"_s, u"0,30 m³/h"_s, u"–"_s, u"–"_s, u"2"_s, u"0,002"_s, u"0,10"_s},
               {u"Mytí podlahy + úklid, na 100 m² (t4 = 55 °C)"_s, u"0,30 m³/h"_s, u"–"_s, u"–"_s, u"20"_s, u"0,020"_s,
                u"1,05"_s}};
    // The last two rows end after four cells, and since lists of different length are unequal,
    // padding them with blanks would fail. Their totals agree with the rows above: 0,03 + 0,002 +
    // 0,025 + 0,025 = 0,082 m³ and 1,5 + 0,1 + 1,3 + 1,4 = 4,3 kWh.
    QTest::newRow("4 per person") << 4
        << QList<QStringList>{
               outletHeader,
               {u"Počet dávek"_s, u"nd"_s, u"–"_s, u"3"_s, u"0,8"_s, u"1"_s, u"0,3"_s},
               {u"Objem dávek"_s, u"Vd"_s, u"m³"_s, u"0,03"_s, u"0,002"_s, u"0,025"_s, u"0,025"_s},
               {u"Teplo v dávkách"_s, u"Ed"_s, u"kWh"_s, u"1,5"_s, u"0,1"_s, u"1,3"_s, u"1,4"_s},
               {u"Součet objemu dávek"_s, u"V2p"_s, u"m³"_s, u"0,082"_s},
               {u"Součet tepla v dávkách"_s, u"E2p"_s, u"kWh"_s, u"4,3"_s}};
    // Exactly the six flat counts given: none in between.
    QTest::newRow("5 simultaneity") << 5
        << QList<QStringList>{
               {u"Počet bytů nb"_s, u"10"_s, u"50"_s, u"100"_s, u"150"_s, u"200"_s, u"250"_s},
               {u"Součinitel současnosti s"_s, u"0,85"_s, u"0,41"_s, u"0,28"_s, u"0,24"_s, u"0,21"_s, u"0,2"_s}};
}

void ReferenceWindowsTest::tablesHoldTheSourcedValues()
{
    QFETCH(int, id);
    QFETCH(QList<QStringList>, rows);
    const QList<ReferenceTable> tables = loadReferenceTables();
    QCOMPARE(tables.size(), 5);
    const ReferenceTable& table = tableNumber(tables, id);
    QCOMPARE(bodyRows(table), rows);
    QVERIFY(table.notes.last().startsWith(u"Zdroj: ČVUT, Fakulta stavební"_s));
    // Only a cell that begins with the dash marks a missing value: "– ²⁾" counts, the range "55 –
    // 80 ¹⁾" does not. A table with such a cell must explain the dash in its legend; table 5 has
    // none, so its legend is not checked.
    bool hasDash = false;
    for (const QStringList& row : rows)
        for (const QString& cell : row)
            hasDash = hasDash || cell.startsWith(u"–"_s);
    if (hasDash)
        QVERIFY(table.legend.startsWith(u"– "_s));
}

// The demand window's doses and the second table's picture hold the same
// activities, doses and heats, in the same order.
void ReferenceWindowsTest::dosesAreTheSecondTable()
{
    const QList<ReferenceTable> tables = loadReferenceTables();
    const ReferenceTable& second = tableNumber(tables, 2);
    QStringList shown;
    QString group;
    for (const ReferenceTable::Row& row : second.rows) {
        // A heading holds for the rows after it until the next one. It has to be taken before the
        // skip below, which would pass over a heading row that has no cells.
        if (!row.group.isEmpty())
            group = row.group;
        if (row.header || row.cells.isEmpty())
            continue;
        // A row of its own names its whole activity; the temperature noted
        // after it is no part of the name.
        const QString name = row.cells[0].section(u" (t4"_s, 0, 0);
        // A name in lower case is completed by its group, one with a capital stands alone. "Mytí
        // podlahy + úklid, na 100 m² (t4 = 55 °C)" becomes "Mytí podlahy + úklid, na 100 m²: 20 l,
        // 1,05 kWh". Cutting at " (t4" leaves other brackets, such as the length of the bath, in
        // the name. The volume in dm³ can be given as litres unchanged.
        shown << (name.front().isUpper() ? name : group + u" – "_s + name) + u": "_s + row.cells[4] + u" l, "_s +
                     row.cells[6] + u" kWh"_s;
    }
    QStringList doses;
    for (const demand::Dose& dose : demand::doses)
        doses << QString::fromStdString(demand::activityText(dose) + ": " + demand::doseText(dose));
    QCOMPARE(doses, shown);
}

void ReferenceWindowsTest::windowLinesLieOnTheTableRules()
{
    // Line1 and Line2 of each window are drawn over the picture: each must
    // fall on the table's own rules, from end to end, and strike no text.
    const QList<ReferenceTable> tables = loadReferenceTables();
    for (int n = 1; n <= 5; ++n) {
        const TableLayout layout = layOut(tableNumber(tables, n));
        for (const LineLayout& line : TableWindow::lines(n)) {
            // The window's lines and the table's rules share the same units and origin, so the
            // coordinates are compared without conversion.
            const QLine segment(line.x1, line.y1, line.x2, line.y2);
            QVERIFY2(liesOnRules(segment, layout.rules), qPrintable(u"Form10%1 %2"_s.arg(n).arg(line.name)));
            // Each text's place is shrunk by one unit on every side, so a line running along its
            // edge does not count as striking it. The line's rectangle is normalized because its
            // end points may come in either order.
            for (const TableText& text : layout.texts)
                QVERIFY2(!text.rect.adjusted(1, 1, -1, -1).intersects(QRect(segment.p1(), segment.p2()).normalized()),
                         qPrintable(u"Form10%1 %2 strikes \"%3\""_s.arg(n).arg(line.name, text.text)));
        }
    }

}

void ReferenceWindowsTest::thirdTableGivesTheDwellingsOnly()
{
    // Table 3's values: the dwellings row as given, every other kind of
    // building without a value, since no public source gives one.
    const QList<ReferenceTable> tables = loadReferenceTables();
    const ReferenceTable& third = tableNumber(tables, 3);
    const QList<QStringList> rows = bodyRows(third);
    // Row 0 holds the headings, so the dwellings are row 1. The extra brackets keep the commas in
    // the braces from being taken as separate arguments of the macro.
    QCOMPARE(rows[1], (QStringList{u"Stavby pro bydlení"_s, u"1 osoba"_s, u"umývání, vaření, úklid"_s, u"0,082"_s,
                                   u"4,3"_s, u"do 35 osob 1,0; až 1000 osob 0,2"_s}));
    // Each further row must have exactly six cells, a name and five dashes. The name itself is not
    // checked.
    for (qsizetype r = 2; r < rows.size(); ++r)
        QCOMPARE(rows[r].mid(1), QStringList(5, u"–"_s));
}

void ReferenceWindowsTest::textsFitTheirPlaces()
{
    // Nothing is clipped: each text, wrapped as it is drawn, fits its place.
    for (const ReferenceTable& table : loadReferenceTables()) {
        const TableLayout layout = layOut(table);
        for (const TableText& text : layout.texts) {
            const QFontMetrics metrics(tableFont(text.role));
            // Wrapping happens within the place's width, so a text that is too long shows up as
            // too tall, while a single word that cannot be broken shows up as too wide. Both are
            // therefore tested.
            const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), text.rect.size()),
                                                      Qt::TextWordWrap | int(text.alignment), text.text);
            QVERIFY2(needed.width() <= text.rect.width() && needed.height() <= text.rect.height(),
                     qPrintable(u"table %1: \"%2\" needs %3 × %4 in %5 × %6"_s.arg(table.id)
                                    .arg(text.text)
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(text.rect.width())
                                    .arg(text.rect.height())));
            QVERIFY(QRect(QPoint(0, 0), layout.size).contains(text.rect));
        }
    }
}

// The layout's coordinates can be compared with the window's size because the picture stands at
// the window's origin and is not scaled. The window's size is turned from pixels back into twips
// for this.
void ReferenceWindowsTest::defaultSizeShowsWholeColumnsAndTheLegend()
{
    const QList<ReferenceTable> tables = loadReferenceTables();
    for (int n = 1; n <= 5; ++n) {
        trigger(u"tab%1"_s.arg(n));
        QWidget* window = topLevel(u"Form10%1"_s.arg(n));
        const int shownWidth = qRound(window->width() * twipsPerPixel);
        const int shownHeight = qRound(window->height() * twipsPerPixel);
        const TableLayout layout = layOut(tableNumber(tables, n));
        for (const TableText& text : layout.texts) {
            // The edge of the window never cuts through a heading or a value.
            const QRect drawn = QFontMetrics(tableFont(text.role))
                                    .boundingRect(text.rect, Qt::TextWordWrap | int(text.alignment), text.text);
            // A heading or value may lie wholly inside the width shown or wholly beyond it, but
            // not across the edge. With 9000 twips shown, a text from 8700 to 8950 passes, as does
            // one from 9000 on, while one from 8900 to 9100 fails.
            if (text.role == TableText::Role::Header || text.role == TableText::Role::Cell)
                QVERIFY2(drawn.right() < shownWidth || drawn.left() >= shownWidth,
                         qPrintable(u"Form10%1 cuts \"%2\""_s.arg(n).arg(text.text)));
            // Legend and title have the stricter rule: they must be in view entirely, in height as
            // well as in width.
            if (text.role == TableText::Role::Legend || text.role == TableText::Role::Title)
                QVERIFY2(QRect(0, 0, shownWidth, shownHeight).contains(drawn),
                         qPrintable(u"Form10%1 hides \"%2\""_s.arg(n).arg(text.text)));
        }
        window->close();
    }
}

// topLevel() finds visible windows only, so this fails if the table is hidden along with the
// schedule window, not just if it is deleted.
void ReferenceWindowsTest::windowsStayWhenTheScheduleCloses()
{
    trigger(u"tab2"_s);
    m_program->shell.scheduleWindow().hide();  // as the heater window hides it
    QVERIFY(topLevel(u"Form102"_s));
}

}  // namespace termiva::ui::testing

// Supplies main() and runs the class's slots. It stands outside the namespace, hence the full
// name. The moc output is included after it because the class with Q_OBJECT is declared in a
// source file, not in a header.
QTEST_MAIN(termiva::ui::testing::ReferenceWindowsTest)
#include "reference_windows_test.moc"
