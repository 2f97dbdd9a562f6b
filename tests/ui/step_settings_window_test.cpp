// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/design_state.h"
#endif
#include "notice_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "step_settings_window.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "ui_test_support.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

class StepSettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void firstOpeningShowsTheDefaultStep();
    void storingAtOnceKeepsHalfAnHour();
    void readoutsAndStoredSteps_data();
    void readoutsAndStoredSteps();
    void leavingShowsTheStepInForceAgain();
    void closeBoxKeepsTheStepInForce();
    void oneMinuteStepsDrift();
    void quarterHourScheduleEntry();

private:
    StepSettingsWindow& openSettings()
    {
        m_program->shell.scheduleWindow().findChild<QAction*>(u"nastaveni"_s)->trigger();
        return m_program->shell.stepSettingsWindow();
    }
    ScrollBar* bar() { return find<ScrollBar>(&m_program->shell.stepSettingsWindow(), u"VScroll1"_s); }
    QString minutes() { return find<Label>(&m_program->shell.stepSettingsWindow(), u"Label2"_s)->text(); }
    QString hours() { return find<Label>(&m_program->shell.stepSettingsWindow(), u"Label3"_s)->text(); }
    void press(const QString& button)
    {
        QTest::mouseClick(find<QPushButton>(&m_program->shell.stepSettingsWindow(), button), Qt::LeftButton);
    }

    std::unique_ptr<RunningProgram> m_program;
};

void StepSettingsWindowTest::init()
{
    m_program = std::make_unique<RunningProgram>();
}

void StepSettingsWindowTest::cleanup()
{
    m_program.reset();
}

void StepSettingsWindowTest::firstOpeningShowsTheDefaultStep()
{
    StepSettingsWindow& window = openSettings();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), u"Nastavení"_s);
    QCOMPARE(minutes(), u"30"_s);
    QCOMPARE(hours(), u"0,500"_s);
    QCOMPARE(bar()->value(), 30);  // where the readouts are
    QCOMPARE(window.focusedControl(), bar());
    QVERIFY(m_program->shell.scheduleWindow().isVisible());  // beside the schedule, not instead of it
}

void StepSettingsWindowTest::storingAtOnceKeepsHalfAnHour()
{
    openSettings();
    press(u"Command1"_s);
    QCOMPARE(m_program->shell.navrh().krok, Fixed4::fromRaw(5000));
    QVERIFY(!m_program->shell.stepSettingsWindow().isVisible());
}

void StepSettingsWindowTest::readoutsAndStoredSteps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("hoursText");
    QTest::addColumn<qint64>("storedRaw");
    QTest::newRow("1 min") << 1 << u"0,017"_s << qint64(170);
    QTest::newRow("2 min") << 2 << u"0,033"_s << qint64(330);
    QTest::newRow("7 min") << 7 << u"0,117"_s << qint64(1170);
    QTest::newRow("30 min") << 30 << u"0,500"_s << qint64(5000);
    QTest::newRow("60 min") << 60 << u"1,000"_s << qint64(10000);
}

void StepSettingsWindowTest::readoutsAndStoredSteps()
{
    QFETCH(int, position);
    QFETCH(QString, hoursText);
    QFETCH(qint64, storedRaw);
    openSettings();
    clickArrow(bar());  // a move first: every position below is a change
    dragTo(bar(), position);
    QCOMPARE(minutes(), QString::number(position));
    QCOMPARE(hours(), hoursText);
    press(u"Command1"_s);
    QCOMPARE(m_program->shell.navrh().krok.raw(), storedRaw);
}

// A step moved to and left unstored is not the step in force: opened again,
// the window shows the one that is.
void StepSettingsWindowTest::leavingShowsTheStepInForceAgain()
{
    openSettings();
    clickArrow(bar());  // one step from the 30 minutes shown
    QCOMPARE(minutes(), u"31"_s);
    QCOMPARE(hours(), u"0,517"_s);
    press(u"Command2"_s);
    QCOMPARE(m_program->shell.navrh().krok, Fixed4::fromRaw(5000));
    openSettings();
    QCOMPARE(minutes(), u"30"_s);
    QCOMPARE(hours(), u"0,500"_s);
    QCOMPARE(bar()->value(), 30);
    clickArrow(bar());  // the bar moves one step from what is shown
    QCOMPARE(minutes(), u"31"_s);
}

// The window unloaded by its close box comes back with the step in force,
// not the 30 minutes of its layout.
void StepSettingsWindowTest::closeBoxKeepsTheStepInForce()
{
    openSettings();
    dragTo(bar(), 7);
    press(u"Command1"_s);
    openSettings();
    m_program->shell.stepSettingsWindow().close();
    openSettings();
    QCOMPARE(minutes(), u"7"_s);
    QCOMPARE(hours(), u"0,117"_s);
    QCOMPARE(bar()->value(), 7);
    QCOMPARE(m_program->shell.navrh().krok, Fixed4::fromRaw(1170));
    QVERIFY(!m_program->shell.hasEnded());
}

void StepSettingsWindowTest::oneMinuteStepsDrift()
{
    openSettings();
    press(u"Command1"_s);
    openSettings();
    dragTo(bar(), 1);
    clickArrow(bar());
    clickArrow(bar(), false);
    press(u"Command1"_s);
    QCOMPARE(m_program->shell.navrh().krok, Fixed4::fromRaw(170));
    ScheduleWindow& schedule = m_program->shell.scheduleWindow();
    QTest::mouseClick(find<QPushButton>(&schedule, u"Oki"_s), Qt::LeftButton);
    clickArrow(find<ScrollBar>(&schedule, u"VScroll1(2)"_s));  // the first change takes the new range
    dragTo(find<ScrollBar>(&schedule, u"VScroll1(2)"_s), 60);
    QCOMPARE(find<Label>(&schedule, u"cas(2)"_s)->text(), u"01,02"_s);
    QCOMPARE(find<ScrollBar>(&schedule, u"VScroll1(2)"_s)->max(), 1412);  // 24 / 0,017
}

void StepSettingsWindowTest::quarterHourScheduleEntry()
{
    openSettings();
    dragTo(bar(), 15);
    press(u"Command1"_s);
    ScheduleWindow& schedule = m_program->shell.scheduleWindow();
    QTest::mouseClick(find<QPushButton>(&schedule, u"Oki"_s), Qt::LeftButton);
    dragTo(find<ScrollBar>(&schedule, u"VScroll1(2)"_s), 7);
    QCOMPARE(find<Label>(&schedule, u"cas(2)"_s)->text(), u"01,75"_s);
    // A step changed later keeps the times shown; the bar takes the new
    // step where 01,75 lies (02,00, to even), and a click goes on from there.
    openSettings();
    dragTo(bar(), 30);
    press(u"Command1"_s);
    QCOMPARE(find<Label>(&schedule, u"cas(2)"_s)->text(), u"01,75"_s);
    clickArrow(find<ScrollBar>(&schedule, u"VScroll1(2)"_s));
    QCOMPARE(find<Label>(&schedule, u"cas(2)"_s)->text(), u"02,50"_s);
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::StepSettingsWindowTest)
#include "step_settings_window_test.moc"
