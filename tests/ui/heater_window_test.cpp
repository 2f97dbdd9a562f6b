// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/design_state.h"
#include "core/heat_demand.h"
#endif
#include "caption_fit.h"
#include "heater_window.h"
#include "pipeline_driver.h"
#include "result_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/twips.h"
#include "ui_test_support.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

// Drives the heater window of a running Shell with simulated clicks and drags, then compares
// labels, bars, recorded messages and the shared Navrh values with expected ones. Qt Test calls
// init and cleanup around each test and each data row, so no state passes from one to the next.
// Each test begins with open(), which brings the program to the heater window with curve 1 loaded.
// A slot ending in _data supplies the rows that its namesake reads with QFETCH. Positions of the
// heating bars count half hours, and raw Fixed4 values count ten-thousandths.
class HeaterWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void opensWithTheScheduleTotalAndTheDefaults();
    void everyCaptionFits();
    void scrollRanges_data();
    void scrollRanges();
    void firstClickOnABar_data();
    void firstClickOnABar();
    void heatingTimesFollowThePeriod_data();
    void heatingTimesFollowThePeriod();
    void heatingTimesIgnoreTheEntryStep();
    void heatUsesTheTotalAsLastRead();
    void rightClickOnAControlIsNotTheWindow();
    void failedCheckKeepsTheWindow_data();
    void failedCheckKeepsTheWindow();
    void passingCheckOpensTheResult();
    void closingByTheFrameEndsTheProgram();

private:
    HeaterWindow& window() { return m_shell->heaterWindow(); }
    Navrh& navrh() { return m_shell->navrh(); }
    QString text(const QString& name) { return find<Label>(&window(), name)->text(); }
    ScrollBar* bar(const QString& name) { return find<ScrollBar>(&window(), name); }
    QPushButton* calculate() { return find<QPushButton>(&window(), u"Command1"_s); }
    // A point of the window's background, clear of every control.
    void rightClickBackground() { clickAt(window(), twipsPoint(6000, 600), Qt::RightButton); }
    // Accept the notice, maybe shorten the period, load curve 1.
    void open(int periodEndHalfHours = 0);

    // Declared before the recorder, so left to themselves the members would be destroyed recorder
    // first. cleanup() resets them by hand to let the shell go first.
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<MessageRecorder> m_messages;
};

// The recorder is in place before the shell is built and outlives it in cleanup(), so a shell is
// never running here without a recorder.
void HeaterWindowTest::init()
{
    m_messages = std::make_unique<MessageRecorder>();
    m_shell = std::make_unique<Shell>();
}

void HeaterWindowTest::cleanup()
{
    m_shell.reset();
    m_messages.reset();
}

// A periodEndHalfHours of 0 leaves the 24 h period alone; 16 makes it 8 h and 72 makes it 36 h.
// The period has to be set before the curve is loaded, because loading leaves the schedule window
// and brings up this one.
void HeaterWindowTest::open(int periodEndHalfHours)
{
    acceptNotice(*m_shell);
    if (periodEndHalfHours)
        setPeriodEnd(*m_shell, periodEndHalfHours);
    loadPreset(*m_shell, u"1"_s);
    // A failure normally ends only this helper: the calling test runs on, already marked as
    // failed.
    QVERIFY(window().isVisible());
    // Drops what the opening steps recorded, so that a test counts only its own messages.
    m_messages->clear();
}

void HeaterWindowTest::opensWithTheScheduleTotalAndTheDefaults()
{
    open();
    QCOMPARE(window().windowTitle(), u"Zadávání "_s);
    QCOMPARE(window().client()->size(), twipsSize(7110, 4410));
    QVERIFY(!m_shell->scheduleWindow().isVisible());
    QCOMPARE(text(u"Label2"_s), u"9500"_s);
    QCOMPARE(text(u"Label4"_s), u"50"_s);
    QCOMPARE(text(u"Label5"_s), u"10"_s);
    QCOMPARE(text(u"Label6"_s), u"55"_s);
    // Zero is written 00,00 here, while the other half-hour times have one decimal, such as 24,0
    // or 00,5.
    QCOMPARE(text(u"zac"_s), u"00,00"_s);
    QCOMPARE(text(u"kon"_s), u"24,0"_s);
    QVERIFY(calculate()->isVisible());
    QCOMPARE(calculate()->text(), u"Výpočet"_s);
    // The load counted with its own copy of the total, still 0 then.
    QCOMPARE(navrh().teploCelkem, Fixed4{});
    QCOMPARE(find<Label>(&window(), u"Label4"_s)->font().pointSizeF(), 9.75);
    QVERIFY(!find<Label>(&window(), u"Picture1"_s)->pixmap().isNull());
}

