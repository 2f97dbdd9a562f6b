// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/design.h"
#include "core/design_state.h"
#endif
#include "caption_fit.h"
#include "demand_window.h"
#include "core/schedule.h"
#include "heater_window.h"
#include "result_window.h"
#include "variants_window.h"
#include "pipeline_driver.h"
#include "notice_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {

// Drives the whole program through its shell and checks which windows are open, what their menus
// and captions say, and when the program ends. A fresh program is built before each test and
// destroyed after it, standing at the notice that has not yet been accepted, so a test that needs
// the schedule window calls accept() first. From there the tests act through clicks, menu actions
// and direct shell calls, then read the outcome back from the widgets, from hasEnded() and from
// the recorded messages. The design tests carry a preset schedule on to the heater and result
// windows and back to its rows.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name, once, before the first test and so before init() builds
    // any window.
    void initTestCase() { prepareApplication(); }
    // Runs before each test function and again before each row of a _data table, with cleanup()
    // after it, so one row never sees the windows or messages of the row before.
    void init();
    void cleanup();

    void startsWithTheNoticeAlone();
    void noticeTexts();
    // A slot named after a test with _data added fills that test's table; the test then runs once
    // per row and reads its column with QFETCH. Renaming one of the pair without the other breaks
    // the link.
    void contactBlockReadsWhole_data();
    void contactBlockReadsWhole();
    void acceptingOpensTheScheduleWindow();
    void decliningEnds();
    void closingTheNoticeBeforeAcceptingEnds();
    void closingTheNoticeAfterAcceptingGoesOn();
    void menuEndEnds();
    void menuBarInOrder();
    void emptyMenuEntryDoesNothing();
    void designMenuInEveryWindow();
    void reopenedScheduleKeepsRowsAndParameters();
    void reopenedRowWithAPauseMovesTheRowsBelow();
    void acceptingAgainKeepsTheSchedule();
    void acceptingBringsAHiddenScheduleBack();
    void everyCaptionOfEveryWindowFits();
    void endingWithWorkEnteredAsks_data();
    void endingWithWorkEnteredAsks();
    void closingTheScheduleWindowEnds();
    void closingAWindowBesideItGoesOn();

private:
    void accept() { m_program->acceptNotice(); }
    // Looks only below the schedule window, so it reaches that window's menus and not those of the
    // heater or result window. A missing name aborts the whole run through qFatal instead of
    // handing a null pointer to callers, which use the result unchecked.
    QAction* menuItem(const QString& name)
    {
        auto* item = m_program->shell.scheduleWindow().findChild<QAction*>(name);
        if (!item)
            qFatal("no menu item %s", qPrintable(name));
        return item;
    }

    // A window's "Soubor": name=text=shortcut a line, "-" for a separator.
    static QStringList fileEntries(QWidget& window)
    {
        QStringList entries;
        // The shortcut is written in Qt's portable form, so the expected strings hold on any
        // platform and in any language. An action without a shortcut ends in a bare equals sign.
        for (QAction* action : find<QMenu>(&window, u"soubory"_s)->actions())
            entries << (action->isSeparator() ? u"-"_s
                                              : action->objectName() + u'=' + action->text() + u'=' +
                                                    action->shortcut().toString());
        return entries;
    }

    // Owns the program under test and exists only between init() and cleanup(). References to the
    // shell or its windows that a test takes from it must not outlive that test.
    std::unique_ptr<RunningProgram> m_program;
};

void ShellTest::init()
{
    // With false the program is left at the notice; accepting it is up to the test, which lets the
    // tests of declining and closing start from the untouched state.
    m_program = std::make_unique<RunningProgram>(false);
}

void ShellTest::cleanup()
{
    m_program.reset();
}

void ShellTest::startsWithTheNoticeAlone()
{
    QVERIFY(m_program->shell.noticeWindow().isVisible());
    QCOMPARE(m_program->shell.noticeWindow().windowTitle(), u"Kontakt"_s);
    // hasFocus() is true only while the window is active, which a test platform may not grant.
    // focusWidget() names the child that would receive the focus on activation, so either one
    // proves that Command1 is the default target.
    QVERIFY(m_program->shell.noticeWindow().findChild<QPushButton*>(u"Command1"_s)->hasFocus() ||
            m_program->shell.noticeWindow().focusWidget() ==
                m_program->shell.noticeWindow().findChild<QPushButton*>(u"Command1"_s));
    QVERIFY(!m_program->shell.hasEnded());
    QCOMPARE(m_program->shell.navrh().krok, Fixed4{});  // the schedule window has not loaded
}

