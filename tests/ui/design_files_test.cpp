// Design files through the windows, as a user works: "Otevřít návrh…" and
// "Uložit návrh…" with the keyboard, the file dialog answered by typing, and
// a saved design opened in a fresh program showing the same result.

#ifndef Q_MOC_RUN
#include "core/demand.h"
#include "core/design_file.h"
#include "core/design_state.h"
#include "core/schedule.h"
#include "design_files.h"
#endif
#include "heater_window.h"
#include "pipeline_driver.h"
#include "result_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "step_settings_window.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace termiva::ui::testing {
namespace {

// Rows with a pause, a late first draw and the appended interval, in an
// 8-hour shift; heating cut on both sides; losses the bar cannot show.
const QByteArray shiftDesign = "termiva-navrh 1\n"
                               "konec periody: 08,0\n"
                               "krok: 0,117\n"
                               "studená voda: 12\n"
                               "výstupní voda: 60\n"
                               "ztráty: 55\n"
                               "začátek ohřevu: 01,5\n"
                               "konec ohřevu: 07,0\n"
                               "rozpis:\n"
                               "00,00;01,00;0\n"
                               "01,00;02,00;150\n"
                               "02,00;04,50;0\n"
                               "04,50;06,25;300\n"
                               "06,25;08,0;0;doplněno\n";

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class DesignFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openedDesignGoesOnToTheHeaterWindow();
    void savedDesignOpensWithTheSameResult();
    void invalidFileChangesNothing_data();
    void invalidFileChangesNothing();
    void failedSaveKeepsTheDesign();
    void saveProposesANameAndKeepsTheFolderThatWorked();
    void saveOnAFullDiskKeepsTheOldFile();
    void designNamedAtStartOpensAfterTheNotice();
    void cancelledDialogsKeepNoMemory();
    void openedDesignIsTheReportSourceUntilChanged();
    void unsavedWorkIsAskedAboutBeforeTheEnd();
    void undoAndRedo_data();
    void undoAndRedo();
    void openingStartsANewHistoryAndSavedStaysSaved();
    void captionAndPersonsStayWithTheDesign();

private:
    // Answers the next file dialog by typing into its name box: `prepare`
    // runs first, while the dialog stands. The dialog's folder is kept.
    void answerFileDialog(const QString& typed, std::function<void(QFileDialog&)> prepare = {});
    // Answers the file dialog's question whether to replace the file: yes.
    void confirmReplace();
    // The key press of a menu entry's shortcut, on the window that has it,
    // and then the file dialog answered.
    void press(QWidget* window, const QKeySequence& keys, const QString& typed,
               std::function<void(QFileDialog&)> prepare = {});
    void openDesign(const QString& fileName);
    QString resultTexts() const;
    // A shortcut pressed in the active window, as a user presses it.

    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RunningProgram> m_program;
    QString m_dialogFolder;
    QString m_proposedName;  // what the dialog's name box held when it opened
    bool m_waitingForDialog = false;
};

void DesignFilesTest::initTestCase()
{
    prepareApplication();
    // The Qt dialog, which a test can type into, and settings of the test's own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void DesignFilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings().setValue(u"navrhy/posledniSlozka"_s, m_dir->path());
    m_program = std::make_unique<RunningProgram>();
}

void DesignFilesTest::cleanup()
{
    m_program.reset();
    m_dir.reset();
}

void DesignFilesTest::answerFileDialog(const QString& typed, std::function<void(QFileDialog&)> prepare)
{
    QTimer::singleShot(0, this, [this, typed, prepare] {
        if (!m_waitingForDialog)
            return;
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {  // not open yet: look again on the next turn
            answerFileDialog(typed, prepare);
            return;
        }
        m_waitingForDialog = false;
        m_dialogFolder = dialog->directory().absolutePath();
        if (prepare)
            prepare(*dialog);
        if (!dialog->isVisible())  // answered by prepare: a Return now would accept the proposed name
            return;
        auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        QVERIFY(name);
        m_proposedName = name->text();
        name->selectAll();  // typed over the proposal, as a user types
        QTest::keyClicks(name, typed);
        // Replacing a file is confirmed, as the user would.
        if (QFile::exists(dialog->directory().filePath(typed)))
            confirmReplace();
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible())  // the dialog refused: do not hang the test
            dialog->reject();
    });
}