void HeaterWindowTest::everyCaptionFits()
{
    // The captions are measured with the total and the default values already in the labels.
    open();
    QCOMPARE(clippedCaptions(window()), QStringList());
}

void HeaterWindowTest::scrollRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    // These are bar positions, not label texts: the losses bar counts in tens of percent, so 5
    // belongs to the 50 in Label4, and 48 on a heating bar means 24,0 h.
    QTest::addColumn<int>("value");
    // Each bar stands where its label's value is.
    QTest::newRow("losses") << u"ztrátyVS"_s << 0 << 250 << 5;
    QTest::newRow("cold") << u"teplotaVS"_s << 5 << 60 << 10;
    QTest::newRow("outlet") << u"teplotavýstVS"_s << 40 << 160 << 55;
    QTest::newRow("heating start") << u"VSzac"_s << 0 << 48 << 0;
    QTest::newRow("heating end") << u"VSkon"_s << 0 << 48 << 48;
}

void HeaterWindowTest::scrollRanges()
{
    QFETCH(QString, name);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    open();
    QCOMPARE(bar(name)->min(), min);
    QCOMPARE(bar(name)->max(), max);
    QCOMPARE(bar(name)->value(), value);
}

void HeaterWindowTest::firstClickOnABar_data()
{
    QTest::addColumn<QString>("barName");
    QTest::addColumn<QString>("labelName");
    // Names the arrow, not the direction of the value: the down arrow raises the position, so
    // losses go from 50 to 60, and the up arrow takes them to 40.
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("shown");
    // Whether the click brings the hidden Výpočet button back.
    QTest::addColumn<bool>("changed");
    // One click moves one step from the value shown.
    QTest::newRow("losses down: 60 %") << u"ztrátyVS"_s << u"Label4"_s << true << u"60"_s << true;
    QTest::newRow("losses up: 40 %") << u"ztrátyVS"_s << u"Label4"_s << false << u"40"_s << true;
    QTest::newRow("cold down: 11 °C") << u"teplotaVS"_s << u"Label5"_s << true << u"11"_s << true;
    QTest::newRow("cold up: 9 °C") << u"teplotaVS"_s << u"Label5"_s << false << u"9"_s << true;
    QTest::newRow("outlet down: 56 °C") << u"teplotavýstVS"_s << u"Label6"_s << true << u"56"_s << true;
    QTest::newRow("outlet up: 54 °C") << u"teplotavýstVS"_s << u"Label6"_s << false << u"54"_s << true;
    // The heating times change no heat until "Výpočet".
    QTest::newRow("heating start down: 00,5") << u"VSzac"_s << u"zac"_s << true << u"00,5"_s << false;
    QTest::newRow("heating end up: 23,5") << u"VSkon"_s << u"kon"_s << false << u"23,5"_s << false;
    // At the period's ends the outer arrow does nothing.
    QTest::newRow("heating start up, at 0 h") << u"VSzac"_s << u"zac"_s << false << u"00,00"_s << false;
    QTest::newRow("heating end down, at 24 h") << u"VSkon"_s << u"kon"_s << true << u"24,0"_s << false;
}

void HeaterWindowTest::firstClickOnABar()
{
    QFETCH(QString, barName);
    QFETCH(QString, labelName);
    QFETCH(bool, down);
    QFETCH(QString, shown);
    QFETCH(bool, changed);
    open();
    // The button is visible after opening. Hiding it first means that only the click on the bar
    // can account for it being visible afterwards.
    calculate()->hide();
    clickArrow(bar(barName), down);
    QCOMPARE(text(labelName), shown);
    QCOMPARE(calculate()->isVisible(), changed);
}