void ShellTest::noticeTexts()
{
    NoticeWindow& notice = m_program->shell.noticeWindow();
    const QString label1 = find<Label>(&notice, u"Label1"_s)->text();
    // The run of 131 spaces is part of the text being checked: it separates the sentence from the
    // word after it, so collapsing the blanks in the label fails here.
    QVERIFY(label1.startsWith(u"Děkuji, že jste se rozhodli použít mého programu."_s + QString(131, u' ') + u"Autor"_s));
    QVERIFY(label1.endsWith(u"Autor neručí za  chyby  způsobené  používáním tohoto programu."_s));
    QCOMPARE(find<Label>(&notice, u"Label2"_s)->text(), u"Připomínky zašlete na adresu:"_s);
    QCOMPARE(find<QPushButton>(&notice, u"Command2"_s)->text(), u"Neberu na vědomí"_s);
    QCOMPARE(notice.palette().color(QPalette::Window), QColor(162, 172, 185));
}

void ShellTest::contactBlockReadsWhole_data()
{
    QTest::addColumn<QString>("contact");
    // An empty contact is a marker, not a case of an empty block: the test then measures the text
    // the label already carries.
    QTest::newRow("as built") << QString();
    QTest::newRow("postal address") << u"Ing. Jan Novák\nVodní 5\n602 00 Brno\ntel. 541 000 000"_s;
    QTest::newRow("long lines") << u"Projekční kancelář TZB Novák a syn\npodpora.projekce@example.invalid\n+420 541 000 000"_s;
    QTest::newRow("many lines") << u"Jan Novák\nVodní 5\n602 00 Brno\ntel. 541 000 000\nmobil 602 000 000"_s;
}

void ShellTest::contactBlockReadsWhole()
{
    // Every line of the block on one line of its own, within the window and
    // clear of the notice, the heading and the buttons.
    QFETCH(QString, contact);
    NoticeWindow& notice = m_program->shell.noticeWindow();
    auto* block = find<Label>(&notice, u"Label3"_s);
    if (contact.isEmpty()) {
        contact = block->text();
        QVERIFY(!contact.contains(u"Vzorová"_s));  // no placeholder address
    } else {
        // The place is computed from the text and the label's own font metrics, so it must be set
        // anew for each contact. Replacing the text alone would leave the block in the rectangle
        // made for the earlier text.
        block->setGeometry(NoticeWindow::contactBlockPlace(contact, block->fontMetrics()));
        block->setText(contact);
    }
    // geometry() is relative to the parent widget, which is why it can be held against the
    // parent's rect() and against the geometry of widgets in that same parent.
    const QRect place = block->geometry();
    QVERIFY(block->parentWidget()->rect().contains(place));
    for (const QString& name : {u"Label1"_s, u"Label2"_s, u"Command1"_s, u"Command2"_s})
        QVERIFY2(!place.intersects(find<QWidget>(&notice, name)->geometry()), qPrintable(name));
    const QStringList lines = contact.split(u'\n');
    for (const QString& line : lines)
        QVERIFY2(block->fontMetrics().horizontalAdvance(line) <= block->contentsRect().width(), qPrintable(line));
    // Width and height are checked apart: the loop above finds a line that is too long, this finds
    // too many lines. Five lines, as in the last row, need five times the line spacing inside the
    // contents rectangle.
    QVERIFY(lines.size() * block->fontMetrics().lineSpacing() <= block->contentsRect().height());
    QVERIFY(!block->wordWrap());
}

void ShellTest::acceptingOpensTheScheduleWindow()
{
    accept();
    QVERIFY(m_program->shell.scheduleWindow().isVisible());
    QVERIFY(!m_program->shell.noticeWindow().isVisible());
    QCOMPARE(m_program->shell.navrh().krok, Fixed4::fromRaw(5000));
    QVERIFY(!m_program->shell.hasEnded());
}

