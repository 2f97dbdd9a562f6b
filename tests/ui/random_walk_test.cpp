// A seeded random walk through the windows: scroll bars by the mouse and by
// the keys on the focused bar, focus moves, a first draw started late, Další,
// Konec intervalů, OK, the preset panel, the settings window, the heater
// window, "Upravit rozpis" back from it and "Výpočet", with every message
// box answered. After every step it
// checks what the program promises about the texts it holds: a schedule
// closed by hand has rows that follow one another over the period, and a
// design that reaches the result window shows finite results that agree
// with termiva-calc for the same schedule and for the design file it saves.
//
// A failure prints the seed and the steps. Replay one walk with
//   TERMIVA_WALK_SEED=<seed> TERMIVA_WALK_STEPS=<n> random_walk_test

// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/design_file.h"
#include "core/number_parse.h"
#include "core/parameters.h"
#include "core/schedule.h"
#include "design_files.h"
#endif
#include "heater_window.h"
#include "notice_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {
namespace {

QWidget* visibleWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

// The controls a user can reach: shown, and within the window's bounds (the
// schedule window keeps its period-start bar below its bottom edge).
template <typename Control>
QList<Control*> visibleControls(QWidget* window)
{
    QList<Control*> controls;
    for (Control* control : window->findChildren<Control*>())
        if (control->isVisibleTo(window) && control->isEnabled() &&
            window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size())))
            controls << control;
    return controls;
}

std::optional<double> number(const QString& text)
{
    return parseDouble(text.toStdString());
}

// The number in a result text such as "E = 356,5kWh" or "6812,5  l".
std::optional<double> resultNumber(QString text)
{
    text.remove(u"E = "_s);
    text.remove(QRegularExpression(u"[^0-9,-]"_s));
    return number(text);
}

}  // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void walks();

private:
    void startProgram();
    void step();
    void stepInSchedule(QWidget* schedule);
    void stepInHeater(QWidget* heater);
    void stepInSettings(QWidget* settings);
    void moveABar(QList<ScrollBar*> bars);
    void pressKeys(Form* form);
    void startLate(Form* form);
    void checkSchedule(QWidget* schedule);
    void checkResult(QWidget* result);
    void fail(const QString& what);
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }
    void log(const QString& action)
    {
        m_steps << action;
        if (qEnvironmentVariableIsSet("TERMIVA_WALK_TRACE"))
            qInfo("%lld %s", static_cast<long long>(m_steps.size()), qPrintable(action));
    }

    std::mt19937 m_random;
    quint32 m_seed = 0;
    QStringList m_steps;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<Shell> m_shell;
    QString m_preset;  // the curve the design was loaded from, if any
    int m_designsChecked = 0;
    int m_designsBeyondTheCalculator = 0;
    int m_lateStarts = 0;
    int m_designsSaved = 0;
    bool m_failed = false;
};

void RandomWalkTest::walks()
{
    const QByteArray seedFromEnvironment = qgetenv("TERMIVA_WALK_SEED");
    const int stepsPerWalk = qEnvironmentVariableIsSet("TERMIVA_WALK_STEPS")
                                 ? qEnvironmentVariableIntValue("TERMIVA_WALK_STEPS")
                                 : 400;
    QList<quint32> seeds;
    if (!seedFromEnvironment.isEmpty())
        seeds << seedFromEnvironment.toUInt();
    else
        seeds << 1 << 2 << 3 << 4 << 5 << 6 << 7 << 8;

    int totalSteps = 0;
    for (quint32 seed : seeds) {
        m_seed = seed;
        m_random.seed(seed);
        m_steps.clear();
        startProgram();
        for (int i = 0; i < stepsPerWalk && !m_failed; ++i, ++totalSteps)
            step();
        m_shell.reset();
        m_messages.reset();
        if (m_failed)
            return;
    }
    qInfo("random walk: %d steps, %d designs compared with termiva-calc, %d beyond what it accepts, "
          "%d saved and run again from their files, %d late first draws",
          totalSteps, m_designsChecked, m_designsBeyondTheCalculator, m_designsSaved, m_lateStarts);
    if (seedFromEnvironment.isEmpty())
        QVERIFY(m_designsChecked > 0);
}

