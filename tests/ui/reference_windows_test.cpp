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
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

class ReferenceWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void eachMenuItemOpensOneWindow_data();
    void eachMenuItemOpensOneWindow();
    void helpTextsStandAgainAfterANewLoad();
    void helpLeaveOnlyHides();
    void profileRows();
    void tablePicturesAtTheirNaturalSize();
    void tablePictureIsCutOffUntilEnlarged();
    void tablesHoldOnlySourcedValues();
    void windowsStayWhenTheScheduleCloses();

private:
    void trigger(const QString& item) { m_program->shell.scheduleWindow().findChild<QAction*>(item)->trigger(); }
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

    std::unique_ptr<RunningProgram> m_program;
};

void ReferenceWindowsTest::init()
{
    m_program = std::make_unique<RunningProgram>();
}

void ReferenceWindowsTest::cleanup()
{
    m_program.reset();
}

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
    QCOMPARE(opened->size(), twipsSize(innerTwips.width(), innerTwips.height()));
    trigger(item);
    QCOMPARE(topLevel(window), opened);  // activated, not a second one
    QVERIFY(m_program->shell.scheduleWindow().isVisible());

    opened->close();  // the close box unloads it
    QVERIFY(!topLevel(window));
    QVERIFY(!m_program->shell.hasEnded());
    trigger(item);
    QVERIFY(topLevel(window));
}

void ReferenceWindowsTest::helpTextsStandAgainAfterANewLoad()
{
    trigger(u"napln"_s);
    QWidget* help = topLevel(u"form5"_s);
    QVERIFY(find<Label>(help, u"Label1"_s)
                ->text()
                .startsWith(u"Program by měl usnadnit návrh zásobníku teplé užitkové vody."_s + QString(60, u' ') +
                            u"Je v souladu"_s));
    QCOMPARE(find<Label>(help, u"Label3"_s)->text(),
             u"Ve druhém okně změňte nevyhovující hodnoty včetně doby, po kterou bude zasobník vyhříván."_s);
    QVERIFY(find<Label>(help, u"Label5"_s)->text().endsWith(QString(13, u' ') + u"O programu \\ Nastavení"_s));
    QVERIFY(find<Label>(help, u"Label4"_s)->text().startsWith(u" Moc se omlouvám"_s));
    QVERIFY(find<Label>(help, u"Label4"_s)->text().contains(u"začíná   s odběrem"_s));
    help->close();
    trigger(u"napln"_s);
    help = topLevel(u"form5"_s);
    QVERIFY(find<Label>(help, u"Label2"_s)->text().startsWith(u"V prvním okně zadejte časovou periodu odběru TUV"_s));
}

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
    QCOMPARE(find<Label>(profile, u"Label1"_s)->text(), u"Časový nterval        Procentní potřeba"_s);
    const QStringList intervals = {u"0-5"_s, u"5-17"_s, u"17-20"_s, u"20-24"_s};
    const QStringList shares = {u"0 %"_s, u"35 %"_s, u"50 %"_s, u"15 %"_s};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(find<Label>(profile, u"interval(%1)"_s.arg(i))->text(), intervals[i]);
        QCOMPARE(find<Label>(profile, u"podil(%1)"_s.arg(i))->text(), shares[i]);
        QCOMPARE(find<Label>(profile, u"podil(%1)"_s.arg(i))->y(), twips(600 + 240 * i));
    }
}

void ReferenceWindowsTest::tablePicturesAtTheirNaturalSize()
{
    const QList<QSize> natural = {{9968, 2176}, {9112, 4491}, {10632, 10081}, {9112, 2411}, {9112, 1171}};
    for (int n = 1; n <= 5; ++n) {
        trigger(u"tab%1"_s.arg(n));
        QWidget* window = topLevel(u"Form10%1"_s.arg(n));
        auto* picture = find<QLabel>(window, u"Picture1"_s);
        QCOMPARE(picture->pos(), QPoint(0, 0));
        QCOMPARE(picture->size(), twipsSize(natural[n - 1].width(), natural[n - 1].height()));
        QVERIFY(!picture->pixmap().isNull());
    }
}

void ReferenceWindowsTest::tablePictureIsCutOffUntilEnlarged()
{
    trigger(u"tab3"_s);
    QWidget* window = topLevel(u"Form103"_s);
    auto* picture = find<QLabel>(window, u"Picture1"_s);
    QWidget* inner = picture->parentWidget();
    QVERIFY(inner->width() < picture->width());  // cut off at the right
    window->resize(twips(10632), twips(10081));
    QVERIFY(inner->width() >= picture->width());
    QVERIFY(inner->height() >= picture->height());
}

void ReferenceWindowsTest::tablesHoldOnlySourcedValues()
{
    // The values the data file holds are the ones the pictures show, in
    // the cells their rows and columns name.
    const QList<ReferenceTable> tables = loadReferenceTables();
    QCOMPARE(tables.size(), 5);
    auto cell = [&](int id, const QString& rowLabel, int column) {
        for (const ReferenceTable& table : tables)
            if (table.id == id)
                for (const ReferenceTable::Row& row : table.rows)
                    if (!row.cells.isEmpty() && row.cells[0] == rowLabel)
                        return row.cells.value(column);
        return u"(none)"_s;
    };
    QCOMPARE(cell(4, u"součet objemu dávek (l)"_s, 5), u"82 ¹"_s);
    QCOMPARE(cell(1, u"Průtok vody o teplotě t4 na výtoku"_s, 3), u"0,2 ²"_s);
    QCOMPARE(cell(5, u"součinitel současnosti"_s, 4), u"–"_s);

    for (const ReferenceTable& table : tables) {
        const TableLayout layout = layOut(table);
        int width = 0;
        for (int column : table.columns)
            width += column;
        QVERIFY2(width <= table.size.width(), qPrintable(u"table %1 is wider than its picture"_s.arg(table.id)));
        for (const TableText& text : layout.texts)
            QVERIFY2(QRect(QPoint(0, 0), table.size).contains(text.rect),
                     qPrintable(u"table %1: %2 outside the picture"_s.arg(table.id).arg(text.text)));
        // A cell without a sourced value says so in the notes.
        bool hasDash = false;
        for (const ReferenceTable::Row& row : table.rows)
            hasDash = hasDash || row.cells.contains(u"–"_s);
        if (hasDash)
            QVERIFY(table.notes.join(u' ').contains(u"– Hodnotu uvádí ČSN 06 0320"_s));
    }
    // The placed texts carry the value into its column.
    const ReferenceTable& fourth = tables[3];
    const TableLayout layout = layOut(fourth);
    const auto value = std::find_if(layout.texts.begin(), layout.texts.end(),
                                    [](const TableText& text) { return text.text == u"82 ¹"_s; });
    QVERIFY(value != layout.texts.end());
    QVERIFY(value->rect.left() >= 1560 + 4 * 960);
}

void ReferenceWindowsTest::windowsStayWhenTheScheduleCloses()
{
    trigger(u"tab2"_s);
    m_program->shell.scheduleWindow().hide();  // as the heater window hides it
    QVERIFY(topLevel(u"Form102"_s));
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::ReferenceWindowsTest)
#include "reference_windows_test.moc"
