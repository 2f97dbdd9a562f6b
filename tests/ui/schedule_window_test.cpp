// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/design.h"
#include "core/design_state.h"
#include "design_files.h"
#endif
#include "heater_window.h"
#include "notice_window.h"
#include "schedule_window.h"
#include "step_settings_window.h"
#include "shell.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "pipeline_driver.h"
#include "ui_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

class ScheduleWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first init, so the application is prepared before any
    // window is built.
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void coveredAfterLoad();
    void okOpensTheFirstRow();
    void periodEndMovesOneStepFromTheEndShown();
    void volumeBeforeTheEndFocusesTheEnd();
    void rowWithVolumeShowsItsBoxes();
    void zeroVolumeTakesTheButtonFace();
    void nextRowStopsAtTwentyFourHours();
    void nextRowWithAShorterPeriod();
    void newRowStartJumpsToThePreviousEnd();
    void pauseInsertsAZeroRow();
    void lateFirstDrawMovesRowOneDown();
    void editedEndPushesLaterTimesForward();
    void closingAtThePeriodEndAppendsNothing();
    void closingEarlyAppendsAnInterval();
    void totalCoversRowsUpToTheVolumeMovedLast();
    void presetPanelAndItsCancel();
    void presetCurveFillsTheSchedule();
    void presetTextsThatNameNoCurveDoNothing();
    void headingsExplainThemselves_data();
    void headingsExplainThemselves();
    void quarterHourSteps();
    void seventeenthRowIsRefused();
    void pauseInTheLastRowIsRefused();
    void lastRowEndingEarlyStillAppends();
    void volumesStopAtWhatALabelHolds();
    void totalBeyondSixteenBitsGoesOn();
    void zeroLengthPeriodCannotBeClosed();
    void shortenedPeriodNeverTurnsARowBackwards();
    void movedFirstRowIsPushedLikeAnyOther();
    void closingAtABoxLeftBelowCountsItsRows();
    void rowOpenedAgainStartsAtThePreviousEnd();
    void undoGoesBackThroughTheRowsEntered();
    void undoGoesBackThroughTheRowsReopened();
    void reopenedStepsComeBackAsLeft();
    void reopenedEditsNeverEndARowBeforeItStarts();

private:
    ScheduleWindow& window() { return m_program->shell.scheduleWindow(); }
    Navrh& navrh() { return m_program->shell.navrh(); }
    // Row k owns the start cas(2k-1), the end cas(2k) and the volume volume(2k). The scroll bars
    // carry the same indexes, the box opening the next row is next(2k), but the closing box is
    // closeBox(k). Row 3 is therefore cas(5), cas(6), volume(6), next(6) and closeBox(3). An odd
    // index passed to volume, volumeBar or next does not belong to this scheme.
    Label* cas(int i) { return find<Label>(&window(), u"cas(%1)"_s.arg(i)); }
    Label* volume(int n) { return find<Label>(&window(), u"spotřeba(%1)"_s.arg(n)); }
    ScrollBar* timeBar(int i) { return find<ScrollBar>(&window(), u"VScroll1(%1)"_s.arg(i)); }
    ScrollBar* volumeBar(int n) { return find<ScrollBar>(&window(), u"VScrollmno(%1)"_s.arg(n)); }
    QCheckBox* next(int n) { return find<QCheckBox>(&window(), u"Check1(%1)"_s.arg(n)); }
    QCheckBox* closeBox(int k) { return find<QCheckBox>(&window(), u"konec(%1)"_s.arg(k)); }
    Label* named(const QString& name) { return find<Label>(&window(), name); }

    void pressOk() { QTest::mouseClick(find<QPushButton>(&window(), u"Oki"_s), Qt::LeftButton); }
    void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Sets a row's times (in steps of the entry step) and its volume (in
    // steps of 10 l) in the order a user does: start, end, volume.
    void enterRow(int k, int start, int end, int litresSteps);
    // OK, then 00,00–01,00 100 l, 01,00–02,00 200 l, 02,00–03,00 400 l.
    void threeRowsOfAnHour();
    QString periodEnd() { return named(u"Label3(1)"_s)->text(); }
    // Everything of the rows a later edit reads or a user sees: texts,
    // colours, bars, boxes and the design's counters. The focus is not
    // among them: a step restored puts it on what the last row asks for.
    QStringList rowsState();

    // Owns the running program. Label, bar and box pointers obtained through the helpers belong to
    // its windows and must not be kept past cleanup.
    std::unique_ptr<RunningProgram> m_program;
};

void ScheduleWindowTest::init()
{
    m_program = std::make_unique<RunningProgram>();
}

void ScheduleWindowTest::cleanup()
{
    // Tears the program down here instead of leaving it to the next init, which would build the
    // new program while the old one was still alive.
    m_program.reset();
}

// The volume has to come last, because moving its bar is what completes the row: the checks for a
// pause or a late start and the showing of the boxes happen then. With the half-hour step,
// enterRow(1, 0, 10, 100) gives 00,00 to 05,00 and 1000 l. Rows after the first need the previous
// row's next box ticked beforehand.
void ScheduleWindowTest::enterRow(int k, int start, int end, int litresSteps)
{
    dragTo(timeBar(2 * k - 1), start);
    dragTo(timeBar(2 * k), end);
    dragTo(volumeBar(2 * k), litresSteps);
}

// Leaves row 3 complete, with its boxes showing and its next box unticked, so a caller can close
// the schedule, edit an earlier row or remove the last one.
void ScheduleWindowTest::threeRowsOfAnHour()
{
    pressOk();
    enterRow(1, 0, 2, 10);
    tick(next(2));
    enterRow(2, 2, 4, 20);
    tick(next(4));
    enterRow(3, 4, 6, 40);
}

void ScheduleWindowTest::coveredAfterLoad()
{
    QVERIFY(window().isVisible());
    Label* cover = named(u"Label2"_s);
    QVERIFY(cover->isVisible());
    QVERIFY(!cover->isTransparent());
    QVERIFY(find<QPushButton>(&window(), u"Oki"_s)->isVisible());
    QCOMPARE(periodEnd(), u"24,0"_s);
    QVERIFY(!timeBar(1)->isVisible());
    QVERIFY(!volumeBar(2)->isVisible());
    // Raw 5000 is half an hour, as Fixed4 counts in ten-thousandths. The step counts in the other
    // tests rest on this starting value.
    QCOMPARE(navrh().krok, Fixed4::fromRaw(5000));
    QCOMPARE(cas(26)->backColor(), colors::white());
    QCOMPARE(cas(27)->backColor(), colors::buttonFace());
    QCOMPARE(cas(28)->text(), u" "_s);
}