void RandomWalkTest::startProgram()
{
    m_shell.reset();
    m_preset.clear();
    m_messages.reset();  // before the next one, whose seam it would otherwise clear
    m_messages = std::make_unique<MessageRecorder>();
    m_shell = std::make_unique<Shell>();
    m_shell->start();
    log(u"start"_s);
}

void RandomWalkTest::fail(const QString& what)
{
    m_failed = true;
    const QStringList recent = m_steps.mid(std::max<qsizetype>(0, m_steps.size() - 40));
    QFAIL(qPrintable(u"%1\nseed %2, step %3; the last steps:\n  %4"_s.arg(what).arg(m_seed).arg(m_steps.size())
                         .arg(recent.join(u"\n  "_s))));
}

void RandomWalkTest::step()
{
    // Every yes-or-no question gets a random answer.
    m_messages->answerNext(chance(50) ? MessageResult::Yes : MessageResult::No);

    if (m_shell->hasEnded())
        return fail(u"the program ended"_s);
    if (QWidget* result = visibleWindow(u"Form3"_s)) {
        checkResult(result);
        startProgram();  // the result is the end of one design: begin the next
        return;
    }
    if (QWidget* settings = visibleWindow(u"Form474"_s))
        return stepInSettings(settings);
    if (QWidget* notice = visibleWindow(u"Form4"_s)) {
        log(u"accept the notice"_s);
        return find<QPushButton>(notice, u"Command1"_s)->click();
    }
    if (QWidget* heater = visibleWindow(u"Form2"_s)) {
        // However the rows were entered, closing them by hand gives rows
        // that follow one another (a preset keeps its own 24 hours).
        if (m_preset.isEmpty()) {
            const auto closed = readCheckedSchedule(m_shell->scheduleWindow().scheduleLabels());
            if (!closed)
                return fail(u"the schedule closed with rows that do not follow: "_s +
                            QString::fromStdString(closed.problem().message));
        }
        return stepInHeater(heater);
    }
    if (QWidget* before = visibleWindow(u"form1"_s)) {
        stepInSchedule(before);
        QWidget* schedule = visibleWindow(u"form1"_s);
        if (!schedule)
            return;
        if (qEnvironmentVariableIsSet("TERMIVA_WALK_TRACE")) {
            QStringList rows;
            for (int k = 1; k <= 17; ++k) {
                const QString start = find<Label>(schedule, u"cas(%1)"_s.arg(2 * k - 1))->text();
                const QString end = find<Label>(schedule, u"cas(%1)"_s.arg(2 * k))->text();
                if (!start.trimmed().isEmpty() || !end.trimmed().isEmpty())
                    rows << u"%1: %2 - %3 %4"_s.arg(k).arg(start, end,
                                                          find<Label>(schedule, u"spotřeba(%1)"_s.arg(2 * k))->text());
            }
            qInfo("   %s", qPrintable(rows.join(u", "_s)));
        }
        if (!m_failed)
            checkSchedule(schedule);
        return;
    }
    fail(u"no window is visible"_s);
}

void RandomWalkTest::moveABar(QList<ScrollBar*> bars)
{
    if (bars.isEmpty())
        return;
    ScrollBar* bar = bars[pick(static_cast<int>(bars.size()))];
    const int low = std::min(bar->min(), bar->max());
    const int high = std::max(bar->min(), bar->max());
    switch (pick(3)) {
    case 0:
        log(u"click the lower arrow of "_s + bar->objectName());
        clickArrow(bar, true);
        break;
    case 1:
        log(u"click the upper arrow of "_s + bar->objectName());
        clickArrow(bar, false);
        break;
    default: {
        // Mostly small moves, sometimes anywhere in the range.
        const int target = chance(70) ? bar->value() + pick(21) - 10 : low + pick(std::max(1, high - low + 1));
        log(u"drag %1 to %2"_s.arg(bar->objectName()).arg(target));
        dragTo(bar, target);
    }
    }
}