void DesignFilesTest::confirmReplace()
{
    QTimer::singleShot(10, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            confirmReplace();
            return;
        }
        box->button(QMessageBox::Yes)->click();
    });
}

void DesignFilesTest::press(QWidget* window, const QKeySequence& keys, const QString& typed,
                            std::function<void(QFileDialog&)> prepare)
{
    // The offscreen platform activates no window by itself; a shortcut
    // works only in the active one.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    m_waitingForDialog = true;
    answerFileDialog(typed, std::move(prepare));
    QTest::keySequence(window, keys);
    const bool answered = !m_waitingForDialog;
    m_waitingForDialog = false;
    QVERIFY2(answered, "no file dialog opened");
}

void DesignFilesTest::openDesign(const QString& fileName)
{
    press(&m_program->shell.scheduleWindow(), QKeySequence::Open, fileName);
}

// What the result window shows: the three results and every table row.
QString DesignFilesTest::resultTexts() const
{
    ResultWindow& result = m_program->shell.resultWindow();
    QStringList texts;
    for (const QString& name : {u"Label20"_s, u"Label16"_s, u"Label17"_s})
        texts << find<Label>(&result, name)->text();
    for (int i = 1; i <= 30; ++i)
        if (auto* label = result.findChild<Label*>(u"cas(%1)"_s.arg(i)))
            texts << label->text();
    for (int r = 1; r <= 15; ++r)
        if (auto* label = result.findChild<Label*>(u"objem(%1)"_s.arg(r)))
            texts << label->text();
    return texts.join(u'|');
}

void DesignFilesTest::openedDesignGoesOnToTheHeaterWindow()
{
    writeFile(m_dir->filePath(u"smena.tuv"_s), shiftDesign);
    openDesign(u"smena.tuv"_s);
    QCOMPARE(m_dialogFolder, QDir(m_dir->path()).absolutePath());

    Shell& shell = m_program->shell;
    QVERIFY(!shell.scheduleWindow().isVisible());
    HeaterWindow& heater = shell.heaterWindow();
    QVERIFY(heater.isVisible());
    auto text = [&](const QString& name) { return find<Label>(&heater, name)->text(); };
    QCOMPARE(text(u"Label2"_s), u"450"_s);
    QCOMPARE(text(u"Label4"_s), u"55"_s);
    QCOMPARE(text(u"Label5"_s), u"12"_s);
    QCOMPARE(text(u"Label6"_s), u"60"_s);
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"zac"_s)->text(), u"01,5"_s);
    QCOMPARE(text(u"kon"_s), u"07,0"_s);
    auto bar = [&](const QString& name) { return find<ScrollBar>(&heater, name)->value(); };
    QCOMPARE(bar(u"ztrátyVS"_s), 6);  // 55 % between the bar's steps of ten
    QCOMPARE(bar(u"teplotaVS"_s), 12);
    QCOMPARE(bar(u"teplotavýstVS"_s), 60);
    QCOMPARE(bar(u"VSzac"_s), 3);
    QCOMPARE(bar(u"VSkon"_s), 14);
    QCOMPARE(shell.navrh().krok, Fixed4::fromRaw(1170));
    QVERIFY(shell.navrh().pridanKonec);
    // Nastavení shows the design's step, not the 30 minutes it starts with.
    shell.scheduleWindow().findChild<QAction*>(u"nastaveni"_s)->trigger();
    QCOMPARE(find<Label>(&shell.stepSettingsWindow(), u"Label2"_s)->text(), u"7"_s);
    QCOMPARE(find<Label>(&shell.stepSettingsWindow(), u"Label3"_s)->text(), u"0,117"_s);
    QCOMPARE(find<ScrollBar>(&shell.stepSettingsWindow(), u"VScroll1"_s)->value(), 7);
    shell.stepSettingsWindow().hide();

    // The schedule stands in form1's labels as a preset's does.
    const ScheduleLabels labels = shell.scheduleWindow().scheduleLabels();
    QCOMPARE(labels.rows, 4);
    QCOMPARE(labels.periodEnd, std::string("08,0"));
    QCOMPARE(labels.cas[9], std::string("06,25"));
    QCOMPARE(labels.cas[10], std::string("08,0"));
    QCOMPARE(labels.spotreba[8], std::string("300"));

    // The user may still change a parameter before "Výpočet".
    clickArrow(find<ScrollBar>(&heater, u"teplotaVS"_s));
    QCOMPARE(text(u"Label5"_s), u"13"_s);
    pressCalculate(shell);
    QVERIFY(shell.resultWindow().isVisible());
}

