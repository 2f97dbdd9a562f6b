// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/design.h"
#include "core/window_chart.h"
#endif
#include "caption_fit.h"
#include "heater_window.h"
#include "heating_blocks_window.h"
#include "output/chart_colours.h"
#include "pipeline_driver.h"
#include "result_window.h"
#include "shell.h"
#include "toolkit/control_array.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/twips.h"
#include "ui_test_support.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// Tests heating split into several blocks, from entering them in the blocks window to the chart of
// the result. Blocks set by enterBlocks() stay in that window until OK checks them and hands them
// to the heater window, whose readParameters() then yields them; heaterBlocks() reads them from
// there. An empty list means that the heater window heats in one window set by its own two bars.
// Other tests put blocks in directly through showParameters() or calculateHeatingWindow(). A block
// is a start and an end in half hours, and a start later than the end runs across midnight.
Q_DECLARE_METATYPE(std::vector<termiva::HeatingBlock>)

namespace termiva::ui::testing {

using Blocks = std::vector<HeatingBlock>;

// Each test and each data row gets a fresh shell and recorder from init(), so blocks put in force
// by one cannot reach another.
class HeatingBlocksWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void opensWithTheOneWindowAsItsFirstRow();
    void addAndRemoveRows();
    void okRefusesFaultyBlocks_data();
    void okRefusesFaultyBlocks();
    void hoursComeBackOnceTheBlocksPass();
    void oneBlockWithinThePeriodIsTheOneWindow();
    void blocksTakeThePlaceOfTheBars();
    void cancelChangesNothing();
    void openedDesignShowsItsBlocks();
    void calculateRefusesBlocksOutsideThePeriod();
    void variantAcrossMidnightIsCalculatedInBlocks();
    void resultShowsTheBlocks_data();
    void resultShowsTheBlocks();

private:
    HeaterWindow& heater() { return m_shell->heaterWindow(); }
    // Looked up among the heater window's children at each call and dereferenced at once, so the
    // window has to exist. The tests call this only after blokyOhrevu has been clicked; once
    // closed, the window is hidden but can still be found.
    HeatingBlocksWindow& blocksWindow() { return *find<HeatingBlocksWindow>(&heater(), u"HeatingBlocksWindow"_s); }
    QString heaterText(const QString& name) { return find<Label>(&heater(), name)->text(); }
    QString rowText(const QString& name) { return find<Label>(&blocksWindow(), name)->text(); }
    QPushButton* button(QWidget* window, const QString& name) { return find<QPushButton>(window, name); }
    void click(QWidget* window, const QString& name) { QTest::mouseClick(button(window, name), Qt::LeftButton); }
    // Accept the notice, maybe shorten the period, load curve 1.
    void open(int periodEndHalfHours = 0);
    // "Bloky ohřevu…", then the rows set by their bars (adding rows as
    // needed), the window left open.
    void enterBlocks(const Blocks& blocks);
    Blocks heaterBlocks();

    // Declared before the shell and so destroyed after it, the same order that cleanup() follows.
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<Shell> m_shell;
};

void HeatingBlocksWindowTest::init()
{
    m_messages = std::make_unique<MessageRecorder>();
    m_shell = std::make_unique<Shell>();
}

void HeatingBlocksWindowTest::cleanup()
{
    m_shell.reset();
    m_messages.reset();
}

// The period is in half hours, 40 for 20 h, and 0 keeps the 24 h. It is set before the curve,
// since loading the curve moves on to the heater window.
void HeatingBlocksWindowTest::open(int periodEndHalfHours)
{
    acceptNotice(*m_shell);
    if (periodEndHalfHours)
        setPeriodEnd(*m_shell, periodEndHalfHours);
    loadPreset(*m_shell, u"1"_s);
    QVERIFY(heater().isVisible());
    // The tests count messages from an empty recorder, without those of the opening steps.
    m_messages->clear();
}