void RandomWalkTest::stepInSchedule(QWidget* schedule)
{
    auto* form = static_cast<Form*>(schedule);
    const int action = pick(100);
    if (action < 40) {
        moveABar(visibleControls<ScrollBar>(schedule));
    } else if (action < 52) {
        pressKeys(form);
    } else if (action < 55) {
        startLate(form);
    } else if (action < 65) {
        const QList<ScrollBar*> bars = visibleControls<ScrollBar>(schedule);
        if (!bars.isEmpty()) {
            ScrollBar* bar = bars[pick(static_cast<int>(bars.size()))];
            log(u"focus "_s + bar->objectName());
            form->moveFocus(bar);
        }
    } else if (action < 80) {
        const QList<QCheckBox*> boxes = visibleControls<QCheckBox>(schedule);
        if (!boxes.isEmpty()) {
            QCheckBox* box = boxes[pick(static_cast<int>(boxes.size()))];
            log(u"tick "_s + box->objectName());
            box->click();
        }
    } else if (action < 85) {
        if (auto* ok = schedule->findChild<QPushButton*>(u"Oki"_s); ok->isVisible()) {
            log(u"press OK"_s);
            ok->click();
        }
    } else if (action < 91) {
        auto* number = find<QLineEdit>(schedule, u"Text2"_s);
        if (!number->isVisible()) {
            log(u"right-click the schedule window"_s);
            QTest::mousePress(form->client(), Qt::RightButton, {}, QPoint(3, 3));
        } else if (chance(40)) {
            log(u"leave the preset panel"_s);
            find<QPushButton>(schedule, u"cancel"_s)->click();
        } else {
            static const QStringList texts = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                                              u"9"_s, u"01"_s, u" 1"_s, QString()};
            const QString text = texts[pick(static_cast<int>(texts.size()))];
            log(u"load curve \"%1\""_s.arg(text));
            number->setText(text);
            find<QPushButton>(schedule, u"heslo"_s)->click();
            if (visibleWindow(u"Form2"_s))
                m_preset = text;
        }
    } else if (action < 94) {
        log(u"open the settings"_s);
        schedule->findChild<QAction*>(u"nastaveni"_s)->trigger();
    } else if (action < 96) {
        static const QStringList headings = {u"Label4(0)"_s, u"Label5"_s, u"Label6"_s};
        const QString heading = headings[pick(3)];
        log(u"click the heading "_s + heading);
        emit find<Label>(schedule, heading)->clicked();
    } else if (action < 98) {
        log(u"open the notice from the menu"_s);
        schedule->findChild<QAction*>(u"kontakt"_s)->trigger();
    } else {
        // A step undone or redone loads the window afresh: the walk goes on in the new one.
        QAction* history = schedule->findChild<QAction*>(action == 98 ? u"zpet"_s : u"znovu"_s);
        if (history->isEnabled()) {
            log(history->text());
            history->trigger();
        }
    }
}

// Keys on whatever bar has the focus, as a user goes on after a click or a
// message box.
void RandomWalkTest::pressKeys(Form* form)
{
    QWidget* focused = form->focusedControl();
    if (!focused || !focused->isVisible())
        return;
    static const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"}, {Qt::Key_PageDown, "Page Down"}, {Qt::Key_PageUp, "Page Up"}};
    const auto& [key, name] = keys[pick(4)];
    const int times = 1 + pick(chance(70) ? 5 : 24);
    log(u"press %1 ×%2 on %3"_s.arg(QString::fromLatin1(name)).arg(times).arg(focused->objectName()));
    for (int i = 0; i < times && focused->isVisible() && form->isVisible(); ++i)
        QTest::keyClick(form->focusedControl() ? form->focusedControl() : focused, key);
}

// Row 1's start moved on and a volume clicked: the late-start message, and
// the keys go on from where it leaves the focus.
void RandomWalkTest::startLate(Form* form)
{
    auto* start = form->findChild<ScrollBar*>(u"VScroll1(1)"_s);
    auto* volume = form->findChild<ScrollBar*>(u"VScrollmno(2)"_s);
    if (!start->isVisible() || !volume->isVisible())
        return;
    const int shown = static_cast<int>(m_messages->shown().size());
    log(u"start row 1 later and click row 1's volume"_s);
    clickArrow(start, true);
    clickArrow(volume, true);
    if (m_messages->shown().size() > shown && m_messages->shown().last().text.startsWith(u"Pro přehlednost"_s)) {
        ++m_lateStarts;
        // The keys go on with the draw, which now stands in row 2.
        if (form->focusedControl() != form->findChild<ScrollBar*>(u"VScrollmno(4)"_s))
            return fail(u"after the late-start message the keyboard is not on row 2's volume"_s);
    }
    pressKeys(form);
}

