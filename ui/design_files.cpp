/*
 * Moves designs between the windows, their text form and files on disk, and builds the menu that
 * starts these actions. Saving takes typed values first, gathers a Design from the windows, checks
 * that it can be written as text, asks for a place and only then writes. Opening asks about
 * unsaved work, reads the file and hands the design to the Shell, through which the functions here
 * reach the windows, the entry step and the undo history. The folder setting is shared by the open
 * and save dialogs and changes only after a file was opened or saved.
 */
#include "design_files.h"

#include "core/design_state.h"
#include "core/schedule.h"
#include "heater_window.h"
#include "output/file_save.h"
#include "result_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/core_text.h"
#include "toolkit/message_box.h"
#include "toolkit/typed_entry.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

const QString folderKey = u"navrhy/posledniSlozka"_s;
// Two filters joined by ";;" as Qt expects; keptFileDialog selects the one before the first ";;",
// so the .tuv filter has to stay first.
const QString fileFilter = u"Návrhy zásobníku (*.tuv);;Všechny soubory (*)"_s;
const QString openTitle = u"Otevřít návrh"_s;
const QString saveTitle = u"Uložit návrh"_s;

void rememberFolder(const QString& file)
{
    QSettings().setValue(folderKey, QFileInfo(file).absolutePath());
}

}  // namespace

QString fileNameFromCaption(const QString& caption)
{
    // Works in place on the trimmed copy, one character for one: " Dům 3/4: léto " becomes "Dům
    // 3_4_ léto". A blank caption gives an empty name, which the caller has to test for.
    QString name = caption.trimmed();
    static const QString unsafe = u"/\\:*?\"<>|"_s;
    for (QChar& c : name)
        if (unsafe.contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    return name;
}

QString lastDesignFolder()
{
    const QString folder = QSettings().value(folderKey).toString();
    // The empty test is needed on a first run: QDir of an empty path means the working directory,
    // which exists, so an empty folder would be returned.
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    // A folder that does not exist would stand in the dialog as a file name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QFileDialog& keptFileDialog(QWidget* parent, const QString& name, const QString& title, const QString& folder,
                            const QString& filter)
{
    // Looks among the direct children only, so a dialog of the same name kept by a child window is
    // not taken for this one. The parent must not be null.
    auto* dialog = parent->findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly);
    if (!dialog) {
        // The parent owns the dialog, so the returned reference holds only while that window
        // lives.
        dialog = new QFileDialog(parent, title, folder, filter);
        dialog->setObjectName(name);
    }
    // A kept dialog still has the folder, filter and file of its last use, and the constructor's
    // arguments reach only a new one, so all three are set on every call. The accept and file
    // modes are left to the caller.
    dialog->setDirectory(folder);
    dialog->selectNameFilter(filter.section(u";;"_s, 0, 0));
    dialog->selectFile(QString());
    return *dialog;
}

Outcome<Design> designInWindows(Shell& shell)
{
    // The heater window opens when the schedule is closed; before that the
    // rows are still being entered.
    if (!shell.isHeaterWindowLoaded())
        return Problem{"rozpis odběru ještě není uzavřen. Dokončete jej volbou Konec intervalů."};
    auto schedule = shell.scheduleWindow().schedule();
    if (!schedule)
        return schedule.problem();
    Design design;
    // Moved out of the outcome, which is why `schedule` is not const; it must not be read after
    // this.
    design.schedule = std::move(schedule).value();
    design.pridanKonec = shell.navrh().pridanKonec;
    design.krok = shell.navrh().krok;
    shell.heaterWindow().readParameters(design);
    shell.addWhatWindowsDoNotShow(design);
    return design;
}