// Goes through the real controls, so the blocks get no further than the user could bring them.
// Nothing reaches the heater window until the caller clicks ok.
void HeatingBlocksWindowTest::enterBlocks(const Blocks& blocks)
{
    click(&heater(), u"blokyOhrevu"_s);
    HeatingBlocksWindow& window = blocksWindow();
    // Rows are only added, never removed, so the window must not open with more rows than blocks
    // has. Nor may blocks hold more than four: a fifth row is refused and the loop would not end.
    while (window.blocks().size() < blocks.size())
        click(&window, u"pridat"_s);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Control names count the rows from 1, the vector from 0.
        const int row = static_cast<int>(i) + 1;
        dragTo(find<ScrollBar>(&window, controlName(u"VSzac"_s, row)), blocks[i].start);
        dragTo(find<ScrollBar>(&window, controlName(u"VSkon"_s, row)), blocks[i].end);
    }
}

// Reads through a fresh Design, as saving or calculating would see the heating. The result is
// empty when the heater window is back to its one window.
Blocks HeatingBlocksWindowTest::heaterBlocks()
{
    Design design;
    heater().readParameters(design);
    return design.heatingBlocks;
}

void HeatingBlocksWindowTest::opensWithTheOneWindowAsItsFirstRow()
{
    open();
    dragTo(find<ScrollBar>(&heater(), u"VSzac"_s), 12);
    dragTo(find<ScrollBar>(&heater(), u"VSkon"_s), 44);
    click(&heater(), u"blokyOhrevu"_s);
    HeatingBlocksWindow& window = blocksWindow();
    QVERIFY(window.isVisible());
    QVERIFY(window.isWindow());
    QVERIFY(window.isModal());
    QCOMPARE(window.windowTitle(), u"Bloky ohřevu"_s);
    // The single row takes over the positions of the heater window's bars.
    QCOMPARE(window.blocks(), (Blocks{{12, 44}}));
    QCOMPARE(rowText(u"zac(1)"_s), u"06,0"_s);
    QCOMPARE(rowText(u"kon(1)"_s), u"22,0"_s);
    QVERIFY(!find<ScrollBar>(&window, u"VSzac(2)"_s)->isVisible());
    // 44 - 12 = 32 half hours, which is 16,0 h.
    QCOMPARE(rowText(u"celkem"_s), u"Ohřev celkem 16,0 h"_s);
    QCOMPARE(clippedCaptions(window), QStringList());
}

void HeatingBlocksWindowTest::addAndRemoveRows()
{
    open();
    enterBlocks({{0, 12}});
    HeatingBlocksWindow& window = blocksWindow();
    // A new row starts where the last one ends and heats an hour.
    click(&window, u"pridat"_s);
    // The last end, 12, becomes the new start, and two half hours more give 14.
    QCOMPARE(window.blocks(), (Blocks{{0, 12}, {12, 14}}));
    QCOMPARE(rowText(u"zac(2)"_s), u"06,0"_s);
    // 12 and 2 half hours together are 14, so 7,0 h.
    QCOMPARE(rowText(u"celkem"_s), u"Ohřev celkem 7,0 h"_s);
    click(&window, u"pridat"_s);
    click(&window, u"pridat"_s);
    QCOMPARE(window.blocks(), (Blocks{{0, 12}, {12, 14}, {14, 16}, {16, 18}}));
    QVERIFY(m_messages->shown().isEmpty());

    // A fifth is refused in the check's words.
    click(&window, u"pridat"_s);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown()[0].text, u"Ohřev lze rozdělit nejvýš do 4 bloků."_s);
    QCOMPARE(window.blocks().size(), std::size_t{4});

    // Odebrat takes the row the user went to, else the last one.
    clickArrow(find<ScrollBar>(&window, u"VSkon(2)"_s));
    QCOMPARE(window.blocks()[1], (HeatingBlock{12, 15}));
    click(&window, u"odebrat"_s);
    QCOMPARE(window.blocks(), (Blocks{{0, 12}, {14, 16}, {16, 18}}));
    // The rows close up: what was row 3, starting at 14, now shows as row 2 with 07,0.
    QCOMPARE(rowText(u"zac(2)"_s), u"07,0"_s);
    // No bar was touched since the last removal, so this one takes the last row, {16, 18}.
    click(&window, u"odebrat"_s);
    QCOMPARE(window.blocks(), (Blocks{{0, 12}, {14, 16}}));
    QVERIFY(!find<ScrollBar>(&window, u"VSkon(3)"_s)->isVisible());
    QCOMPARE(rowText(u"celkem"_s), u"Ohřev celkem 7,0 h"_s);

    // With no row left OK asks for one, as the line under the rows does.
    click(&window, u"odebrat"_s);
    click(&window, u"odebrat"_s);
    // With no row left there is nothing to remove, so the button is disabled instead of answering
    // with a message.
    QVERIFY(!button(&window, u"odebrat"_s)->isEnabled());
    QCOMPARE(rowText(u"celkem"_s), u"Zadejte aspoň jeden blok ohřevu."_s);
    click(&window, u"ok"_s);
    QCOMPARE(m_messages->shown().last().text, u"Zadejte aspoň jeden blok ohřevu."_s);
    QVERIFY(window.isVisible());
}