void RandomWalkTest::stepInSettings(QWidget* settings)
{
    const int action = pick(10);
    if (action < 6) {
        moveABar(visibleControls<ScrollBar>(settings));
    } else if (action < 9) {
        log(u"store the step"_s);
        find<QPushButton>(settings, u"Command1"_s)->click();
    } else {
        log(u"leave the settings"_s);
        find<QPushButton>(settings, u"Command2"_s)->click();
    }
}

void RandomWalkTest::stepInHeater(QWidget* heater)
{
    const int action = pick(100);
    if (action < 75) {
        moveABar(visibleControls<ScrollBar>(heater));
    } else if (action < 80) {
        log(u"right-click the heater window"_s);
        QTest::mousePress(static_cast<Form*>(heater)->client(), Qt::RightButton, {}, QPoint(3, 3));
    } else if (action < 86) {
        // The rows reopened and edited on; a preset keeps its own 24 hours,
        // which no hand-closed check applies to.
        if (m_preset.isEmpty()) {
            log(u"Upravit rozpis"_s);
            heater->findChild<QAction*>(u"upravitRozpis"_s)->trigger();
        }
    } else {
        log(u"press Výpočet"_s);
        find<QPushButton>(heater, u"Command1"_s)->click();
    }
}

void RandomWalkTest::checkSchedule(QWidget* schedule)
{
    for (int k = 1; k <= 17; ++k) {
        const QString start = find<Label>(schedule, u"cas(%1)"_s.arg(2 * k - 1))->text();
        const QString end = find<Label>(schedule, u"cas(%1)"_s.arg(2 * k))->text();
        for (const QString& time : {start, end})
            if (!time.trimmed().isEmpty() && !number(time))
                return fail(u"row %1 holds the time \"%2\", which is no number"_s.arg(k).arg(time));
        if (!start.trimmed().isEmpty() && !end.trimmed().isEmpty() && *number(end) < *number(start))
            return fail(u"row %1 ends at %2 before it starts at %3"_s.arg(k).arg(end, start));
        const QString volume = find<Label>(schedule, u"spotřeba(%1)"_s.arg(2 * k))->text();
        if (volume.trimmed().isEmpty())
            continue;
        bool whole = false;
        const int litres = volume.toInt(&whole);
        if (!whole || litres < 0 || litres > parameters::largestVolume)
            return fail(u"row %1 holds the volume \"%2\""_s.arg(k).arg(volume));
    }
    const QString count = find<QLineEdit>(schedule, u"Text1"_s)->text();
    bool isNumber = false;
    const int labels = count.toInt(&isNumber);
    if (isNumber && labels % 2 != 0)
        return fail(u"Text1 reads the odd count %1"_s.arg(count));
}

namespace {

// Whether the rows do not run on from 0 h, one after another, to the
// period's end.
bool leavesAGap(const Schedule& schedule)
{
    auto previousEnd = parseFixed4(schedule.periodStart);
    for (const ScheduleInterval& interval : schedule.intervals) {
        if (parseFixed4(interval.start) != previousEnd)
            return true;
        previousEnd = parseFixed4(interval.end);
    }
    return previousEnd < parseFixed4(schedule.periodEnd);
}

}  // namespace