void DesignFilesTest::savedDesignOpensWithTheSameResult()
{
    Shell& shell = m_program->shell;
    loadPreset(shell, u"1"_s);
    HeaterWindow& heater = shell.heaterWindow();
    dragTo(find<ScrollBar>(&heater, u"VSzac"_s), 12);  // heating from 6 h
    dragTo(find<ScrollBar>(&heater, u"VSkon"_s), 44);  // to 22 h
    clickArrow(find<ScrollBar>(&heater, u"ztrátyVS"_s));

    press(&heater, QKeySequence::Save, u"z-ohrivace"_s);  // the extension comes by itself
    const QString fromHeater = m_dir->filePath(u"z-ohrivace.tuv"_s);
    QVERIFY2(QFile::exists(fromHeater), qPrintable(m_dir->path()));
    QVERIFY(heater.isVisible());

    pressCalculate(shell);
    const QString shown = resultTexts();
    press(&shell.resultWindow(), QKeySequence::Save, u"z-vysledku.tuv"_s);
    const QByteArray saved = readFile(m_dir->filePath(u"z-vysledku.tuv"_s));
    QCOMPARE(saved, readFile(fromHeater));
    QVERIFY(saved.contains("začátek ohřevu: 06,0\nkonec ohřevu: 22,0\n"));
    QVERIFY(saved.contains("ztráty: 60\n"));

    // A fresh program, which starts in the folder used last.
    m_program = std::make_unique<RunningProgram>();
    QSettings().remove(u"navrhy/posledniSlozka"_s);
    QSettings().setValue(u"navrhy/posledniSlozka"_s, m_dir->path());
    openDesign(u"z-vysledku.tuv"_s);
    pressCalculate(m_program->shell);
    QCOMPARE(resultTexts(), shown);
}

void DesignFilesTest::invalidFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("time backwards") << QByteArray(shiftDesign).replace("04,50;06,25", "04,50;03,00")
                                    << u"řádek 13: konec 03,00 je dřív než začátek 04,50"_s;
    QTest::newRow("wrong version") << QByteArray("termiva-navrh 7\n") << u"řádek 1: verzi „7“"_s;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0", 9) << u"řádek 1: není text v UTF-8"_s;
    QTest::newRow("empty") << QByteArray() << u"soubor je prázdný"_s;
}

void DesignFilesTest::invalidFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    writeFile(m_dir->filePath(u"spatny.tuv"_s), content);
    Shell& shell = m_program->shell;
    const ScheduleLabels before = shell.scheduleWindow().scheduleLabels();
    openDesign(u"spatny.tuv"_s);

    const auto& shown = m_program->messages.shown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.startsWith(u"Návrh nelze otevřít.\n"_s), qPrintable(shown.first().text));
    QVERIFY2(shown.first().text.contains(message), qPrintable(shown.first().text));
    QVERIFY(shell.scheduleWindow().isVisible());
    QVERIFY(!loadedWindow(u"Form2"_s));
    QCOMPARE(shell.scheduleWindow().scheduleLabels().cas, before.cas);
    QCOMPARE(shell.navrh().krok, Fixed4::fromRaw(5000));
}