void ScheduleWindowTest::okOpensTheFirstRow()
{
    pressOk();
    QVERIFY(named(u"Label2"_s)->isTransparent());
    QVERIFY(!find<QPushButton>(&window(), u"Oki"_s)->isVisible());
    QVERIFY(timeBar(1)->isVisible() && timeBar(2)->isVisible() && volumeBar(2)->isVisible());
    QCOMPARE(cas(1)->text(), u"00,00"_s);
    QCOMPARE(cas(2)->text(), u" "_s);
    QCOMPARE(volume(2)->text(), u" "_s);
    QVERIFY(find<ScrollBar>(&window(), u"VScroll2(1)"_s)->isVisible());
}

// The arrows must count from the end on display, 24,0, even though the bar's own range starts at
// 0: one click up gives 24,5 and two down give 23,5. Step 96 is 48,0, the upper limit, where a
// further click changes nothing.
void ScheduleWindowTest::periodEndMovesOneStepFromTheEndShown()
{
    auto* bar = find<ScrollBar>(&window(), u"VScroll2(1)"_s);
    QCOMPARE(bar->min(), 0);
    clickArrow(bar);
    QCOMPARE(periodEnd(), u"24,5"_s);
    clickArrow(bar, false);
    clickArrow(bar, false);
    QCOMPARE(periodEnd(), u"23,5"_s);
    dragTo(bar, 0);
    QCOMPARE(periodEnd(), u"00,0"_s);
    dragTo(bar, 96);
    QCOMPARE(periodEnd(), u"48,0"_s);
    clickArrow(bar);
    QCOMPARE(periodEnd(), u"48,0"_s);
}

// A volume moved while the row still has no end is not taken: its label stays blank, no box
// appears, and the focus goes to the end's bar so the user fills in what is lacking.
void ScheduleWindowTest::volumeBeforeTheEndFocusesTheEnd()
{
    pressOk();
    clickArrow(volumeBar(2));
    QCOMPARE(volume(2)->text(), u" "_s);
    QCOMPARE(window().focusedControl(), timeBar(2));
    QVERIFY(!next(2)->isVisible());
}

void ScheduleWindowTest::rowWithVolumeShowsItsBoxes()
{
    pressOk();
    enterRow(1, 0, 10, 100);
    QCOMPARE(cas(2)->text(), u"05,00"_s);
    QCOMPARE(volume(2)->text(), u"1000"_s);
    QCOMPARE(volume(2)->backColor(), colors::white());
    QVERIFY(next(2)->isVisible());
    QVERIFY(closeBox(1)->isVisible());
    // Text1 holds the index of the row's end label, not the row number: 2 for row 1, 4 for row 2,
    // 6 for row 3.
    QCOMPARE(find<QLineEdit>(&window(), u"Text1"_s)->text(), u"2"_s);
}

void ScheduleWindowTest::zeroVolumeTakesTheButtonFace()
{
    pressOk();
    enterRow(1, 0, 10, 5);
    // A volume is entered first and then taken back to zero, so the test covers the change of
    // colour on a row that was already complete.
    dragTo(volumeBar(2), 0);
    QCOMPARE(volume(2)->text(), u"0"_s);
    for (Label* label : {cas(1), cas(2), volume(2)})
        QCOMPARE(label->backColor(), colors::buttonFace());
}

// Step 48 is 24,00. With a row ending there, ticking the next box opens nothing and the box stays
// visible.
void ScheduleWindowTest::nextRowStopsAtTwentyFourHours()
{
    pressOk();
    enterRow(1, 0, 48, 10);
    QCOMPARE(cas(2)->text(), u"24,00"_s);
    tick(next(2));
    QVERIFY(!cas(3)->isVisible());
    QVERIFY(next(2)->isVisible());
}

// The limit on opening a row is 24 hours and not the period end: a row ending at 08,0 in a period
// of 08,0 still gets a successor. That successor has no room, so its start, dragged to 01,00, is
// held at the previous end, and its end, dragged to 20,00, is held at the period end. Both read
// 08,00.
void ScheduleWindowTest::nextRowWithAShorterPeriod()
{
    setPeriodEnd(m_program->shell, 16);
    QCOMPARE(periodEnd(), u"08,0"_s);
    pressOk();
    enterRow(1, 0, 30, 10);
    QCOMPARE(cas(2)->text(), u"08,00"_s);  // the end stops at the period end
    tick(next(2));
    QVERIFY(cas(3)->isVisible() && timeBar(3)->isVisible() && volumeBar(4)->isVisible());
    QVERIFY(!next(2)->isVisible());
    dragTo(timeBar(3), 2);
    QCOMPARE(cas(3)->text(), u"08,00"_s);
    dragTo(timeBar(4), 40);
    QCOMPARE(cas(4)->text(), u"08,00"_s);
}

void ScheduleWindowTest::newRowStartJumpsToThePreviousEnd()
{
    pressOk();
    enterRow(1, 0, 10, 10);
    tick(next(2));
    // Opening the row writes no start yet. The previous end is filled in only when the start's bar
    // receives the focus, which also moves the bar to step 10 so that label and bar agree.
    QCOMPARE(cas(3)->text(), QString());
    window().moveFocus(timeBar(3));
    QCOMPARE(cas(3)->text(), u"05,00"_s);
    QCOMPARE(timeBar(3)->value(), 10);
}