void HeaterWindowTest::heatingTimesFollowThePeriod_data()
{
    QTest::addColumn<int>("periodEnd");  // half hours, 0 for the layout's 24 h
    QTest::addColumn<QString>("barName");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("max");
    QTest::newRow("24 h, start down") << 0 << u"VSzac"_s << u"zac"_s << true << u"00,5"_s << 48;
    QTest::newRow("24 h, end up") << 0 << u"VSkon"_s << u"kon"_s << false << u"23,5"_s << 48;
    QTest::newRow("8 h, start down") << 16 << u"VSzac"_s << u"zac"_s << true << u"00,5"_s << 16;
    QTest::newRow("8 h, end up") << 16 << u"VSkon"_s << u"kon"_s << false << u"07,5"_s << 16;
    // The end stands at the bar's maximum of 16, so the down arrow has nowhere to go and 08,0
    // stays.
    QTest::newRow("8 h, end down stays") << 16 << u"VSkon"_s << u"kon"_s << true << u"08,0"_s << 16;
    // The period may also be longer than a day: the end bar follows to 72, and one step back is 71
    // half hours, 35,5.
    QTest::newRow("36 h, end up") << 72 << u"VSkon"_s << u"kon"_s << false << u"35,5"_s << 72;
}

void HeaterWindowTest::heatingTimesFollowThePeriod()
{
    QFETCH(int, periodEnd);
    QFETCH(QString, barName);
    QFETCH(QString, labelName);
    QFETCH(bool, down);
    QFETCH(QString, shown);
    QFETCH(int, max);
    open(periodEnd);
    clickArrow(bar(barName), down);
    QCOMPARE(text(labelName), shown);
    QCOMPARE(bar(barName)->min(), 0);
    QCOMPARE(bar(barName)->max(), max);
}

void HeaterWindowTest::heatingTimesIgnoreTheEntryStep()
{
    open();
    // Were the bars to follow this step, two clicks would give 00,5. The expected 01,0 shows that
    // they keep to half hours.
    navrh().krok = Fixed4::fromRaw(2500);  // a quarter of an hour
    clickArrow(bar(u"VSzac"_s));
    clickArrow(bar(u"VSzac"_s));
    QCOMPARE(text(u"zac"_s), u"01,0"_s);
    dragTo(bar(u"VSkon"_s), 47);
    QCOMPARE(text(u"kon"_s), u"23,5"_s);
}

// Navrh counts with its own copy of the schedule's total, and a right click on the background
// reads it anew. Moving a bar recalculates from that copy, so it gives 0 before the right click
// and a real heat after it.
void HeaterWindowTest::heatUsesTheTotalAsLastRead()
{
    open();
    clickArrow(bar(u"teplotaVS"_s));  // cold 11 °C, still with the load's total of 0
    QCOMPARE(navrh().teploVody, Fixed4{});
    QCOMPARE(navrh().teplotaStudena, Fixed4::fromInt(11));

    rightClickBackground();
    QCOMPARE(m_messages->beeps(), 1);
    // 1,163 x 9500 l x (55 - 11) K / 1000
    QCOMPARE(navrh().teploVody, Fixed4::fromRaw(4861340));

    // Later changes count with the total just read.
    clickArrow(bar(u"teplotavýstVS"_s));  // outlet 56 °C
    QCOMPARE(navrh().teploVody, Fixed4::fromRaw(4971825));  // 1,163 x 9500 x 45 / 1000
    // The second part is the 50 % losses: half of 497,1825 is 248,59125, held in four decimals as
    // 248,5912. Together they make 745,7737.
    QCOMPARE(navrh().teploCelkem, Fixed4::fromRaw(4971825) + Fixed4::fromRaw(2485912));
}

void HeaterWindowTest::rightClickOnAControlIsNotTheWindow()
{
    open();
    calculate()->hide();
    clickAt(window(), twipsPoint(600, 600), Qt::RightButton);  // on Label1
    QCOMPARE(m_messages->beeps(), 0);
    QVERIFY(!calculate()->isVisible());
    // The same button pressed on the background does beep and bring Výpočet back, so the silence
    // above comes from the place of the click, not from a window that ignores right clicks.
    rightClickBackground();
    QCOMPARE(m_messages->beeps(), 1);
    QVERIFY(calculate()->isVisible());
}