Design designShown(Shell& shell)
{
    Design design;
    // Asked before the window is touched; with no schedule window the result is a default Design.
    if (!shell.isScheduleWindowLoaded())
        return design;
    // Takes the rows as shown, without the closed-schedule check of designInWindows, so there is
    // no failure to report.
    design.schedule = shell.scheduleWindow().rowsShown();
    design.pridanKonec = shell.navrh().pridanKonec;
    design.krok = shell.navrh().krok;
    if (shell.isHeaterWindowLoaded())
        shell.heaterWindow().readParameters(design);
    shell.addWhatWindowsDoNotShow(design);
    return design;
}

bool keepUnsavedWork(Shell& shell, QWidget* parent)
{
    if (!shell.hasUnsavedWork())
        return true;
    switch (showMessage(parent, u"Uložit změny v návrhu?"_s, MessageButtons::SaveDiscardCancel)) {
    case MessageResult::Yes:
        // A cancelled file dialog or a failed save gives false here too, so the caller stops and
        // the work stays in the windows.
        return saveDesignWithDialog(shell, parent);
    case MessageResult::No:
        return true;
    default:
        return false;
    }
}

std::optional<QString> saveDesign(const QString& path, const Design& design)
{
    const auto text = writeDesignText(design);
    if (!text)
        return u"návrh v oknech nelze zapsat: %1"_s.arg(fromUtf8(text.problem().message));
    // write returns the bytes taken, or -1 on an error; anything but the full size, say 800 of
    // 1200, makes the callback report failure.
    return output::saveFileWhole(path, [&](QIODevice& file) {
        return file.write(text->data(), static_cast<qint64>(text->size())) == static_cast<qint64>(text->size());
    });
}