void RandomWalkTest::checkResult(QWidget* result)
{
    const QString energy = find<Label>(result, u"Label20"_s)->text();
    const QString volume = find<Label>(result, u"Label16"_s)->text();
    const QString power = find<Label>(result, u"Label17"_s)->text();
    log(u"result %1 | %2 | %3"_s.arg(energy, volume, power));
    if (m_messages->shown().size() > 0 && energy.isEmpty())
        return;  // the calculation stopped with a problem it showed
    for (const QString& text : {energy, volume, power}) {
        const auto value = resultNumber(text);
        if (!value || !std::isfinite(*value))
            return fail(u"the result window shows \"%1\""_s.arg(text));
    }
    if (*resultNumber(energy) < 0)
        return fail(u"a negative storage energy: "_s + energy);

    // Every design the windows compute can be saved, and its file gives
    // termiva-calc the same results. Rows that leave a gap never reach the
    // result window: such a design would open as another one.
    const auto design = designInWindows(*m_shell);
    if (!design)
        return fail(u"the design in the windows cannot be saved: "_s + QString::fromStdString(design.problem().message));
    if (leavesAGap(design->schedule))
        return fail(u"the result window opened on rows that leave a gap"_s);
    const auto designText = writeDesignText(*design);
    if (!designText)
        return fail(u"the design in the windows cannot be written: "_s +
                    QString::fromStdString(designText.problem().message));
    QProcess fromFile;
    fromFile.start(QStringLiteral(TERMIVA_CALC_PATH), {u"--design"_s, u"-"_s});
    fromFile.write(QByteArray::fromStdString(*designText));
    fromFile.closeWriteChannel();
    fromFile.waitForFinished(20000);
    const QString reopened = QString::fromUtf8(fromFile.readAllStandardOutput());
    for (const QString& text : {energy, volume, power})
        if (!reopened.contains(text))
            return fail(u"the saved design gives another \"%1\":\n%2\n%3%4"_s.arg(
                text, reopened, QString::fromUtf8(fromFile.readAllStandardError()),
                QString::fromStdString(*designText)));
    ++m_designsSaved;

    // The same schedule and parameters through termiva-calc.
    // The windows the design stands in now: a step undone leaves the ones
    // it replaced about until the event loop deletes them.
    QWidget* schedule = &m_shell->scheduleWindow();
    QWidget* heater = &m_shell->heaterWindow();
    QTemporaryDir directory;
    QFile file(directory.filePath(u"rozpis.txt"_s));
    file.open(QIODevice::WriteOnly);
    const ScheduleLabels labels = static_cast<ScheduleWindow*>(schedule)->scheduleLabels();
    const auto read = readSchedule(labels);
    if (!read)
        return fail(u"the result window opened on a schedule the core cannot read"_s);
    if (const auto problem = checkScheduleOrder(*read))
        return fail(u"the result window opened on rows that do not follow: "_s +
                    QString::fromStdString(problem->message));
    for (const ScheduleInterval& interval : read->intervals)
        file.write(QString::fromStdString(interval.start + ";" + interval.end + ";" + interval.volume + "\n").toUtf8());
    file.close();
    const auto label = [&](const QString& name) { return find<Label>(heater, name)->text(); };
    // A preset keeps its own rows even where the period is not its 24 hours,
    // and so does the calculator's --preset; a file gets the window's rows.
    QStringList arguments;
    if (m_preset.isEmpty())
        arguments << u"--schedule"_s << file.fileName();
    else
        arguments << u"--preset"_s << m_preset;
    arguments << u"--period-end"_s << QString::fromStdString(labels.periodEnd) << u"--heat-start"_s
              << label(u"zac"_s) << u"--heat-end"_s << label(u"kon"_s) << u"--losses"_s << label(u"Label4"_s)
              << u"--cold"_s << label(u"Label5"_s) << u"--outlet"_s << label(u"Label6"_s);
    QProcess calc;
    calc.start(QStringLiteral(TERMIVA_CALC_PATH), arguments);
    calc.waitForFinished(20000);
    const QString output = QString::fromUtf8(calc.readAllStandardOutput());
    if (calc.exitCode() == 2) {
        // Times the window keeps beyond a period shortened later, for one,
        // are more than the calculator's schedule files may hold.
        ++m_designsBeyondTheCalculator;
        return;
    }
    const QString errors = QString::fromUtf8(calc.readAllStandardError());
    for (const QString& text : {energy, volume, power})
        if (!output.contains(text))
            return fail(u"termiva-calc does not agree on \"%1\":\n%2\n%3"_s.arg(text, output, errors));
    ++m_designsChecked;
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::RandomWalkTest)
#include "random_walk_test.moc"