void ShellTest::decliningEnds()
{
    // The notice is accepted first and then shown again, so declining has a running schedule
    // window to take down; the last check proves that it went too.
    accept();
    m_program->shell.showNoticeWindow();
    QTest::mouseClick(find<QPushButton>(&m_program->shell.noticeWindow(), u"Command2"_s), Qt::LeftButton);
    QVERIFY(m_program->shell.hasEnded());
    QVERIFY(!m_program->shell.scheduleWindow().isVisible());
}

void ShellTest::closingTheNoticeBeforeAcceptingEnds()
{
    // Closing the window counts as declining as long as the notice has not been accepted; the next
    // test shows the same close being harmless afterwards.
    m_program->shell.noticeWindow().close();
    QVERIFY(m_program->shell.hasEnded());
}

void ShellTest::closingTheNoticeAfterAcceptingGoesOn()
{
    accept();
    m_program->shell.showNoticeWindow();
    m_program->shell.noticeWindow().close();
    QVERIFY(!m_program->shell.hasEnded());
    // The next opening loads it afresh.
    m_program->shell.showNoticeWindow();
    QVERIFY(m_program->shell.noticeWindow().isVisible());
}

void ShellTest::menuEndEnds()
{
    accept();
    menuItem(u"endik"_s)->trigger();
    QVERIFY(m_program->shell.hasEnded());
}

void ShellTest::endingWithWorkEnteredAsks_data()
{
    // The column holds either the name of the widget or action that ends the program or the word
    // close, which names no widget and stands for closing the schedule window.
    QTest::addColumn<QString>("way");
    QTest::newRow("Konec") << u"endik"_s;
    QTest::newRow("the notice declined") << u"Command2"_s;
    QTest::newRow("the close box") << u"close"_s;
}

// Each way to end asks once a time has been entered; Zrušit stays,
// Neukládat ends.
void ShellTest::endingWithWorkEnteredAsks()
{
    QFETCH(QString, way);
    accept();
    Shell& shell = m_program->shell;
    MessageRecorder& messages = m_program->messages;
    QTest::mouseClick(find<QPushButton>(&shell.scheduleWindow(), u"Oki"_s), Qt::LeftButton);
    QVERIFY(!shell.hasUnsavedWork());  // OK alone enters nothing
    clickArrow(find<ScrollBar>(&shell.scheduleWindow(), u"VScroll1(2)"_s));
    QVERIFY(shell.hasUnsavedWork());
    // Run twice per row, first to be cancelled and then to go through, so it must work again after
    // a cancelled attempt. The notice branch therefore shows the notice anew on each call.
    const auto end = [&] {
        if (way == u"endik"_s) {
            menuItem(way)->trigger();
        } else if (way == u"close"_s) {
            shell.scheduleWindow().close();
        } else {
            shell.showNoticeWindow();
            QTest::mouseClick(find<QPushButton>(&shell.noticeWindow(), way), Qt::LeftButton);
        }
    };
    // The answer has to be waiting before end() runs, because the question is put and answered
    // inside that call.
    messages.answerNext(MessageResult::Cancel);
    end();
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown()[0].text, u"Uložit změny v návrhu?"_s);
    QVERIFY(!shell.hasEnded());
    QVERIFY(shell.scheduleWindow().isVisible());
    messages.answerNext(MessageResult::No);
    end();
    // The count includes the cancelled attempt: one message from each call of end(). A third would
    // mean that one way of ending asks twice.
    QCOMPARE(messages.shown().size(), 2);
    QVERIFY(shell.hasEnded());
}

// The main window of the design: closed, the program ends rather than run
// on with no window, even with a reference window open beside it.
void ShellTest::closingTheScheduleWindowEnds()
{
    accept();
    Shell& shell = m_program->shell;
    shell.showHelpWindow();
    shell.scheduleWindow().close();
    QVERIFY(shell.hasEnded());
    QVERIFY(m_program->messages.shown().isEmpty());  // nothing entered, nothing asked
}

void ShellTest::closingAWindowBesideItGoesOn()
{
    accept();
    Shell& shell = m_program->shell;
    shell.showHelpWindow();
    QWidget* help = loadedWindow(u"form5"_s);
    // The null test comes first because the help window is looked up by name; without it a failed
    // lookup would crash at the close below instead of failing the test.
    QVERIFY(help && help->isVisible());
    help->close();
    QVERIFY(!shell.hasEnded());
    QVERIFY(shell.scheduleWindow().isVisible());
}