void DesignFilesTest::failedSaveKeepsTheDesign()
{
    Shell& shell = m_program->shell;
    loadPreset(shell, u"2"_s);
    const QString folder = m_dir->filePath(u"zmizi"_s);
    QVERIFY(QDir().mkdir(folder));
    QSettings().setValue(u"navrhy/posledniSlozka"_s, folder);
    // The folder goes away while the dialog stands open.
    press(&shell.heaterWindow(), QKeySequence::Save, u"navrh.tuv"_s,
          [&](QFileDialog&) { QVERIFY(QDir(folder).removeRecursively()); });

    const auto& shown = m_program->messages.shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, u"Návrh se nepodařilo uložit: soubor „%1“ nelze vytvořit: složka neexistuje. Návrh "
                                  "zůstává v oknech, zkuste jiné místo."_s
                                     .arg(folder + u"/navrh.tuv"_s));
    QVERIFY(shell.heaterWindow().isVisible());
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"Label2"_s)->text(), u"5750"_s);
}

void DesignFilesTest::saveProposesANameAndKeepsTheFolderThatWorked()
{
    Shell& shell = m_program->shell;
    loadPreset(shell, u"2"_s);
    press(&shell.heaterWindow(), QKeySequence::Save, u"prvni.tuv"_s);
    QCOMPARE(m_proposedName, u"navrh.tuv"_s);
    QVERIFY(QFile::exists(m_dir->filePath(u"prvni.tuv"_s)));

    // A folder that refuses the file (it goes away while the dialog stands)
    // is not where the next dialog starts.
    const QString gone = m_dir->filePath(u"zmizi"_s);
    QVERIFY(QDir().mkdir(gone));
    press(&shell.heaterWindow(), QKeySequence::Save, u"navrh.tuv"_s, [&](QFileDialog& dialog) {
        dialog.setDirectory(gone);
        QVERIFY(QDir(gone).removeRecursively());
    });
    QCOMPARE(m_program->messages.shown().size(), 1);
    press(&shell.heaterWindow(), QKeySequence::Save, u"druhy.tuv"_s);
    QCOMPARE(m_dialogFolder, QDir(m_dir->path()).absolutePath());

    // In the result window the printout's caption, once taken, names the file.
    pressCalculate(shell);
    ResultWindow& result = shell.resultWindow();
    press(&result, QKeySequence::Save, u"treti.tuv"_s);
    QCOMPARE(m_proposedName, u"navrh.tuv"_s);
    m_program->messages.answerNext(MessageResult::Yes);
    result.findChild<QAction*>(u"kone"_s)->trigger();  // " Tisk" offers the caption first
    auto* caption = find<QLineEdit>(&result, u"Textpopis"_s);
    QVERIFY(caption->isVisible());
    caption->setText(u"Kotelna 12/B"_s);
    press(&result, QKeySequence::Save, u"ctvrty.tuv"_s);
    QCOMPARE(m_proposedName, u"Kotelna 12_B.tuv"_s);
}