// Row 1 ends at 05,00 and row 2 is entered as 06,00 to 08,00, so the hour between becomes a row of
// its own with volume 0. The entered times move down to row 3, but their volume does not: 200 l is
// dropped, and row 3 waits with a blank volume and no boxes until its bar is moved again.
void ScheduleWindowTest::pauseInsertsAZeroRow()
{
    pressOk();
    enterRow(1, 0, 10, 100);
    tick(next(2));
    QColor colourDuringMessage;
    // The colour is read from inside the message, because the light grey is gone by the time
    // enterRow returns. The callback writes to a local variable by reference, so no message may be
    // shown through it after this function ends.
    m_program->messages.whileShown([&](const MessageRequest&) { colourDuringMessage = volume(4)->backColor(); });
    m_program->messages.clear();
    enterRow(2, 12, 16, 20);
    QCOMPARE(m_program->messages.shown().size(), 1);
    QCOMPARE(m_program->messages.shown()[0].title, u"Upozornění"_s);
    QCOMPARE(m_program->messages.shown()[0].text, u"Je zde časová prodleva a nebude požadavek na vodu?"_s);
    QCOMPARE(m_program->messages.beeps(), 1);
    QCOMPARE(colourDuringMessage, colors::lightGrey());

    QCOMPARE(cas(3)->text(), u"05,00"_s);
    QCOMPARE(cas(4)->text(), u"06,00"_s);
    QCOMPARE(volume(4)->text(), u"0"_s);
    QCOMPARE(volume(4)->backColor(), colors::buttonFace());
    QCOMPARE(cas(5)->text(), u"06,00"_s);
    QCOMPARE(cas(6)->text(), u"08,00"_s);
    QCOMPARE(volume(6)->text(), u" "_s);
    QCOMPARE(volume(6)->backColor(), colors::lightYellow());
    QVERIFY(cas(5)->isVisible() && volumeBar(6)->isVisible());
    // With row 3's volume blank, no row may offer to continue or to close, or an unfinished
    // schedule could be ended.
    for (int n = 2; n <= 6; n += 2)
        QVERIFY(!next(n)->isVisible() && !closeBox(n / 2)->isVisible());

    dragTo(volumeBar(6), 30);
    QCOMPARE(volume(6)->text(), u"300"_s);
    QVERIFY(next(6)->isVisible());
}

// A first row entered as 03,00 to 05,00 leaves the period's first three hours uncovered. They
// become row 1 with volume 0 and the entered row becomes row 2. Unlike a pause between rows, the
// volume moves along, so 500 l stands in row 2 and its closing box is shown at once.
void ScheduleWindowTest::lateFirstDrawMovesRowOneDown()
{
    pressOk();
    enterRow(1, 6, 10, 50);
    QCOMPARE(m_program->messages.shown().size(), 1);
    QCOMPARE(m_program->messages.shown()[0].title, u"Upozornění"_s);
    QCOMPARE(m_program->messages.shown()[0].text, u"Pro přehlednost napíši, že odběr vody nebude od začátku periody"_s);
    QCOMPARE(cas(1)->text(), u"00,00"_s);
    QCOMPARE(cas(2)->text(), u"03,00"_s);
    QCOMPARE(volume(2)->text(), u"0"_s);
    QCOMPARE(volume(2)->backColor(), colors::buttonFace());
    QCOMPARE(cas(3)->text(), u"03,00"_s);
    QCOMPARE(cas(4)->text(), u"05,00"_s);
    QCOMPARE(volume(4)->text(), u"500"_s);
    // The bars go with the volumes they show, and the keys with the draw.
    QCOMPARE(volumeBar(4)->value(), 50);
    QCOMPARE(volumeBar(2)->value(), 0);
    QCOMPARE(window().focusedControl(), volumeBar(4));
    QVERIFY(volumeBar(4)->isVisible() && timeBar(3)->isVisible() && timeBar(4)->isVisible());
    QVERIFY(!next(2)->isVisible());
    // A key press shows that the focus really followed the draw: it adds 10 l to row 2 and must
    // leave the zero in row 1 alone.
    QTest::keyClick(volumeBar(4), Qt::Key_Down);
    QCOMPARE(volume(4)->text(), u"510"_s);
    QCOMPARE(volume(2)->text(), u"0"_s);
    QVERIFY(closeBox(2)->isVisible() && !closeBox(1)->isVisible());
}

void ScheduleWindowTest::editedEndPushesLaterTimesForward()
{
    pressOk();
    enterRow(1, 0, 10, 10);
    tick(next(2));
    enterRow(2, 10, 16, 10);
    tick(next(4));
    dragTo(timeBar(5), 18);  // row 3 edited, its volume not yet
    dragTo(timeBar(6), 19);
    QCOMPARE(cas(5)->text(), u"09,00"_s);

    // Row 2's end moves to 10,00, past row 3's 09,00 to 09,50. Both later times are pushed up to
    // 10,00, which leaves row 3 with no length but never with an end before its start.
    dragTo(timeBar(4), 20);
    QCOMPARE(cas(4)->text(), u"10,00"_s);
    QCOMPARE(cas(5)->text(), u"10,00"_s);
    QCOMPARE(cas(6)->text(), u"10,00"_s);

    // An end that already lies later stays.
    dragTo(timeBar(6), 22);
    dragTo(timeBar(4), 21);
    QCOMPARE(cas(5)->text(), u"10,50"_s);
    QCOMPARE(cas(6)->text(), u"11,00"_s);
}

// Step 48 reaches the period end of 24,0, so the rows already cover the period. Closing then
// leaves pridanKonec false and row 2 untouched, totals the volumes and hides the window.
void ScheduleWindowTest::closingAtThePeriodEndAppendsNothing()
{
    pressOk();
    enterRow(1, 0, 48, 100);
    tick(closeBox(1));
    QVERIFY(!navrh().pridanKonec);
    QCOMPARE(navrh().objemCelkem, 1000);
    QCOMPARE(find<QLineEdit>(&window(), u"Text1"_s)->text(), u"2"_s);
    QCOMPARE(cas(3)->text(), QString());
    QVERIFY(!window().isVisible());
    QVERIFY(!volumeBar(2)->isVisible());
    QVERIFY(!find<ScrollBar>(&window(), u"VScroll2(1)"_s)->isVisible());
    QCOMPARE(m_program->messages.beeps(), 1);
}

