// Every scroll bar of every window stands where the value its label shows
// is, so that one click moves one step from what the user sees. The walk
// reads each bar's label back through the conversion its window uses.

// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/design_state.h"
#include "core/heater_entry.h"
#include "core/schedule_entry.h"
#include "design_files.h"
#endif
#include "heater_window.h"
#include "pipeline_driver.h"
#include "schedule_window.h"
#include "shell.h"
#include "step_settings_window.h"
#include "toolkit/core_text.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {
namespace {

using Position = std::function<std::optional<int>(const std::string&)>;

// The label a bar writes, and how that label's text reads as a position.
struct Holder {
    QString label;
    // Gives no value for a text that does not convert.
    Position position;
};

std::optional<int> steps(const std::string& text, Fixed4 step)
{
    return schedule_entry::stepsIn(text, step);
}

// Pairs a bar with its label by window and object name. A bar missing here yields nothing, and the
// walk reports it, so a new bar needs an entry.
std::optional<Holder> holderOf(const QString& window, const QString& bar, Fixed4 krok)
{
    const Fixed4 halfHour = Fixed4::fromRaw(5000);
    static const QRegularExpression indexed(u"^(\\w+)\\((\\d+)\\)$"_s);
    const auto match = indexed.match(bar);
    if (window == u"form1"_s && match.hasMatch()) {
        const QString array = match.captured(1);
        const QString index = match.captured(2);
        // The lambdas capture by value because the Holder outlives this call. These two bars move
        // by half hours whatever step the schedule has.
        if (bar == u"VScroll2(1)"_s)
            return Holder{u"Label3(1)"_s, [=](const std::string& t) { return steps(t, halfHour); }};
        if (bar == u"VScroll3(0)"_s)
            return Holder{u"Label3(0)"_s, [=](const std::string& t) { return steps(t, halfHour); }};
        // Schedule times count in the design's own step: 01,25 at a step of 0,25 h is position 5.
        if (array == u"VScroll1"_s)
            return Holder{u"cas(%1)"_s.arg(index), [=](const std::string& t) { return steps(t, krok); }};
        if (array == u"VScrollmno"_s)  // ten litres a step
            return Holder{u"spotřeba(%1)"_s.arg(index), [](const std::string& t) { return steps(t, Fixed4::fromInt(10)); }};
    }
    if (window == u"Form2"_s) {
        const Position temperature = [](const std::string& t) { return heater_entry::temperaturePosition(t); };
        const Position time = [](const std::string& t) { return heater_entry::heatingTimePosition(t); };
        if (bar == u"ztrátyVS"_s)
            return Holder{u"Label4"_s, [](const std::string& t) { return heater_entry::lossesPosition(t); }};
        if (bar == u"teplotaVS"_s)
            return Holder{u"Label5"_s, temperature};
        if (bar == u"teplotavýstVS"_s)
            return Holder{u"Label6"_s, temperature};
        if (bar == u"VSzac"_s)
            return Holder{u"zac"_s, time};
        if (bar == u"VSkon"_s)
            return Holder{u"kon"_s, time};
    }
    if (window == u"Form474"_s && bar == u"VScroll1"_s)
        return Holder{u"Label2"_s, [](const std::string& t) { return steps(t, Fixed4::fromInt(1)); }};
    return std::nullopt;
}

// Every bar that stands elsewhere than its label says, as "window/bar:
// label text at position n". A label without a value (a row not yet
// opened, the blank of an end not yet set) says nothing to compare.
QStringList barsOffTheirLabels(Shell& shell)
{
    // Gathers every mismatch instead of stopping at the first, so one run shows all the bars that
    // are off.
    QStringList off;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Form*>(top);
        // Windows that were never loaded are passed over, as their labels have not been filled
        // yet.
        if (!window || !window->isLoadedOnce())
            continue;
        for (ScrollBar* bar : window->findChildren<ScrollBar*>()) {
            // The step is read from the design on each pass, so a step changed by the user's
            // actions is the one the labels are measured in.
            const auto holder = holderOf(window->objectName(), bar->objectName(), shell.navrh().krok);
            if (!holder) {
                off << u"%1/%2: a bar the walk does not know"_s.arg(window->objectName(), bar->objectName());
                continue;
            }
            const QString text = find<Label>(window, holder->label)->text();
            if (text.trimmed().isEmpty())
                continue;
            const auto position = holder->position(utf8(text));
            // A text that does not convert counts as a mismatch too. With half-hour steps 05,00
            // means position 10, so a bar at 11 is reported.
            if (!position || *position != bar->value())
                off << u"%1/%2: %3 „%4“ at position %5"_s.arg(window->objectName(), bar->objectName(), holder->label,
                                                             text)
                           .arg(bar->value());
        }
    }
    return off;
}

}  // namespace

// What the user does before the walk.
using Steps = std::function<void(Shell&)>;

}  // namespace termiva::ui::testing

// Lets Steps serve as a test data column. The macro has to stand at global scope, so the namespace
// is closed before it and opened again after.
Q_DECLARE_METATYPE(termiva::ui::testing::Steps)

namespace termiva::ui::testing {

// Qt Test calls init and cleanup around each data row, so every script starts from a fresh program
// and leaves no windows behind for the next walk.
class BarPositionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init() { m_program = std::make_unique<RunningProgram>(); }
    void cleanup() { m_program.reset(); }

    void everyBarStandsAtItsLabel_data();
    void everyBarStandsAtItsLabel();

private:
    std::unique_ptr<RunningProgram> m_program;
};