// Run by tests/ui/full_disk.sh on a full tmpfs of its own, which holds an
// earlier design "navrh.tuv"; skipped elsewhere.
void DesignFilesTest::saveOnAFullDiskKeepsTheOldFile()
{
    const QString disk = qEnvironmentVariable("TERMIVA_FULL_DISK");
    if (disk.isEmpty())
        QSKIP("needs a full disk: tests/ui/full_disk.sh");
    const QString path = disk + u"/navrh.tuv"_s;
    const QByteArray before = readFile(path);
    QVERIFY(!before.isEmpty());
    Shell& shell = m_program->shell;
    loadPreset(shell, u"3"_s);
    QSettings().setValue(u"navrhy/posledniSlozka"_s, disk);
    press(&shell.heaterWindow(), QKeySequence::Save, u"navrh.tuv"_s);

    const auto& shown = m_program->messages.shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, u"Návrh se nepodařilo uložit: soubor „%1“ nelze zapsat: na disku není místo. Návrh "
                                  "zůstává v oknech, zkuste jiné místo."_s
                                     .arg(path));
    QCOMPARE(readFile(path), before);
    QCOMPARE(QDir(disk).entryList(QDir::Files).size(), 2);  // the design and the filler, nothing half-written
    QVERIFY(shell.heaterWindow().isVisible());
}

void DesignFilesTest::designNamedAtStartOpensAfterTheNotice()
{
    writeFile(m_dir->filePath(u"smena.tuv"_s), shiftDesign);
    m_program = std::make_unique<RunningProgram>(false);
    m_program->shell.openDesignAfterNotice(m_dir->filePath(u"smena.tuv"_s));
    QVERIFY(!loadedWindow(u"Form2"_s));
    m_program->acceptNotice();
    QVERIFY(m_program->shell.heaterWindow().isVisible());
    QCOMPARE(find<Label>(&m_program->shell.heaterWindow(), u"Label4"_s)->text(), u"55"_s);
}

// Opening and cancelling the file dialog keeps next to nothing: a new Qt
// dialog each time drew its pictures afresh into Qt's pixmap cache, some
// 19 KB a time up to the cache's 10 MiB; the one kept dialog keeps about
// 3 KB inside Qt, half of it in that bounded cache.
void DesignFilesTest::cancelledDialogsKeepNoMemory()
{
    // A folder as a designer has it: designs, reports, pictures, notes.
    for (int i = 0; i < 10; ++i)
        for (const QString& suffix : {u"tuv"_s, u"pdf"_s, u"png"_s, u"txt"_s})
            writeFile(m_dir->filePath(u"zakazka %1.%2"_s.arg(i).arg(suffix)), shiftDesign);
    QWidget* window = &m_program->shell.scheduleWindow();
    int cancelled = 0;
    const auto openAndCancel = [&] {
        // A shortcut works in the active window only.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        std::function<void()> cancel = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(1, this, cancel);
                return;
            }
            // Shown and drawn with its files listed, as a person sees it.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTest::qWait(20);
            QTest::keyClick(dialog, Qt::Key_Escape);
            ++cancelled;
        };
        QTimer::singleShot(0, this, cancel);
        QTest::keySequence(window, QKeySequence::Open);
    };
    // The first dialogs load what every later one shares.
    for (int i = 0; i < 5; ++i)
        openAndCancel();
    const std::size_t before = heapBytesInUse();
    for (int i = 0; i < 100; ++i)
        openAndCancel();
    const std::size_t after = heapBytesInUse();
    QCOMPARE(cancelled, 105);
    const double perDialog = (static_cast<double>(after) - static_cast<double>(before)) / 100;
    qInfo("%.0f bytes kept per dialog", perDialog);
    QVERIFY2(perDialog < 8192, qPrintable(u"%1 bytes kept per dialog"_s.arg(perDialog)));
}

void DesignFilesTest::openedDesignIsTheReportSourceUntilChanged()
{
    writeFile(m_dir->filePath(u"smena.tuv"_s), shiftDesign);
    openDesign(u"smena.tuv"_s);
    Shell& shell = m_program->shell;
    QVERIFY(!shell.hasUnsavedWork());
    QCOMPARE(shell.designFileSource(designShown(shell)), u"návrh smena.tuv"_s);

    // The heating window is part of the design: moved, it is the file's no longer.
    auto* heatStart = find<ScrollBar>(&shell.heaterWindow(), u"VSzac"_s);
    clickArrow(heatStart);
    QVERIFY(shell.hasUnsavedWork());
    QCOMPARE(shell.designFileSource(designShown(shell)), QString());
    // Moved back to the file's 01,5, it is again.
    clickArrow(heatStart, false);
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"zac"_s)->text(), u"01,5"_s);
    QVERIFY(!shell.hasUnsavedWork());
    QCOMPARE(shell.designFileSource(designShown(shell)), u"návrh smena.tuv"_s);
}