void ShellTest::menuBarInOrder()
{
    accept();
    auto* bar = m_program->shell.scheduleWindow().findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList top;
    // Name and text are joined because the text alone cannot identify an entry: the one named me
    // has an empty text and shows up as a name with nothing after the equals sign.
    for (QAction* action : bar->actions())
        top << action->objectName() + u'=' + action->text();
    // The design files' menu first, then the program's own menus unchanged.
    QCOMPARE(top, (QStringList{u"soubory=Soubor"_s, u"programm=O programu"_s, u"me="_s,
                               u"tabulky=Tabulky z ČSN 06 0320"_s, u"endik=Konec"_s}));
    QCOMPARE(fileEntries(m_program->shell.scheduleWindow()),
             (QStringList{u"novyNavrh=Nový návrh=Ctrl+N"_s, u"otevritNavrh=Otevřít návrh…=Ctrl+O"_s, u"-"_s,
                          u"odebratInterval=Odebrat poslední interval="_s, u"hotovo=Hotovo=Ctrl+Return"_s, u"-"_s,
                          u"zpet=Zpět=Ctrl+Z"_s, u"znovu=Znovu=Ctrl+Y"_s, u"-"_s,
                          u"potrebaOsob=Potřeba vody podle počtu osob…="_s}));
    QStringList program;
    for (QAction* action : menuItem(u"programm"_s)->menu()->actions())
        program << (action->isSeparator() ? u"-"_s : action->text());
    QCOMPARE(program, (QStringList{u"Náplň"_s, u"Kontakt"_s, u"-"_s, u"Nastavení"_s}));
    QStringList tables;
    for (QAction* action : menuItem(u"tabulky"_s)->menu()->actions())
        tables << (action->isSeparator() ? u"-"_s : action->text());
    // Captions are compared to the last character, including the blank at the end of the third
    // entry.
    QCOMPARE(tables, (QStringList{u"Tab.1-Charakteristika výtoků"_s, u"Tab.2-Potřeba TUV o teplotě 55oC"_s,
                                  u"Tab3.-Bilance potřeby TUV "_s, u"Tab4.-Potřeba TUV pro jednu osobu a den v bytě"_s,
                                  u"Tab5-Součinitel současnosti pro bytové objekty"_s, u"-"_s,
                                  u"Průběh potřeby vody pro bytové objekty"_s}));
    for (const QString& name : {u"mez"_s, u"mer"_s})
        QVERIFY(menuItem(name)->isSeparator());
}

void ShellTest::designMenuInEveryWindow()
{
    accept();
    Shell& shell = m_program->shell;
    // The order matters: the preset fills the schedule and leads to the heater window, the
    // calculation gives the result window its design, and only then are the variants shown.
    loadPreset(shell, u"1"_s);
    pressCalculate(shell);
    shell.showVariantsWindow();
    // Where a complete design stands: the files, then the way back to its rows.
    const QStringList complete{u"novyNavrh=Nový návrh=Ctrl+N"_s, u"otevritNavrh=Otevřít návrh…=Ctrl+O"_s,
                               u"ulozitNavrh=Uložit návrh…=Ctrl+S"_s, u"-"_s, u"zpet=Zpět=Ctrl+Z"_s,
                               u"znovu=Znovu=Ctrl+Y"_s, u"-"_s, u"upravitRozpis=Upravit rozpis=Ctrl+E"_s};
    for (QWidget* window : std::initializer_list<QWidget*>{&shell.heaterWindow(), &shell.resultWindow(),
                                                           &shell.variantsWindow()}) {
        QCOMPARE(window->findChild<QMenuBar*>()->actions().constFirst()->objectName(), u"soubory"_s);
        QCOMPARE(fileEntries(*window), complete);
    }
}