void HeatingBlocksWindowTest::okRefusesFaultyBlocks_data()
{
    QTest::addColumn<int>("periodEnd");  // half hours, 0 for 24 h
    // Blocks can be a column type because its metatype is declared at the top.
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QString>("message");
    // The second block starts at 10, before the first ends at 12, so they share the hour from 05,0
    // to 06,0.
    QTest::newRow("overlap") << 0 << Blocks{{0, 12}, {10, 14}}
                             << u"Bloky ohřevu 00,0–06,0 a 05,0–07,0 se překrývají."_s;
    // {44, 12} covers 22,0 to 24,0 and 00,0 to 06,0. The second block lies in the part after
    // midnight, although 2 is less than the start of 44.
    QTest::newRow("overlap across midnight") << 0 << Blocks{{44, 12}, {2, 4}}
                                             << u"Bloky ohřevu 22,0–06,0 a 01,0–02,0 se překrývají."_s;
    // Equal ends count as no heating at all, not as a full day.
    QTest::newRow("zero length") << 0 << Blocks{{0, 12}, {20, 20}}
                                 << u"Blok ohřevu 10,0–10,0 nemá žádnou délku: začátek a konec jsou stejné."_s;
    // 40 half hours make a 20 h period. Without a full day there is no midnight to heat across, so
    // {36, 8} is refused although 18,0 lies within the period.
    QTest::newRow("across midnight over 20 h")
        << 40 << Blocks{{36, 8}}
        << u"Blok ohřevu 18,0–04,0: začátek ohřevu by měl být dřív, než konec ohřevu. Přes půlnoc lze ohřívat "
           u"jen při periodě 24 hodin."_s;
}

void HeatingBlocksWindowTest::okRefusesFaultyBlocks()
{
    QFETCH(int, periodEnd);
    QFETCH(Blocks, blocks);
    QFETCH(QString, message);
    open(periodEnd);
    // Noted before the blocks are entered, to prove at the end that a refused OK left the heater
    // window's own times alone.
    const QString start = heaterText(u"zac"_s);
    enterBlocks(blocks);
    // Said under the rows as soon as they stand so, in place of the hours,
    // whole within the window.
    auto* line = find<Label>(&blocksWindow(), u"celkem"_s);
    QCOMPARE(line->text(), message);
    QCOMPARE(line->foreColor(), colors::problemText());
    QCOMPARE(clippedCaptions(blocksWindow()), QStringList());
    // Faulty rows alone raise no message box; it takes the click on ok.
    QVERIFY(m_messages->shown().isEmpty());
    click(&blocksWindow(), u"ok"_s);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown()[0].text, message);
    QCOMPARE(m_messages->shown()[0].buttons, MessageButtons::Ok);
    // The rows stay for correcting; the heater window keeps its heating.
    QVERIFY(blocksWindow().isVisible());
    QCOMPARE(blocksWindow().blocks(), blocks);
    QVERIFY(heaterBlocks().empty());
    QCOMPARE(heaterText(u"zac"_s), start);
}