namespace {

ScheduleWindow& schedule(Shell& shell)
{
    return shell.scheduleWindow();
}

ScrollBar* timeBar(Shell& shell, int i)
{
    return find<ScrollBar>(&schedule(shell), u"VScroll1(%1)"_s.arg(i));
}

// One position is ten litres, so a drag to 5 enters 50 l.
ScrollBar* volumeBar(Shell& shell, int n)
{
    return find<ScrollBar>(&schedule(shell), u"VScrollmno(%1)"_s.arg(n));
}

// Clicks near the left edge, where the indicator is: a check box ignores clicks on the empty space
// beyond its text, and its middle may lie there.
void tick(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void pressOk(Shell& shell)
{
    QTest::mouseClick(find<QPushButton>(&schedule(shell), u"Oki"_s), Qt::LeftButton);
}

// Triggers the action itself, so no menu has to be opened first.
void openSettings(Shell& shell)
{
    schedule(shell).findChild<QAction*>(u"nastaveni"_s)->trigger();
}

// Row 1 from 03,00 to 05,00 with 50 l: the late start moves it to row 2;
// then row 3 after a pause, 06,00 to 08,00.
void lateStartAndPause(Shell& shell)
{
    // Time positions are half hours here: 6 is 03,00, 10 is 05,00, 12 is 06,00 and 16 is 08,00.
    // The order matters, as the late start shifts the rows and the later indexes count from the
    // shifted state.
    pressOk(shell);
    dragTo(timeBar(shell, 1), 6);
    dragTo(timeBar(shell, 2), 10);
    dragTo(volumeBar(shell, 2), 5);
    dragTo(volumeBar(shell, 4), 6);
    tick(find<QCheckBox>(&schedule(shell), u"Check1(4)"_s));
    dragTo(timeBar(shell, 5), 12);
    dragTo(timeBar(shell, 6), 16);
    dragTo(volumeBar(shell, 6), 3);
}

}  // namespace

// Each row is a script that brings the windows into one state. The lambdas are wrapped in Steps
// because a data value must have exactly the type of its column.
void BarPositionsTest::everyBarStandsAtItsLabel_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::newRow("the schedule window after the notice") << Steps([](Shell&) {});
    QTest::newRow("Nastavení opened") << Steps([](Shell& shell) { openSettings(shell); });
    QTest::newRow("curve 1 loaded: the heater window") << Steps([](Shell& shell) { loadPreset(shell, u"1"_s); });
    QTest::newRow("curve 3 over 8 h") << Steps([](Shell& shell) {
        // Sixteen half hours, set before the curve is loaded so that it is laid over the shorter
        // period.
        setPeriodEnd(shell, 16);
        loadPreset(shell, u"3"_s);
    });
    QTest::newRow("the variants and the result window") << Steps([](Shell& shell) {
        loadPreset(shell, u"1"_s);
        shell.showVariantsWindow();
        pressCalculate(shell);
    });
    QTest::newRow("a late start and a pause, by hand") << Steps(lateStartAndPause);
    // The times are entered in half hours and the step changes afterwards. A label of 03,00 was
    // position 6 and is now 3 / 0,25 = 12, so the bars have to move while their labels stay.
    QTest::newRow("a quarter-hour step set after the rows") << Steps([](Shell& shell) {
        lateStartAndPause(shell);
        openSettings(shell);
        dragTo(find<ScrollBar>(&shell.stepSettingsWindow(), u"VScroll1"_s), 15);
        QTest::mouseClick(find<QPushButton>(&shell.stepSettingsWindow(), u"Command1"_s), Qt::LeftButton);
    });
    QTest::newRow("a pushed end") << Steps([](Shell& shell) {
        lateStartAndPause(shell);
        dragTo(timeBar(shell, 2), 16);  // row 1 now ends at 08,00, later times follow
    });
    QTest::newRow("the schedule closed before its period end") << Steps([](Shell& shell) {
        pressOk(shell);
        // One row up to 05,00 with 70 l, then the schedule is ended there.
        dragTo(timeBar(shell, 2), 10);
        dragTo(volumeBar(shell, 2), 7);
        tick(find<QCheckBox>(&schedule(shell), u"konec(1)"_s));
    });
    QTest::newRow("a design file opened") << Steps([](Shell& shell) {
        // The folder goes when the lambda returns, so the walk runs on what the program has read,
        // with the file already gone.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"navrh.tuv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The step of 0,25 h puts 03,75 at position 15 and 12,0 at 48. The 125 l lie between two
        // ten-litre steps, and their label still has to convert to the position where the bar
        // stands.
        file.write("termiva-navrh 1\nkonec periody: 12,0\nkrok: 0,250\nstudená voda: 12\nvýstupní voda: 60\n"
                   "ztráty: 55\nzačátek ohřevu: 02,0\nkonec ohřevu: 10,5\nrozpis:\n"
                   "00,00;01,25;0\n01,25;03,75;125\n03,75;12,0;0;doplněno\n");
        file.close();
        QVERIFY(openDesign(shell, path, nullptr));
    });
}

void BarPositionsTest::everyBarStandsAtItsLabel()
{
    // QFETCH names its variable after the column, so within this function steps is the script and
    // hides the conversion helper of that name.
    QFETCH(Steps, steps);
    Shell& shell = m_program->shell;
    steps(shell);
    const QStringList off = barsOffTheirLabels(shell);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(u"; "_s)));
}

}  // namespace termiva::ui::testing

// The moc output is included below because the class is defined in this source file and not in a
// header.
QTEST_MAIN(termiva::ui::testing::BarPositionsTest)
#include "bar_positions_test.moc"