// The row ends at 20,00 and the period at 24,0, so closing fills the rest with a zero interval in
// row 2 and sets pridanKonec. Text1 stays at 2, because the appended interval does not count as an
// entered row.
void ScheduleWindowTest::closingEarlyAppendsAnInterval()
{
    pressOk();
    enterRow(1, 0, 40, 100);
    tick(closeBox(1));
    QVERIFY(navrh().pridanKonec);
    QCOMPARE(cas(3)->text(), u"20,00"_s);
    // The appended end has one decimal where entered times have two, since it reads as the period
    // end does.
    QCOMPARE(cas(4)->text(), u"24,0"_s);
    QCOMPARE(volume(4)->text(), u"0"_s);
    // isVisibleTo asks whether the labels would show if the window did. Plain isVisible is false
    // for children of a hidden window.
    QVERIFY(cas(3)->isVisibleTo(&window()) && volume(4)->isVisibleTo(&window()));
    QCOMPARE(find<QLineEdit>(&window(), u"Text1"_s)->text(), u"2"_s);
}

// Going back to row 2's volume makes row 2 the last one counted when its own box closes the
// schedule: 100 + 250 l, with row 3's 400 l left out and Text1 at 4.
void ScheduleWindowTest::totalCoversRowsUpToTheVolumeMovedLast()
{
    pressOk();
    enterRow(1, 0, 10, 10);
    tick(next(2));
    enterRow(2, 10, 20, 20);
    tick(next(4));
    enterRow(3, 20, 30, 40);
    dragTo(volumeBar(4), 25);
    QVERIFY(closeBox(2)->isVisible());
    QVERIFY(!closeBox(1)->isVisible());
    tick(closeBox(2));
    QCOMPARE(navrh().objemCelkem, 100 + 250);
    QCOMPARE(find<QLineEdit>(&window(), u"Text1"_s)->text(), u"4"_s);
}