void DesignFilesTest::unsavedWorkIsAskedAboutBeforeTheEnd()
{
    Shell& shell = m_program->shell;
    MessageRecorder& messages = m_program->messages;
    loadPreset(shell, u"1"_s);
    QVERIFY(!shell.hasUnsavedWork());  // a preset loaded unchanged
    clickArrow(find<ScrollBar>(&shell.heaterWindow(), u"ztrátyVS"_s));
    QVERIFY(shell.hasUnsavedWork());
    pressCalculate(shell);
    ResultWindow& result = shell.resultWindow();
    messages.clear();

    // Zrušit: nothing ends.
    messages.answerNext(MessageResult::Cancel);
    clickAt(result, QPoint(600, 500), Qt::RightButton);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown()[0].text, u"Uložit změny v návrhu?"_s);
    QCOMPARE(messages.shown()[0].buttons, MessageButtons::SaveDiscardCancel);
    QVERIFY(!shell.hasEnded());

    // Uložit with the dialog cancelled: nothing saved, nothing ends.
    messages.answerNext(MessageResult::Yes);
    m_waitingForDialog = true;
    answerFileDialog(QString(), [](QFileDialog& dialog) { dialog.reject(); });
    result.close();
    QVERIFY(!m_waitingForDialog);
    QVERIFY(!shell.hasEnded());
    QVERIFY(result.isVisible());

    // Uložit with a name: saved, then ended; the file is the report's source.
    messages.answerNext(MessageResult::Yes);
    m_waitingForDialog = true;
    answerFileDialog(u"konec.tuv"_s);
    find<QAction>(&result, u"soubor"_s)->trigger();
    QVERIFY(QFile::exists(m_dir->filePath(u"konec.tuv"_s)));
    QVERIFY(shell.hasEnded());
    QCOMPARE(shell.designFileSource(designShown(shell)), u"návrh konec.tuv"_s);
}

// Over preset 1, one letter a step: '+' the losses one step up, 'c' one step
// of the cold water, 'v' Výpočet, 'u' Ctrl+Z, 'y' Ctrl+Y, 'Y' Ctrl+Shift+Z,
// '8' "80" typed over the losses and left in its edit. Each key goes to the
// window on view.
void DesignFilesTest::undoAndRedo_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("losses");
    QTest::addColumn<QString>("cold");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("preset loaded") << u""_s << u"50"_s << u"10"_s << false << false << false;
    QTest::newRow("nothing to undo") << u"uy"_s << u"50"_s << u"10"_s << false << false << false;
    QTest::newRow("one edit") << u"+"_s << u"60"_s << u"10"_s << true << false << true;
    QTest::newRow("undone to the preset") << u"+u"_s << u"50"_s << u"10"_s << false << true << false;
    QTest::newRow("redone by Ctrl+Y") << u"+uy"_s << u"60"_s << u"10"_s << true << false << true;
    QTest::newRow("redone by Ctrl+Shift+Z") << u"+cuuYY"_s << u"60"_s << u"11"_s << true << false << true;
    QTest::newRow("half undone is still unsaved") << u"+cu"_s << u"60"_s << u"10"_s << true << true << true;
    QTest::newRow("a new edit drops the redo") << u"++uuc"_s << u"50"_s << u"11"_s << true << false << true;
    QTest::newRow("from the result window") << u"+cvu"_s << u"60"_s << u"10"_s << true << true << true;
    QTest::newRow("a typed value is a step of its own") << u"+8u"_s << u"60"_s << u"10"_s << true << true << true;
    QTest::newRow("the typed value redone") << u"+8uy"_s << u"80"_s << u"10"_s << true << false << true;
}