void HeaterWindowTest::failedCheckKeepsTheWindow_data()
{
    QTest::addColumn<int>("start");  // VSzac position, -1 to leave it
    QTest::addColumn<int>("end");    // VSkon position, -1 to leave it
    QTest::addColumn<int>("cold");   // teplotaVS position, -1 to leave it
    QTest::addColumn<QString>("message");
    // The expected texts are the shared constants, so rewording a message needs no change in these
    // rows.
    const QString timesMessage = QString::fromUtf8(messages::heatingStartNotBeforeEnd);
    const QString coldMessage = QString::fromUtf8(messages::coldNotColderThanOutlet);
    // Only the start moves: 48 meets the end's default of 48, and equal times already fail.
    QTest::newRow("start at the end") << 48 << -1 << -1 << timesMessage;
    QTest::newRow("start after the end") << 44 << 41 << -1 << timesMessage;
    // 55 is the outlet's default. Equality fails here too, so the cold water has to be strictly
    // colder.
    QTest::newRow("cold as warm as the outlet") << -1 << -1 << 55 << coldMessage;
    QTest::newRow("cold warmer than the outlet") << -1 << -1 << 60 << coldMessage;
    // Both rules are broken but one message is expected, the one about the times.
    QTest::newRow("both: only the times") << 48 << -1 << 60 << timesMessage;
}

void HeaterWindowTest::failedCheckKeepsTheWindow()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, cold);
    QFETCH(QString, message);
    open();
    if (start >= 0)
        dragTo(bar(u"VSzac"_s), start);
    if (end >= 0)
        dragTo(bar(u"VSkon"_s), end);
    if (cold >= 0)
        dragTo(bar(u"teplotaVS"_s), cold);
    const QStringList names = {u"Label2"_s, u"Label4"_s, u"Label5"_s, u"Label6"_s, u"zac"_s, u"kon"_s};
    // Taken after the drags and before the click, so the comparison shows only what the failed
    // check does to the labels.
    QStringList before;
    for (const QString& name : names)
        before << text(name);

    QTest::mouseClick(calculate(), Qt::LeftButton);
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown()[0].text, message);
    QCOMPARE(m_messages->shown()[0].title, u"Termiva"_s);
    QCOMPARE(m_messages->shown()[0].buttons, MessageButtons::Ok);
    QVERIFY(window().isVisible());
    QVERIFY(!loadedWindow(u"Form3"_s));
    QStringList after;
    for (const QString& name : names)
        after << text(name);
    QCOMPARE(after, before);
}

void HeaterWindowTest::passingCheckOpensTheResult()
{
    open();
    dragTo(bar(u"VSzac"_s), 12);
    dragTo(bar(u"VSkon"_s), 44);
    QTest::mouseClick(calculate(), Qt::LeftButton);
    QVERIFY(m_messages->shown().isEmpty());
    QVERIFY(!window().isVisible());
    QVERIFY(m_shell->resultWindow().isVisible());
    // Positions are halved into hours: 12 becomes 6 and 44 becomes 22.
    QCOMPARE(navrh().zacOhrevu, Fixed4::fromInt(6));
    QCOMPARE(navrh().konOhrevu, Fixed4::fromInt(22));
    // 497,1825 for 9500 l heated by 45 K, plus 248,5912 of losses. No right click came before, so
    // the total has been read on the way to the result and is no longer the 0 left by loading.
    QCOMPARE(navrh().teploCelkem, Fixed4::fromRaw(7457737));
}

void HeaterWindowTest::closingByTheFrameEndsTheProgram()
{
    open();
    // The spy counts signals only from its creation on, so it has to exist before the window is
    // closed.
    QSignalSpy ended(m_shell.get(), &Shell::ended);
    window().close();
    QCOMPARE(ended.size(), 1);
    QVERIFY(m_shell->hasEnded());
    QVERIFY(!window().isVisible());
}

}  // namespace termiva::ui::testing

// Supplies main() for this one test class. The moc output is included below because a Q_OBJECT
// class defined in a .cpp needs it there.
QTEST_MAIN(termiva::ui::testing::HeaterWindowTest)
#include "heater_window_test.moc"