void ShellTest::reopenedScheduleKeepsRowsAndParameters()
{
    accept();
    Shell& shell = m_program->shell;
    loadPreset(shell, u"1"_s);
    auto* cold = find<ScrollBar>(&shell.heaterWindow(), u"teplotaVS"_s);
    // Moves the cold water setting off the value it had after loading, so the later comparison
    // would notice if reopening the schedule put the loaded value back.
    clickArrow(cold);
    Design before;
    shell.heaterWindow().readParameters(before);
    const std::string totalBefore = shell.heaterWindow().totalVolumeText();
    const ScheduleLabels rows = shell.scheduleWindow().scheduleLabels();
    pressCalculate(shell);

    shell.resultWindow().findChild<QAction*>(u"upravitRozpis"_s)->trigger();
    ScheduleWindow& schedule = shell.scheduleWindow();
    QVERIFY(schedule.isVisible());
    QVERIFY(!shell.heaterWindow().isVisible());
    // Every row's bars stand at its values; only the last row offers to close.
    for (int k = 1; k <= 4; ++k) {
        // Bar 2k sets the end of row k and bar 2k-1 its start, so k = 4 looks at bar 8, the end of
        // the last row.
        QVERIFY(find<ScrollBar>(&schedule, u"VScroll1(%1)"_s.arg(2 * k))->isVisible());
        QCOMPARE(find<QCheckBox>(&schedule, u"konec(%1)"_s.arg(k))->isVisible(), k == 4);
    }
    // The volume bar counts in tens, so 800 stands for row 3's 8000. The time bar below counts in
    // steps of half an hour, so 34 stands for 17 hours, the end of row 2.
    QCOMPARE(find<ScrollBar>(&schedule, u"VScrollmno(6)"_s)->value(), 800);
    QCOMPARE(find<ScrollBar>(&schedule, u"VScroll1(4)"_s)->value(), 34);

    // Hotovo with nothing changed: the same rows, the heater's texts as they were.
    find<QAction>(&schedule, u"hotovo"_s)->trigger();
    QVERIFY(shell.heaterWindow().isVisible());
    QVERIFY(!schedule.isVisible());
    QCOMPARE(schedule.scheduleLabels(), rows);
    Design after;
    shell.heaterWindow().readParameters(after);
    QCOMPARE(after.cold, before.cold);
    QCOMPARE(shell.heaterWindow().totalVolumeText(), totalBefore);

    // The last row removed: three rows and the interval up to the period end.
    shell.heaterWindow().findChild<QAction*>(u"upravitRozpis"_s)->trigger();
    find<QAction>(&schedule, u"odebratInterval"_s)->trigger();
    QVERIFY(!find<ScrollBar>(&schedule, u"VScroll1(8)"_s)->isVisible());
    QVERIFY(find<QCheckBox>(&schedule, u"konec(3)"_s)->isVisible());
    find<QAction>(&schedule, u"hotovo"_s)->trigger();
    const auto closed = readSchedule(schedule.scheduleLabels());
    QVERIFY(closed);
    // Three rows remain and closing adds a fourth. Removing the last row frees the time from 20 to
    // the period end, which comes back as an interval with volume 0, and the total falls to 1000 +
    // 8000 = 9000.
    QCOMPARE(closed->intervals.size(), std::size_t{4});
    QCOMPARE(closed->intervals.back().start, std::string("20"));
    QCOMPARE(closed->intervals.back().volume, std::string("0"));
    QCOMPARE(shell.heaterWindow().totalVolumeText(), std::string("9000"));
}

void ShellTest::reopenedRowWithAPauseMovesTheRowsBelow()
{
    accept();
    Shell& shell = m_program->shell;
    loadPreset(shell, u"1"_s);
    shell.heaterWindow().findChild<QAction*>(u"upravitRozpis"_s)->trigger();
    ScheduleWindow& schedule = shell.scheduleWindow();
    // Row 3 starts half an hour after row 2 ends; its volume then moves.
    clickArrow(find<ScrollBar>(&schedule, u"VScroll1(5)"_s));
    // Drops whatever the start time's move may have reported, so the count below belongs to the
    // volume click alone.
    m_program->messages.clear();
    clickArrow(find<ScrollBar>(&schedule, u"VScrollmno(6)"_s));
    QCOMPARE(m_program->messages.shown().size(), 1);
    QCOMPARE(m_program->messages.shown()[0].text, u"Je zde časová prodleva a nebude požadavek na vodu?"_s);
    find<QAction>(&schedule, u"hotovo"_s)->trigger();
    QVERIFY(shell.heaterWindow().isVisible());
    const auto closed = readSchedule(schedule.scheduleLabels());
    QVERIFY(closed);
    // The pause stands as a row of its own; the changed row and row 4 follow it.
    QStringList rows;
    for (const ScheduleInterval& interval : closed->intervals)
        rows << QString::fromStdString(interval.start + ';' + interval.end + ';' + interval.volume);
    // Rows that were not touched keep the short form, such as 5;17, while the pause and the
    // changed row are written with two decimals. Row 3 began at 17 and now begins at 17,50, its
    // volume one step up from 8000 to 8010.
    QCOMPARE(rows, (QStringList{u"0;5;0"_s, u"5;17;1000"_s, u"17,00;17,50;0"_s, u"17,50;20,00;8010"_s, u"20;24;500"_s}));
    // The pause adds nothing: 0 + 1000 + 0 + 8010 + 500 = 9510.
    QCOMPARE(shell.heaterWindow().totalVolumeText(), std::string("9510"));
}