// A right press on the client area swaps the entry controls for the panel that asks for a curve
// number. Cancelling hides the panel and brings the controls back with the first row's bars
// already visible, although OK has not been pressed. OK must still work afterwards.
void ScheduleWindowTest::presetPanelAndItsCancel()
{
    QTest::mousePress(window().client(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(m_program->messages.beeps(), 1);
    Label* cover = named(u"Label2"_s);
    QVERIFY(cover->isVisible());
    QCOMPARE(cover->text(), u"Zadej číslo křivky (1-8) "_s);
    QVERIFY(!cover->isTransparent());
    for (const QString& name : {u"Text2"_s, u"heslo"_s, u"cancel"_s})
        QVERIFY2(window().findChild<QWidget*>(name)->isVisible(), qPrintable(name));
    for (const QString& name :
         {u"Oki"_s, u"Label1(0)"_s, u"Label1(1)"_s, u"VScroll2(1)"_s, u"VScroll3(0)"_s, u"Label3(0)"_s, u"Label3(1)"_s})
        QVERIFY2(!window().findChild<QWidget*>(name)->isVisible(), qPrintable(name));

    QTest::mouseClick(find<QPushButton>(&window(), u"cancel"_s), Qt::LeftButton);
    QVERIFY(!cover->isVisible());
    QVERIFY(!window().findChild<QWidget*>(u"Text2"_s)->isVisible());
    QVERIFY(find<QPushButton>(&window(), u"Oki"_s)->isVisible());
    QVERIFY(timeBar(1)->isVisible() && timeBar(2)->isVisible() && volumeBar(2)->isVisible());
    QVERIFY(named(u"Label3(1)"_s)->isVisible());
    pressOk();
    QVERIFY(!find<QPushButton>(&window(), u"Oki"_s)->isVisible());
}

void ScheduleWindowTest::presetCurveFillsTheSchedule()
{
    // Rows entered by hand beyond the curve's stay as they were.
    pressOk();
    enterRow(1, 0, 2, 10);
    tick(next(2));
    enterRow(2, 2, 4, 10);
    tick(next(4));
    enterRow(3, 4, 6, 10);
    tick(next(6));
    enterRow(4, 6, 8, 10);
    tick(next(8));
    enterRow(5, 8, 12, 70);
    // The period is cut to 08,0 only after the rows are in, so that the curve, which runs to 24 h,
    // goes past it and brings up the message.
    setPeriodEnd(m_program->shell, 16);
    m_program->messages.clear();

    QTest::mousePress(window().client(), Qt::RightButton, {}, QPoint(5, 5));
    // Text2 is not filled in here: the panel's own number is used, and the message names it as
    // preset 1.
    QTest::mouseClick(find<QPushButton>(&window(), u"heslo"_s), Qt::LeftButton);
    // The curve runs to 24 h, past the period: said as termiva-calc says it.
    QCOMPARE(m_program->messages.shown().size(), 1);
    QCOMPARE(m_program->messages.shown()[0].title, u"Upozornění"_s);
    QCOMPARE(m_program->messages.shown()[0].text,
             u"Řádky předvolby 1 běží do 24 h, perioda však končí v 08,0 h, ztráty a E se proto berou za periodu "
             u"do 08,0 h."_s);
    // The curve writes whole hours without decimals, so these texts differ in form from the 04,00
    // that row 5 keeps from manual entry.
    const QStringList times = {u"0"_s, u"5"_s, u"5"_s, u"17"_s, u"17"_s, u"20"_s, u"20"_s, u"24"_s};
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(cas(i)->text(), times[i - 1]);
    const QStringList volumes = {u"0"_s, u"1000"_s, u"8000"_s, u"500"_s};
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(volume(2 * k)->text(), volumes[k - 1]);
    QCOMPARE(cas(9)->text(), u"04,00"_s);
    QCOMPARE(volume(10)->text(), u"700"_s);
    QCOMPARE(find<QLineEdit>(&window(), u"Text1"_s)->text(), u"8"_s);
    // Only the curve's four rows count: 0 + 1000 + 8000 + 500 l. Row 5 still shows its 700 l, but
    // Text1 at 8 ends the schedule at row 4.
    QCOMPARE(navrh().objemCelkem, 9500);
    QVERIFY(!navrh().pridanKonec);
    QCOMPARE(periodEnd(), u"08,0"_s);
    QVERIFY(!window().isVisible());
}

// The text must match a curve number exactly: a leading zero, a leading space, a number above 8
// and an empty field are all ignored without a message or a beep, and the panel stays open for
// another try.
void ScheduleWindowTest::presetTextsThatNameNoCurveDoNothing()
{
    QTest::mousePress(window().client(), Qt::RightButton, {}, QPoint(5, 5));
    // Opening the panel beeps once, so the record is emptied before the checks that nothing more
    // is heard.
    m_program->messages.clear();
    auto* number = find<QLineEdit>(&window(), u"Text2"_s);
    for (const QString& text : {u"01"_s, u" 1"_s, u"9"_s, QString()}) {
        number->setText(text);
        QTest::mouseClick(find<QPushButton>(&window(), u"heslo"_s), Qt::LeftButton);
        QVERIFY(window().isVisible());
        QVERIFY(number->isVisible());
        QCOMPARE(cas(2)->text(), u" "_s);
    }
    QVERIFY(m_program->messages.shown().isEmpty());
    QCOMPARE(m_program->messages.beeps(), 0);
}

void ScheduleWindowTest::headingsExplainThemselves_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("message");
    QTest::newRow("start") << u"Label4(0)"_s << u"Zadej dobu začátku ohřevu "_s;
    QTest::newRow("end") << u"Label5"_s << u"Zadej dobu konce ohřevu "_s;
    QTest::newRow("volume") << u"Label6"_s << u"Zadej spotřebu v litrech pro daný interval "_s;
}

void ScheduleWindowTest::headingsExplainThemselves()
{
    QFETCH(QString, heading);
    QFETCH(QString, message);
    // The headings are clicked after OK because the cover lies opaque over the window until then.
    pressOk();
    QTest::mouseClick(named(heading), Qt::LeftButton);
    QCOMPARE(m_program->messages.shown().size(), 1);
    QCOMPARE(m_program->messages.shown()[0].title, u"info"_s);
    QCOMPARE(m_program->messages.shown()[0].text, message);
}

void ScheduleWindowTest::quarterHourSteps()
{
    // The step is changed before OK, so the first row's bars are set up with it. At a quarter of
    // an hour step 5 reads 01,25 and the full 24 hours take 96 steps, twice the usual 48.
    navrh().krok = Fixed4::fromRaw(2500);
    pressOk();
    dragTo(timeBar(2), 5);
    QCOMPARE(cas(2)->text(), u"01,25"_s);
    QCOMPARE(timeBar(2)->max(), 96);
    dragTo(volumeBar(2), 10);
    tick(next(2));
    window().moveFocus(timeBar(3));
    // The new row's bar cannot go below step 5, the previous row's end, so the rows cannot
    // overlap.
    QCOMPARE(timeBar(3)->min(), 5);
    QCOMPARE(cas(3)->text(), u"01,25"_s);
}

// Sixteen rows of half an hour each fill the entry rows up to 08,00. Ticking the last next box
// gives a message and leaves both the box and row 16 as they were, so the schedule can still be
// closed.
void ScheduleWindowTest::seventeenthRowIsRefused()
{
    pressOk();
    for (int k = 1; k <= 16; ++k) {
        enterRow(k, k - 1, k, 1);
        if (k < 16)
            tick(next(2 * k));
    }
    m_program->messages.clear();
    tick(next(32));
    QCOMPARE(m_program->messages.shown().size(), 1);
    QVERIFY(m_program->messages.shown()[0].text.contains(u"16 intervalů"_s));
    QVERIFY(next(32)->isVisible());
    QCOMPARE(cas(32)->text(), u"08,00"_s);
}

// Row 15 ends at step 15, 07,50, and row 16 starts at step 20, 10,00. Recording that pause would
// need a further row to hold the entered times, so the volume is refused with a message while the
// times stay for the user to correct.
void ScheduleWindowTest::pauseInTheLastRowIsRefused()
{
    pressOk();
    for (int k = 1; k <= 15; ++k) {
        enterRow(k, k - 1, k, 1);
        tick(next(2 * k));
    }
    m_program->messages.clear();
    enterRow(16, 20, 22, 5);  // starts an hour after row 15 ends
    QCOMPARE(m_program->messages.shown().size(), 1);
    QVERIFY(m_program->messages.shown()[0].text.contains(u"16. intervalem"_s));
    QCOMPARE(cas(31)->text(), u"10,00"_s);
    QCOMPARE(volume(32)->text(), u" "_s);
    QVERIFY(!next(32)->isVisible());

    dragTo(timeBar(31), 15);  // back onto the previous end: no pause any more
    // The refused volume left its bar at step 5, so a different value is dragged to here, which
    // makes the bar report a change.
    dragTo(volumeBar(32), 6);
    QCOMPARE(volume(32)->text(), u"60"_s);
    QVERIFY(next(32)->isVisible());
}

// The limit of sixteen applies to entered rows only. The interval appended on closing still finds
// room in the labels 33, 34 and volume 34, from 08,00 to the period end, and the total is 16 times
// 10 l.
void ScheduleWindowTest::lastRowEndingEarlyStillAppends()
{
    pressOk();
    for (int k = 1; k <= 16; ++k) {
        enterRow(k, k - 1, k, 1);
        if (k < 16)
            tick(next(2 * k));
    }
    tick(closeBox(16));
    QVERIFY(navrh().pridanKonec);
    QCOMPARE(cas(33)->text(), u"08,00"_s);
    QCOMPARE(cas(34)->text(), u"24,0"_s);
    QCOMPARE(volume(34)->text(), u"0"_s);
    QCOMPARE(navrh().objemCelkem, 160);
}

void ScheduleWindowTest::volumesStopAtWhatALabelHolds()
{
    pressOk();
    dragTo(timeBar(2), 10);
    // Step 10000 would be 100000 l. The bar stops at 32760, the largest multiple of 10 that fits a
    // signed 16-bit number.
    dragTo(volumeBar(2), 10000);
    QCOMPARE(volume(2)->text(), u"32760"_s);
    QCOMPARE(volumeBar(8)->max(), 1000);  // rows 4 and 12 keep their shorter range
}

// A day above 16 bits (30 000 l and 3000 l) is a day like any other: the
// schedule closes with it.
void ScheduleWindowTest::totalBeyondSixteenBitsGoesOn()
{
    pressOk();
    enterRow(1, 0, 10, 3000);
    tick(next(2));
    enterRow(2, 10, 20, 300);
    m_program->messages.clear();
    tick(closeBox(2));
    QCOMPARE(m_program->messages.shown().size(), 0);
    // Each row alone is below 32767, but their sum is not, so this fails if the total is ever
    // gathered in a signed 16-bit type.
    QCOMPARE(navrh().objemCelkem, 33000);
    QVERIFY(navrh().pridanKonec);
}

// With the period end at 00,0 the row's end is held at 00,00 however far its bar is dragged.
// Closing is refused with a message and the window stays open, so the zero length goes no further.
void ScheduleWindowTest::zeroLengthPeriodCannotBeClosed()
{
    setPeriodEnd(m_program->shell, 0);
    QCOMPARE(periodEnd(), u"00,0"_s);
    pressOk();
    dragTo(timeBar(2), 3);
    QCOMPARE(cas(2)->text(), u"00,00"_s);
    dragTo(volumeBar(2), 10);
    m_program->messages.clear();
    tick(closeBox(1));
    QCOMPARE(m_program->messages.shown().size(), 1);
    QVERIFY(m_program->messages.shown()[0].text.contains(u"nulovou délku"_s));
    QVERIFY(window().isVisible());
}

void ScheduleWindowTest::shortenedPeriodNeverTurnsARowBackwards()
{
    // Found by the random walk: a row entered, the period then shortened
    // below it, and the end's arrow clicked.
    pressOk();
    dragTo(timeBar(2), 1);
    dragTo(timeBar(1), 3);
    QCOMPARE(cas(2)->text(), u"01,50"_s);  // the end was pushed along
    setPeriodEnd(m_program->shell, 2);
    QCOMPARE(periodEnd(), u"01,0"_s);
    // The period now ends at 01,0, before the row's start at 01,50. Holding the end within the
    // period would put it ahead of the start, so the start wins and the row keeps zero length.
    clickArrow(timeBar(2), false);
    QCOMPARE(cas(2)->text(), u"01,50"_s);  // not before its start
    dragTo(volumeBar(2), 10);
    m_program->messages.clear();
    // The row now lies beyond the period end, and closing is where that is caught: a message
    // appears, the window stays and no interval is appended.
    tick(closeBox(1));
    QCOMPARE(m_program->messages.shown().size(), 1);
    QVERIFY(m_program->messages.shown()[0].text.contains(u"za koncem periody"_s));
    QVERIFY(window().isVisible());
    QVERIFY(!navrh().pridanKonec);
}

void ScheduleWindowTest::movedFirstRowIsPushedLikeAnyOther()
{
    // Found by the random walk: a late start moved before the end was set,
    // then the start moved past the time the move wrote as its end.
    pressOk();
    dragTo(timeBar(1), 1);
    // The volume is moved while the end is still blank, yet the late start is dealt with first:
    // row 1 becomes 00,00 to 00,50 and row 2 starts at 00,50.
    clickArrow(volumeBar(2));
    QCOMPARE(cas(1)->text(), u"00,00"_s);
    QCOMPARE(cas(2)->text(), u"00,50"_s);
    // Moving row 1's start to 01,00 passes the end written by the move, so that end and row 2's
    // start must both be pushed to 01,00.
    dragTo(timeBar(1), 2);
    QCOMPARE(cas(1)->text(), u"01,00"_s);
    QCOMPARE(cas(2)->text(), u"01,00"_s);
    QCOMPARE(cas(3)->text(), u"01,00"_s);
}

void ScheduleWindowTest::closingAtABoxLeftBelowCountsItsRows()
{
    // Found by the random walk: row 3's boxes still stand after row 2's
    // volume moved; closing there must total the rows the calculation reads.
    threeRowsOfAnHour();
    // Moving row 2's volume makes it the one moved last, but row 3's closing box is the one
    // ticked. The box decides: all three rows count, 750 l, and Text1 is 6.
    dragTo(volumeBar(4), 25);
    QVERIFY(closeBox(3)->isVisible());
    tick(closeBox(3));
    QCOMPARE(navrh().objemCelkem, 100 + 250 + 400);
    QCOMPARE(find<QLineEdit>(&window(), u"Text1"_s)->text(), u"6"_s);
    QVERIFY(navrh().pridanKonec);
    QCOMPARE(cas(7)->text(), u"03,00"_s);
}

void ScheduleWindowTest::rowOpenedAgainStartsAtThePreviousEnd()
{
    // A row cleared (the last row removed, or the appended interval giving
    // way on a reopened schedule) and opened again by Další takes the
    // previous end as its start, as a new row does, and can be completed.
    threeRowsOfAnHour();
    // Clears row 3 and leaves row 2's next box to be ticked again. The start must then come from
    // row 2's end, 02,00, and not from the 02,00 to 03,00 that row 3 held before.
    window().removeLastRow();
    tick(next(4));
    window().moveFocus(timeBar(5));
    QCOMPARE(cas(5)->text(), u"02,00"_s);
    clickArrow(timeBar(6));
    QCOMPARE(cas(6)->text(), u"02,50"_s);
    clickArrow(volumeBar(6));
    QVERIFY(closeBox(3)->isVisible());
    tick(closeBox(3));
    QCOMPARE(navrh().objemCelkem, 100 + 200 + 10);

    // Back from the heater window: Další on the last row opens row 4 in place
    // of the interval appended up to the period end.
    m_program->shell.editSchedule();
    tick(next(6));
    window().moveFocus(timeBar(7));
    QCOMPARE(cas(7)->text(), u"02,50"_s);
    clickArrow(timeBar(8));
    clickArrow(volumeBar(8));
    tick(closeBox(4));
    QCOMPARE(navrh().objemCelkem, 100 + 200 + 10 + 10);
    QCOMPARE(cas(9)->text(), u"03,00"_s);
}

// Each change of the rows being entered is a step of undo, and a step goes
// back into the window as entering it left it: the rows, the pause written
// for a gap, the boxes of the last row and where the keyboard goes next.
void ScheduleWindowTest::undoGoesBackThroughTheRowsEntered()
{
    Shell& shell = m_program->shell;
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    const QKeySequence redo(Qt::CTRL | Qt::Key_Y);
    QVERIFY(!find<QAction>(&window(), u"zpet"_s)->isEnabled());
    pressOk();
    enterRow(1, 0, 10, 100);
    tick(next(2));
    enterRow(2, 12, 16, 20);  // 06,00 after 05,00: a pause row before it
    QCOMPARE(volume(4)->text(), u"0"_s);
    QCOMPARE(cas(6)->text(), u"08,00"_s);
    QVERIFY(find<QAction>(&window(), u"zpet"_s)->isEnabled());
    const Design withPause = window().enteredRows();

    // The volume set before the pause: the row stands as it did, asking for it.
    shortcut(&window(), undo);
    QCOMPARE(window().enteredRows().schedule.intervals.size(), std::size_t{2});
    QCOMPARE(cas(3)->text(), u"06,00"_s);
    QCOMPARE(cas(4)->text(), u"08,00"_s);
    QCOMPARE(volume(4)->text(), u" "_s);
    QVERIFY(!cas(5)->isVisible() && !next(4)->isVisible() && next(2)->isHidden());
    QCOMPARE(window().focusedControl(), volumeBar(4));
    QVERIFY(find<QAction>(&window(), u"znovu"_s)->isEnabled());
    shortcut(&window(), redo);
    QCOMPARE(window().enteredRows(), withPause);
    QCOMPARE(volume(4)->backColor(), colors::buttonFace());
    QCOMPARE(volume(6)->backColor(), colors::lightYellow());
    QCOMPARE(window().focusedControl(), volumeBar(6));

    // Back to the window as it started, and forward again to the end.
    while (shell.canUndo())
        shortcut(&window(), undo);
    QCOMPARE(cas(1)->text(), u"00,00"_s);
    QCOMPARE(cas(2)->text(), u" "_s);
    QCOMPARE(volume(2)->text(), u" "_s);
    QVERIFY(!cas(3)->isVisible() && !next(2)->isVisible());
    while (shell.canRedo())
        shortcut(&window(), redo);
    QCOMPARE(window().enteredRows(), withPause);

    // The entry step stored in Nastavení is a step of its own.
    const Fixed4 halfHour = navrh().krok;
    shell.showStepSettingsWindow();
    clickArrow(find<ScrollBar>(&shell.stepSettingsWindow(), u"VScroll1"_s));
    QTest::mouseClick(find<QPushButton>(&shell.stepSettingsWindow(), u"Command1"_s), Qt::LeftButton);
    QVERIFY(navrh().krok != halfHour);
    shortcut(&window(), undo);
    QCOMPARE(navrh().krok, halfHour);
    QCOMPARE(window().enteredRows(), withPause);

    // Entered on from a step and closed: the heater window's undo brings the
    // rows back open, the last one offering to close again.
    dragTo(volumeBar(6), 30);
    tick(closeBox(3));
    QCOMPARE(navrh().objemCelkem, 1000 + 0 + 300);
    QVERIFY(shell.heaterWindow().isVisible());
    shortcut(&shell.heaterWindow(), undo);
    QVERIFY(!shell.isHeaterWindowLoaded());
    QVERIFY(window().isVisible());
    QCOMPARE(volume(6)->text(), u"300"_s);
    QVERIFY(next(6)->isVisible() && closeBox(3)->isVisible());
    tick(closeBox(3));
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"Label2"_s)->text(), u"1300"_s);
    QVERIFY(!shell.canRedo());

    // Reopened and changed, the rows are undone first to the design closed.
    shell.editSchedule();
    find<QAction>(&window(), u"odebratInterval"_s)->trigger();
    QVERIFY(!cas(5)->isVisible());
    shortcut(&window(), undo);
    QVERIFY(shell.heaterWindow().isVisible());
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"Label2"_s)->text(), u"1300"_s);
    QCOMPARE(window().enteredRows().schedule.intervals.size(), std::size_t{4});  // the appended one among them
    QVERIFY(shell.canUndo() && shell.canRedo());
}