void DesignFilesTest::undoAndRedo()
{
    QFETCH(QString, steps);
    Shell& shell = m_program->shell;
    loadPreset(shell, u"1"_s);
    const auto onView = [&shell]() -> QWidget* {
        if (shell.heaterWindow().isVisible())
            return &shell.heaterWindow();
        return &shell.resultWindow();
    };
    for (const QChar step : steps) {
        HeaterWindow& heater = shell.heaterWindow();
        switch (step.unicode()) {
        case '+': clickArrow(find<ScrollBar>(&heater, u"ztrátyVS"_s)); break;
        case 'c': clickArrow(find<ScrollBar>(&heater, u"teplotaVS"_s)); break;
        case 'v': pressCalculate(shell); QVERIFY(shell.resultWindow().isVisible()); break;
        case 'u': shortcut(onView(), QKeySequence(Qt::CTRL | Qt::Key_Z)); break;
        case 'y': shortcut(onView(), QKeySequence(Qt::CTRL | Qt::Key_Y)); break;
        case 'Y': shortcut(onView(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)); break;
        case '8': {
            auto* bar = find<ScrollBar>(&heater, u"ztrátyVS"_s);
            bar->setFocus();
            QTest::keyClick(bar, Qt::Key_8);
            QVERIFY(QApplication::focusWidget() != bar);  // the edit over the label holds it
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
            break;
        }
        }
        QCoreApplication::processEvents();
    }
    HeaterWindow& heater = shell.heaterWindow();
    QVERIFY(heater.isVisible());
    QTEST(find<Label>(&heater, u"Label4"_s)->text(), "losses");
    QTEST(find<Label>(&heater, u"Label5"_s)->text(), "cold");
    // The bars follow the labels, so that a click moves one step from them.
    QCOMPARE(find<ScrollBar>(&heater, u"ztrátyVS"_s)->value(), find<Label>(&heater, u"Label4"_s)->text().toInt() / 10);
    QCOMPARE(find<ScrollBar>(&heater, u"teplotaVS"_s)->value(), find<Label>(&heater, u"Label5"_s)->text().toInt());
    QCOMPARE(find<Label>(&heater, u"Label2"_s)->text(), u"9500"_s);
    QTEST(find<QAction>(&heater, u"zpet"_s)->isEnabled(), "canUndo");
    QTEST(find<QAction>(&heater, u"znovu"_s)->isEnabled(), "canRedo");
    QTEST(shell.hasUnsavedWork(), "unsaved");
}