void ShellTest::emptyMenuEntryDoesNothing()
{
    accept();
    menuItem(u"me"_s)->trigger();
    QVERIFY(!m_program->shell.hasEnded());
    QVERIFY(m_program->shell.scheduleWindow().isVisible());
    QVERIFY(m_program->messages.shown().isEmpty());
}

void ShellTest::acceptingAgainKeepsTheSchedule()
{
    accept();
    ScheduleWindow& schedule = m_program->shell.scheduleWindow();
    QTest::mouseClick(find<QPushButton>(&schedule, u"Oki"_s), Qt::LeftButton);
    // Position 10 at the starting step of half an hour gives 5 hours, the 05,00 read back below.
    // The step is changed only after this, so the label still shows the time entered under the old
    // one.
    dragTo(find<ScrollBar>(&schedule, u"VScroll1(2)"_s), 10);
    m_program->shell.navrh().krok = Fixed4::fromRaw(2500);  // as the settings window would leave it

    menuItem(u"kontakt"_s)->trigger();
    QVERIFY(m_program->shell.noticeWindow().isVisible());
    accept();
    QCOMPARE(find<Label>(&schedule, u"cas(2)"_s)->text(), u"05,00"_s);
    // Loading the schedule window sets the step to raw 5000, as the first acceptance shows, so a
    // surviving 2500 proves that the second one only showed the window again.
    QCOMPARE(m_program->shell.navrh().krok, Fixed4::fromRaw(2500));  // no second load
    QVERIFY(!m_program->shell.noticeWindow().isVisible());
}

void ShellTest::acceptingBringsAHiddenScheduleBack()
{
    accept();
    menuItem(u"kontakt"_s)->trigger();
    m_program->shell.scheduleWindow().hide();  // as the heater window hides it
    accept();
    QVERIFY(m_program->shell.scheduleWindow().isVisible());
}

void ShellTest::everyCaptionOfEveryWindowFits()
{
    accept();
    Shell& shell = m_program->shell;
    shell.showStepSettingsWindow();
    shell.showHelpWindow();
    shell.showProfileWindow();
    for (int number = 1; number <= 5; ++number)
        shell.showTableWindow(number);
    shell.showNoticeWindow();
    showDemandWindow(shell, &shell.scheduleWindow());
    shell.openHeaterWindow(100);
    QStringList clipped;
    // The list of top-level widgets includes hidden ones, so a window is measured even if opening
    // another has hidden it. The cast leaves out menus and other top-level widgets that are not a
    // Form.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(window))
            clipped << clippedCaptions(*window);
    // The demand window's other way shows the activities of the table of doses.
    auto* demand = shell.scheduleWindow().findChild<Form*>(u"DemandWindow"_s);
    QVERIFY(demand && demand->isVisible());
    // Switching the choice changes what the window shows, so it is measured a second time; the
    // pass above saw only the state it opened in.
    find<QRadioButton>(demand, u"podleDavek"_s)->click();
    clipped << clippedCaptions(*demand);
    QCOMPARE(clipped, QStringList());
}

}  // namespace termiva::ui::testing

// Supplies main() with an application object and runs the private slots in the order they are
// declared. The moc file has to be included here because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(termiva::ui::testing::ShellTest)
#include "shell_test.moc"