// Reopened by Upravit rozpis, each change of the rows is a step as in a
// first entry, and undo goes on past the reopening into the heater's steps.
void ScheduleWindowTest::undoGoesBackThroughTheRowsReopened()
{
    Shell& shell = m_program->shell;
    const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
    const QKeySequence redo(Qt::CTRL | Qt::Key_Y);
    threeRowsOfAnHour();
    tick(closeBox(3));
    HeaterWindow* heater = &shell.heaterWindow();
    const QString coldBefore = find<Label>(heater, u"Label5"_s)->text();
    clickArrow(find<ScrollBar>(heater, u"teplotaVS"_s));
    const QString cold = find<Label>(heater, u"Label5"_s)->text();
    QVERIFY(cold != coldBefore);
    const Design reopenedFrom = *designInWindows(shell);

    // Closed again with nothing changed: no step, so the redo stays.
    shortcut(heater, undo);
    shortcut(&shell.heaterWindow(), redo);
    shell.editSchedule();
    QVERIFY(window().isReopened());
    tick(closeBox(3));
    QVERIFY(shell.heaterWindow().isVisible());
    shortcut(&shell.heaterWindow(), undo);
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"Label5"_s)->text(), coldBefore);
    QVERIFY(shell.canRedo());
    shortcut(&shell.heaterWindow(), redo);

    shell.editSchedule();
    dragTo(volumeBar(4), 25);
    const Design volumeChanged = window().enteredRows();
    clickArrow(timeBar(6));
    QCOMPARE(cas(6)->text(), u"03,50"_s);
    const Design endChanged = window().enteredRows();

    // The volume changed: the end stands as it was, the rows reopened with
    // the appended interval below them, the last row offering to close.
    shortcut(&window(), undo);
    QVERIFY(window().isVisible() && window().isReopened());
    QCOMPARE(window().enteredRows(), volumeChanged);
    QCOMPARE(cas(6)->text(), u"03,00"_s);
    QCOMPARE(volume(4)->text(), u"250"_s);
    QVERIFY(cas(7)->isVisible() && !timeBar(7)->isVisible());
    QCOMPARE(cas(8)->text(), u"24,0"_s);
    QVERIFY(next(6)->isVisible() && closeBox(3)->isVisible() && next(4)->isHidden());
    QCOMPARE(timeBar(6)->value(), 6);
    QCOMPARE(window().focusedControl(), volumeBar(6));

    // Past the reopening: the design closed, with the heater's step in it.
    shortcut(&window(), undo);
    heater = &shell.heaterWindow();
    QVERIFY(heater->isVisible() && !window().isVisible());
    QCOMPARE(*designInWindows(shell), reopenedFrom);
    QCOMPARE(find<Label>(heater, u"Label2"_s)->text(), u"700"_s);
    QCOMPARE(volume(4)->text(), u"200"_s);

    shortcut(heater, redo);
    QVERIFY(window().isVisible() && window().isReopened());
    QCOMPARE(window().enteredRows(), volumeChanged);
    QCOMPARE(volumeBar(4)->value(), 25);
    QCOMPARE(window().focusedControl(), volumeBar(6));
    // Changed on from a step redone, and closed: the schedule's figures.
    clickArrow(timeBar(6));
    QCOMPARE(window().enteredRows(), endChanged);
    tick(closeBox(3));
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"Label2"_s)->text(), u"750"_s);
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"Label5"_s)->text(), cold);
    QCOMPARE(cas(7)->text(), u"03,50"_s);
    QVERIFY(!shell.canRedo());
}