void HeatingBlocksWindowTest::hoursComeBackOnceTheBlocksPass()
{
    open();
    // The first block ends where the second starts, at 12. Touching is not overlapping, so the
    // line gives the hours: 8 + 1 = 9.
    enterBlocks({{44, 12}, {12, 14}});
    auto* line = find<Label>(&blocksWindow(), u"celkem"_s);
    // The normal colour is noted while the blocks pass, to be compared once the problem has come
    // and gone.
    const QColor plain = line->foreColor();
    QCOMPARE(line->text(), u"Ohřev celkem 9,0 h"_s);
    // A start of 10 reaches into the last hour of the block that ends at 12.
    dragTo(find<ScrollBar>(&blocksWindow(), u"VSzac(2)"_s), 10);
    QCOMPARE(line->text(), u"Bloky ohřevu 22,0–06,0 a 05,0–07,0 se překrývají."_s);
    // A later end does not cure the overlap, but the message follows with the new 15,0.
    dragTo(find<ScrollBar>(&blocksWindow(), u"VSkon(2)"_s), 30);
    QCOMPARE(line->text(), u"Bloky ohřevu 22,0–06,0 a 05,0–15,0 se překrývají."_s);
    // With a start of 26 the second block is 13,0 to 15,0, clear of the first, and the hours are 8
    // + 2 = 10.
    dragTo(find<ScrollBar>(&blocksWindow(), u"VSzac(2)"_s), 26);
    QCOMPARE(line->text(), u"Ohřev celkem 10,0 h"_s);
    QCOMPARE(line->foreColor(), plain);
    QVERIFY(plain != colors::problemText());
    QVERIFY(m_messages->shown().isEmpty());
}

// A single block that does not cross midnight needs no list: OK writes it to the heater window's
// bars and leaves the list of blocks empty.
void HeatingBlocksWindowTest::oneBlockWithinThePeriodIsTheOneWindow()
{
    open();
    enterBlocks({{12, 44}});
    click(&blocksWindow(), u"ok"_s);
    QVERIFY(m_messages->shown().isEmpty());
    QVERIFY(!blocksWindow().isVisible());
    QVERIFY(heaterBlocks().empty());
    QCOMPARE(heaterText(u"zac"_s), u"06,0"_s);
    QCOMPARE(heaterText(u"kon"_s), u"22,0"_s);
    QVERIFY(find<ScrollBar>(&heater(), u"VSzac"_s)->isVisible());
    QCOMPARE(find<ScrollBar>(&heater(), u"VSzac"_s)->value(), 12);
    QCOMPARE(find<ScrollBar>(&heater(), u"VSkon"_s)->value(), 44);
    QVERIFY(!find<Label>(&heater(), u"ohrevVBlocich"_s)->isVisible());
    // The next click moves one step from the window the bars now show.
    clickArrow(find<ScrollBar>(&heater(), u"VSkon"_s));
    QCOMPARE(heaterText(u"kon"_s), u"22,5"_s);
}

void HeatingBlocksWindowTest::blocksTakeThePlaceOfTheBars()
{
    open();
    // A start other than the default, so that the return to one window below can be told from a
    // reset.
    dragTo(find<ScrollBar>(&heater(), u"VSzac"_s), 12);
    enterBlocks({{44, 12}, {26, 30}});
    click(&blocksWindow(), u"ok"_s);
    QVERIFY(m_messages->shown().isEmpty());
    // The blocks keep the order in which they were entered; the later start stays first.
    QCOMPARE(heaterBlocks(), (Blocks{{44, 12}, {26, 30}}));
    auto* blocksText = find<Label>(&heater(), u"ohrevVBlocich"_s);
    QVERIFY(blocksText->isVisible());
    QCOMPARE(blocksText->text(), u"Ohřev v blocích: 22,0–06,0; 13,0–15,0"_s);
    QVERIFY(find<QPushButton>(&heater(), u"jednoOkno"_s)->isVisible());
    for (const QString& name : {u"zac"_s, u"kon"_s, u"Label11(0)"_s, u"Label11(1)"_s})
        QVERIFY2(!find<Label>(&heater(), name)->isVisible(), qPrintable(name));
    for (const QString& name : {u"VSzac"_s, u"VSkon"_s})
        QVERIFY2(!find<ScrollBar>(&heater(), name)->isVisible(), qPrintable(name));
    QCOMPARE(clippedCaptions(heater()), QStringList());

    // The blocks window opens with the blocks in force.
    click(&heater(), u"blokyOhrevu"_s);
    QCOMPARE(blocksWindow().blocks(), (Blocks{{44, 12}, {26, 30}}));
    QCOMPARE(rowText(u"celkem"_s), u"Ohřev celkem 10,0 h"_s);
    click(&blocksWindow(), u"zrusit"_s);

    // Jedno okno: the bars as they were.
    click(&heater(), u"jednoOkno"_s);
    QVERIFY(heaterBlocks().empty());
    QVERIFY(!blocksText->isVisible());
    QVERIFY(find<ScrollBar>(&heater(), u"VSzac"_s)->isVisible());
    QCOMPARE(heaterText(u"zac"_s), u"06,0"_s);
    QCOMPARE(heaterText(u"kon"_s), u"24,0"_s);
}