void DesignFilesTest::openingStartsANewHistoryAndSavedStaysSaved()
{
    Shell& shell = m_program->shell;
    loadPreset(shell, u"1"_s);
    clickArrow(find<ScrollBar>(&shell.heaterWindow(), u"ztrátyVS"_s));
    clickArrow(find<ScrollBar>(&shell.heaterWindow(), u"ztrátyVS"_s));
    shell.undo();
    QVERIFY(shell.canUndo() && shell.canRedo());
    writeFile(m_dir->filePath(u"smena.tuv"_s), shiftDesign);
    QVERIFY(termiva::ui::openDesign(shell, m_dir->filePath(u"smena.tuv"_s), &shell.heaterWindow()));
    HeaterWindow* heater = &shell.heaterWindow();
    QCOMPARE(find<Label>(heater, u"Label4"_s)->text(), u"55"_s);
    QVERIFY(!shell.canUndo());
    QVERIFY(!shell.canRedo());

    // The schedule closed again after Upravit rozpis is a step, and the row
    // removed before it another: undone, the rows and the total are the
    // file's again, and nothing is unsaved.
    find<QAction>(heater, u"upravitRozpis"_s)->trigger();
    find<QAction>(&shell.scheduleWindow(), u"odebratInterval"_s)->trigger();
    find<QAction>(&shell.scheduleWindow(), u"hotovo"_s)->trigger();
    QCOMPARE(find<Label>(heater, u"Label2"_s)->text(), u"150"_s);
    QVERIFY(shell.hasUnsavedWork());
    shortcut(heater, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(shell.scheduleWindow().isVisible() && shell.scheduleWindow().isReopened());
    QVERIFY(shell.hasUnsavedWork());
    shortcut(&shell.scheduleWindow(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    heater = &shell.heaterWindow();
    QCOMPARE(find<Label>(heater, u"Label2"_s)->text(), u"450"_s);
    QCOMPARE(shell.scheduleWindow().scheduleLabels().rows, 4);
    QVERIFY(!shell.hasUnsavedWork());
    QCOMPARE(shell.designFileSource(designShown(shell)), u"návrh smena.tuv"_s);

    // Saved after an edit, the saved design is what counts: undoing the
    // edit is work not saved, redoing it is the saved design again.
    clickArrow(find<ScrollBar>(heater, u"teplotaVS"_s));
    const QString saved = m_dir->filePath(u"druha.tuv"_s);
    QVERIFY(!saveDesign(saved, *designInWindows(shell)));
    shell.keepDesign(saved);  // as the save dialog's save does
    QVERIFY(!shell.hasUnsavedWork());
    QVERIFY(shell.canUndo());  // saving starts no new history
    shortcut(heater, QKeySequence(Qt::CTRL | Qt::Key_Z));
    heater = &shell.heaterWindow();
    QCOMPARE(find<Label>(heater, u"Label5"_s)->text(), u"12"_s);
    QVERIFY(shell.hasUnsavedWork());
    QCOMPARE(shell.designFileSource(designShown(shell)), QString());
    shortcut(heater, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(find<Label>(&shell.heaterWindow(), u"Label5"_s)->text(), u"13"_s);
    QVERIFY(!shell.hasUnsavedWork());
    QCOMPARE(shell.designFileSource(designShown(shell)), u"návrh druha.tuv"_s);
}

// The windows show neither a design's caption nor the persons its rows came
// from; saved again, the design keeps both, and a preset loaded over it
// starts a design without them.
void DesignFilesTest::captionAndPersonsStayWithTheDesign()
{
    auto design = readDesignText(shiftDesign.toStdString()).value();
    design.caption = "Bytový dům Brno, 12 bytů";
    design.persons = termiva::demand::Persons{30, 82, 12};
    const auto text = writeDesignText(design);
    QVERIFY(text);
    writeFile(m_dir->filePath(u"popisek.tuv"_s), QByteArray::fromStdString(*text));
    Shell& shell = m_program->shell;
    QVERIFY(termiva::ui::openDesign(shell, m_dir->filePath(u"popisek.tuv"_s), &shell.scheduleWindow()));
    const auto reopened = designInWindows(shell);
    QVERIFY(reopened);
    QVERIFY(!saveDesign(m_dir->filePath(u"znovu.tuv"_s), *reopened));
    QCOMPARE(readFile(m_dir->filePath(u"znovu.tuv"_s)), QByteArray::fromStdString(*text));
    // The printout and the report offer the design's caption.
    pressCalculate(shell);
    QCOMPARE(find<QLineEdit>(&shell.resultWindow(), u"Textpopis"_s)->text(), u"Bytový dům Brno, 12 bytů"_s);
    shell.newDesign(&shell.heaterWindow());
    loadPreset(shell, u"1"_s);
    const auto afterPreset = designInWindows(shell);
    QVERIFY(afterPreset);
    QVERIFY(afterPreset->caption.empty());
    QVERIFY(!afterPreset->persons);
}

}  // namespace termiva::ui::testing

QTEST_MAIN(termiva::ui::testing::DesignFilesTest)
#include "design_files_test.moc"