QStringList ScheduleWindowTest::rowsState()
{
    QStringList state;
    for (int k = 1; k <= ScheduleWindow::rows + 1; ++k) {
        QString row;
        for (Label* label : {cas(2 * k - 1), cas(2 * k), volume(2 * k)})
            row += u"[%1 %2]"_s.arg(label->text(), label->isVisible() ? label->backColor().name() : u"hidden"_s);
        if (k <= ScheduleWindow::rows) {
            for (ScrollBar* bar : {timeBar(2 * k - 1), timeBar(2 * k), volumeBar(2 * k)})
                row += u" %1:%2..%3/%4"_s.arg(bar->value()).arg(bar->min()).arg(bar->max()).arg(bar->isVisible());
            row += u" boxes %1%2%3"_s.arg(next(2 * k)->isVisible()).arg(closeBox(k)->isVisible()).arg(
                next(2 * k)->isVisible() && next(2 * k)->isChecked());
        }
        state << row;
    }
    state << u"rows %1 last volume %2 last time %3 appended %4 step %5 reopened %6"_s
                 .arg(window().rowsInUse())
                 .arg(navrh().posledniMnoIndex)
                 .arg(navrh().maxCasIndex.raw())
                 .arg(navrh().pridanKonec)
                 .arg(navrh().krok.raw())
                 .arg(window().isReopened());
    return state;
}