bool saveDesignWithDialog(Shell& shell, QWidget* parent)
{
    // What is being typed is part of the design the user means to save.
    if ((shell.isScheduleWindowLoaded() && !TypedEntry::takeTypedValues(&shell.scheduleWindow())) ||
        (shell.isHeaterWindowLoaded() && !TypedEntry::takeTypedValues(&shell.heaterWindow())))
        return false;
    auto design = designInWindows(shell);
    // Saved from the result window, the design keeps the caption given there.
    if (const auto* result = qobject_cast<const ResultWindow*>(parent); design && result) {
        // The caption goes in before the text is made below, so the check covers it as well.
        if (const auto caption = result->designCaption()) {
            Design captioned = *design;
            captioned.caption = utf8(caption->trimmed());
            design = std::move(captioned);
        }
    }
    // What the design itself does not allow is said before a place is asked
    // for: no other place would help.
    const auto text = design ? writeDesignText(*design) : Outcome<std::string>(design.problem());
    // This text serves only as the check; saveDesign makes its own from the same design.
    if (!text) {
        showMessage(parent, u"Návrh nelze uložit: %1"_s.arg(fromUtf8(text.problem().message)), MessageButtons::Ok,
                    saveTitle);
        return false;
    }
    // A name to start from: the caption the user gave the printout, else a
    // plain one.
    QString name = u"navrh"_s;
    if (const auto* result = qobject_cast<const ResultWindow*>(parent)) {
        // A caption that leaves no usable name, such as one of blanks, keeps "navrh".
        if (const auto caption = result->takenCaption(); caption && !fileNameFromCaption(*caption).isEmpty())
            name = fileNameFromCaption(*caption);
    }
    const QString folder = lastDesignFolder();
    QFileDialog& dialog = keptFileDialog(parent, u"ulozitNavrhDialog"_s, saveTitle, folder, fileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(u"tuv"_s);
    // Has to follow keptFileDialog, which clears the file name.
    dialog.selectFile(QDir(folder).filePath(name + u".tuv"_s));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    if (const auto problem = saveDesign(path, *design)) {
        // The folder that refused the file is not where the next dialog starts.
        showMessage(parent,
                    u"Návrh se nepodařilo uložit: %1. Návrh zůstává v oknech, zkuste jiné místo."_s.arg(*problem),
                    MessageButtons::Ok, saveTitle);
        return false;
    }
    rememberFolder(path);
    shell.keepDesign(path);
    return true;
}

void addUndoEntries(QMenu* files, Shell& shell, QWidget* window)
{
    // The toolkit takes a value still being typed before a shortcut or a
    // menu entry acts, so that value is a step of its own, undone first.
    QAction* undo = files->addAction(u"Zpět"_s);
    undo->setObjectName(u"zpet"_s);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QObject::connect(undo, &QAction::triggered, window, [&shell] { shell.undo(); });
    QAction* redo = files->addAction(u"Znovu"_s);
    redo->setObjectName(u"znovu"_s);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QObject::connect(redo, &QAction::triggered, window, [&shell] { shell.redo(); });
    // Run once by hand for the state at creation, then on each historyChanged. The connection ends
    // with `undo`; `redo` belongs to the same menu.
    const auto follow = [&shell, undo, redo] {
        undo->setEnabled(shell.canUndo());
        redo->setEnabled(shell.canRedo());
    };
    follow();
    QObject::connect(&shell, &Shell::historyChanged, undo, follow);
}

QMenu* addDesignMenu(QMenuBar* menuBar, Shell& shell, QWidget* window, DesignMenu kind)
{
    // The schedule window's menu titles carry no access keys.
    QMenu* files = menuBar->addMenu(kind == DesignMenu::Schedule ? u"Soubor"_s : u"&Soubor"_s);
    files->setObjectName(u"soubory"_s);
    files->menuAction()->setObjectName(u"soubory"_s);
    auto entry = [files](const QString& name, const QString& caption, const QKeySequence& keys) {
        QAction* item = files->addAction(caption);
        item->setObjectName(name);
        item->setShortcut(keys);
        return item;
    };
    QAction* fresh = entry(u"novyNavrh"_s, u"Nový návrh"_s, QKeySequence::New);
    // As context object the window ends the connection when it is destroyed; the captured Shell
    // must outlive the window.
    QObject::connect(fresh, &QAction::triggered, window, [&shell, window] { shell.newDesign(window); });
    QAction* open = entry(u"otevritNavrh"_s, u"Otevřít návrh…"_s, QKeySequence::Open);
    QObject::connect(open, &QAction::triggered, window, [&shell, window] { openDesignWithDialog(shell, window); });
    if (kind == DesignMenu::Schedule)
        return files;
    QAction* save = entry(u"ulozitNavrh"_s, u"Uložit návrh…"_s, QKeySequence::Save);
    QObject::connect(save, &QAction::triggered, window, [&shell, window] { saveDesignWithDialog(shell, window); });
    files->addSeparator();
    addUndoEntries(files, shell, window);
    files->addSeparator();
    QAction* edit = entry(u"upravitRozpis"_s, u"Upravit rozpis"_s, QKeySequence(Qt::CTRL | Qt::Key_E));
    QObject::connect(edit, &QAction::triggered, window, [&shell] { shell.editSchedule(); });
    return files;
}

void openDesignWithDialog(Shell& shell, QWidget* parent)
{
    if (!keepUnsavedWork(shell, parent))
        return;
    // lastDesignFolder is read after the question, so a design just saved there already sets where
    // this dialog starts.
    QFileDialog& dialog = keptFileDialog(parent, u"otevritNavrhDialog"_s, openTitle, lastDesignFolder(), fileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (openDesign(shell, path, parent))
        rememberFolder(path);
}

bool openDesign(Shell& shell, const QString& path, QWidget* parent)
{
    // encodeName gives the path in the file system's own 8-bit encoding, which a name with Czech
    // letters needs.
    const auto design = readDesignFile(QFile::encodeName(path).toStdString());
    if (!design) {
        showMessage(parent, u"Návrh nelze otevřít.\n%1"_s.arg(fromUtf8(design.problem().message)), MessageButtons::Ok,
                    openTitle);
        return false;
    }
    shell.loadDesignIntoWindows(*design);
    // The path is kept and the history started only after the load, so both belong to the opened
    // design and not to the one it replaced.
    shell.keepDesign(path);
    shell.startHistory();
    return true;
}

}  // namespace termiva::ui