void HeatingBlocksWindowTest::cancelChangesNothing()
{
    open();
    // A block is put in force first, so that cancelling has something it could wrongly replace.
    enterBlocks({{44, 12}});
    click(&blocksWindow(), u"ok"_s);
    for (const char* leave : {"zrusit", "escape"}) {
        enterBlocks({{0, 12}, {26, 30}});
        if (QByteArray(leave) == "zrusit")
            click(&blocksWindow(), u"zrusit"_s);
        else
        {
            // The window is made active before the key is sent, since the keyboard belongs to the
            // active window.
            blocksWindow().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&blocksWindow()));
            QTest::keyClick(&blocksWindow(), Qt::Key_Escape);
        }
        QVERIFY2(!blocksWindow().isVisible(), leave);
        QCOMPARE(heaterBlocks(), (Blocks{{44, 12}}));
    }
    QVERIFY(m_messages->shown().isEmpty());
}

void HeatingBlocksWindowTest::openedDesignShowsItsBlocks()
{
    open();
    Design design;
    heater().readParameters(design);
    // withHeatingBlocks() hands back a design with the blocks, while design itself keeps its one
    // window and serves again below.
    heater().showParameters(withHeatingBlocks(design, {{0, 12}, {26, 30}}));
    QCOMPARE(heaterBlocks(), (Blocks{{0, 12}, {26, 30}}));
    // A block at midnight reads 00,0, unlike the label zac, which shows 00,00.
    QCOMPARE(find<Label>(&heater(), u"ohrevVBlocich"_s)->text(), u"Ohřev v blocích: 00,0–06,0; 13,0–15,0"_s);
    // A design of one window brings the bars back.
    heater().showParameters(design);
    QVERIFY(heaterBlocks().empty());
    QVERIFY(find<ScrollBar>(&heater(), u"VSkon"_s)->isVisible());
}

void HeatingBlocksWindowTest::calculateRefusesBlocksOutsideThePeriod()
{
    // Blocks of a 24 h design, then a period of 20 h: Výpočet names the block.
    open(40);
    Design design;
    heater().readParameters(design);
    // Put in through showParameters(), so the OK of the blocks window has no say. {0, 12} fits the
    // 20 h, but {36, 44} ends at 22,0, past position 40, and is the one named.
    heater().showParameters(withHeatingBlocks(design, {{0, 12}, {36, 44}}));
    pressCalculate(*m_shell);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown()[0].text, u"Blok ohřevu 18,0–22,0 leží mimo periodu odběru 00,00–20,0."_s);
    QVERIFY(heater().isVisible());
    QVERIFY(!loadedWindow(u"Form3"_s));
}

void HeatingBlocksWindowTest::variantAcrossMidnightIsCalculatedInBlocks()
{
    open();
    // The start is later than the end, which the two bars cannot express as one window, so the
    // heater window takes it over as a list of one block.
    heater().calculateHeatingWindow(44, 12);
    QVERIFY(m_messages->shown().isEmpty());
    QCOMPARE(heaterBlocks(), (Blocks{{44, 12}}));
    ResultWindow& result = m_shell->resultWindow();
    QVERIFY(result.isVisible());
    QCOMPARE(find<Label>(&result, u"Label20"_s)->text(), u"E = 645,5kWh"_s);
    // A variant within the period is the one window again.
    heater().calculateHeatingWindow(12, 44);
    QVERIFY(heaterBlocks().empty());
    QCOMPARE(heaterText(u"zac"_s), u"06,0"_s);
    QCOMPARE(find<Label>(&m_shell->resultWindow(), u"Label20"_s)->text(), u"E = 350,8kWh"_s);
}

void HeatingBlocksWindowTest::resultShowsTheBlocks_data()
{
    QTest::addColumn<Blocks>("blocks");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("inputs");
    // Both rows heat for 8 h, 6 + 2 in the second, so only the placing of the hours makes E and
    // the volume differ.
    QTest::newRow("22-6") << Blocks{{44, 12}} << u"E = 645,5kWh"_s << u"12333,4  l"_s << u"22,0–06,0 (8,0 h)"_s;
    QTest::newRow("0-6, 13-15") << Blocks{{0, 12}, {26, 30}} << u"E = 546,8kWh"_s << u"10447,9  l"_s
                                << u"00,0–06,0; 13,0–15,0 (8,0 h)"_s;
}