// Every kind of change of reopened rows, undone and redone: each step comes
// back exactly as the change left the window, so that the next edit goes on
// from what it shows.
void ScheduleWindowTest::reopenedStepsComeBackAsLeft()
{
    Shell& shell = m_program->shell;
    threeRowsOfAnHour();
    tick(closeBox(3));
    shell.editSchedule();
    const std::function<void()> edits[] = {
        [&] { dragTo(volumeBar(4), 25); },
        [&] { dragTo(timeBar(5), 5); },     // row 3 starts half an hour after row 2 ends
        [&] { dragTo(volumeBar(6), 30); },  // and gets the pause row, the rows below moving down
        [&] { find<QAction>(&window(), u"odebratInterval"_s)->trigger(); },
        [&] { tick(next(6)); },
        // The start the focus writes goes with the end set after it.
        [&] { window().moveFocus(timeBar(7)); clickArrow(timeBar(8)); },
        [&] { clickArrow(volumeBar(8)); },
    };
    std::vector<QStringList> states{rowsState()};
    for (const auto& edit : edits) {
        edit();
        states.push_back(rowsState());
        QVERIFY(states.back() != states[states.size() - 2]);
    }
    QCOMPARE(volume(6)->text(), u"0"_s);  // the pause row written in the reopened rows
    for (std::size_t i = states.size() - 1; i-- > 1;) {
        shortcut(&window(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        for (qsizetype line = 0; line < states[i].size(); ++line)
            QCOMPARE(u"step %1: "_s.arg(i) + rowsState()[line], u"step %1: "_s.arg(i) + states[i][line]);
    }
    for (std::size_t i = 2; i < states.size(); ++i) {
        shortcut(&window(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        for (qsizetype line = 0; line < states[i].size(); ++line)
            QCOMPARE(u"step %1: "_s.arg(i) + rowsState()[line], u"step %1: "_s.arg(i) + states[i][line]);
    }
    tick(closeBox(4));
    QCOMPARE(navrh().objemCelkem, 100 + 250 + 0 + 10);
}

// Found by the random walk through Upravit rozpis: an earlier time moved in
// reopened rows reached times beyond what had been moved there, and left a
// row ending before its start.
void ScheduleWindowTest::reopenedEditsNeverEndARowBeforeItStarts()
{
    Shell& shell = m_program->shell;
    threeRowsOfAnHour();
    tick(closeBox(3));

    // The end not chosen yet of a row opened by Další stays blank when a
    // pause row moves it down and row 1's end is then moved back.
    shell.editSchedule();
    tick(next(6));
    window().moveFocus(timeBar(7));
    QCOMPARE(cas(7)->text(), u"03,00"_s);
    clickArrow(volumeBar(8));         // before its end: the row waits for it
    dragTo(timeBar(3), 3);            // row 2 from 01,30, half an hour after row 1
    clickArrow(volumeBar(4));         // the pause row, the rows below moving down
    QCOMPARE(cas(9)->text(), u"03,00"_s);
    dragTo(timeBar(2), 1);
    QCOMPARE(cas(2)->text(), u"00,50"_s);
    QCOMPARE(cas(3)->text(), u"01,00"_s);
    QVERIFY2(cas(10)->text().trimmed().isEmpty(), qPrintable(cas(10)->text()));
    while (shell.canUndo() && !shell.heaterWindow().isVisible())
        shortcut(&window(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(shell.heaterWindow().isVisible());

    // The interval appended up to the period end moves with the row above it,
    // its end too where its text lies before its bar (24,0 on 37-minute steps).
    shell.editSchedule();
    shell.showStepSettingsWindow();
    dragTo(find<ScrollBar>(&shell.stepSettingsWindow(), u"VScroll1"_s), 37);
    QTest::mouseClick(find<QPushButton>(&shell.stepSettingsWindow(), u"Command1"_s), Qt::LeftButton);
    QCOMPARE(cas(8)->text(), u"24,0"_s);
    dragTo(timeBar(6), timeBar(6)->max());
    QCOMPARE(cas(6)->text(), u"24,06"_s);
    QCOMPARE(cas(7)->text(), u"24,06"_s);
    QCOMPARE(cas(8)->text(), u"24,06"_s);
}

}  // namespace termiva::ui::testing

// The macro supplies main, so it stands outside the namespace and needs the full class name. The
// .moc include after it is required because a class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(termiva::ui::testing::ScheduleWindowTest)
#include "schedule_window_test.moc"