void HeatingBlocksWindowTest::resultShowsTheBlocks()
{
    QFETCH(Blocks, blocks);
    QFETCH(QString, energy);
    QFETCH(QString, volume);
    QFETCH(QString, inputs);
    open();
    enterBlocks(blocks);
    click(&blocksWindow(), u"ok"_s);
    pressCalculate(*m_shell);
    QVERIFY(m_messages->shown().isEmpty());
    ResultWindow& result = m_shell->resultWindow();
    QVERIFY(result.isVisible());
    QCOMPARE(find<Label>(&result, u"Label20"_s)->text(), energy);
    // The volume follows from E: about 1,163 x 45 K / 1000 = 0,0523 kWh goes into a litre, so
    // 546,8 kWh needs some 10448 l.
    QCOMPARE(find<Label>(&result, u"Label16"_s)->text(), volume);
    // The same in both rows: the day's 745,8 kWh with losses, spread over 8 h of heating.
    QCOMPARE(find<Label>(&result, u"Label17"_s)->text(), u"93,2 kW"_s);
    QVERIFY(find<Label>(&result, u"vstupyText"_s)->text().contains(inputs.toHtmlEscaped()));

    // The supply is drawn through every block's edge: the middle of each of
    // its segments, flat ones included, shows the supply's colour.
    const WindowChart& chart = *result.chart();
    // With fewer than two points there is no segment, and the loop below would pass without
    // looking at the picture.
    QVERIFY(chart.supplyLine.size() >= 2);
    auto* surface = find<DrawingSurface>(&result, u"drawing"_s);
    // The picture is read with widget coordinates, which match its pixels at a device pixel ratio
    // of 1.
    const QImage drawn = surface->grab().toImage();
    for (std::size_t i = 1; i < chart.supplyLine.size(); ++i) {
        const ChartPoint a = chart.supplyLine[i - 1];
        const ChartPoint b = chart.supplyLine[i];
        // Chart points are in twips, like the layout, and have to become pixels before the picture
        // is read.
        const QPoint middle = twipsPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
        bool drawnThere = false;  // within a pixel: the pen stands on fractional pixels
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                drawnThere = drawnThere || drawn.pixelColor(middle + QPoint(dx, dy)) == output::supplyLineColor();
        QVERIFY2(drawnThere, qPrintable(u"segment %1"_s.arg(i)));
    }
    // Flat after the last block up to the period's end.
    QVERIFY(qAbs(chart.supplyLine.back().x - (WindowChart::origin + 4000)) < 0.01f);
    QCOMPARE(chart.supplyLine.back().y, chart.supplyLine[chart.supplyLine.size() - 2].y);

    // E is marked where the gap is largest: a dashed line from the demand up
    // to the supply, dark over much of its length.
    QVERIFY(chart.energyGap);
    const QPoint top = twipsPoint(chart.energyGap->to.x, chart.energyGap->to.y);
    const QPoint bottom = twipsPoint(chart.energyGap->from.x, chart.energyGap->from.y);
    // Pixel rows count downwards, so the lower end has the larger number. More than 40 rows leave
    // enough to judge after 8 are cut off at each end.
    QVERIFY(bottom.y() - top.y() > 40);
    int dark = 0;
    // The ends are left out, as the dashes meet the two curves there.
    for (int y = top.y() + 8; y < bottom.y() - 8; ++y) {
        bool darkThere = false;
        for (int dx = -1; dx <= 1; ++dx)
            darkThere = darkThere || drawn.pixelColor(top.x() + dx, y).lightness() < 128;
        dark += darkThere ? 1 : 0;
    }
    QVERIFY2(dark > (bottom.y() - top.y() - 16) / 3, qPrintable(QString::number(dark)));
}

}  // namespace termiva::ui::testing

// Makes these tests a program of their own, with a main() that runs this class; the moc output has
// to follow the class it belongs to.
QTEST_MAIN(termiva::ui::testing::HeatingBlocksWindowTest)
#include "heating_blocks_window_test.moc"
