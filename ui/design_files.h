#pragma once

#include "core/design_file.h"
#include "core/outcome.h"
#include "core/schedule.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QMenu;
class QMenuBar;
class QWidget;

namespace termiva::ui {

class Shell;

// Design files between the windows and the disk: "Otevřít návrh…" and
// "Uložit návrh…", through Qt's file dialog (the desktop's own where there is
// one), starting in the folder used last.

// The design the windows hold now: the schedule window's labels, the heater
// window's texts and the entry step. A schedule not yet closed is none.
Outcome<Design> designInWindows(Shell& shell);

// Everything of the design the windows hold, finished or not: the rows as
// their labels show them (a row still being entered among them), the entry
// step, and the heater window's values once it is loaded. Two are equal when
// nothing has been entered or changed between them. No window is loaded to
// read it.
Design designShown(Shell& shell);

// Before the design in the windows is given up: when it holds work not saved
// since it was last opened or saved (a preset loaded unchanged holds none),
// asks "Uložit změny v návrhu?" with Uložit, Neukládat and Zrušit (Escape).
// Uložit saves through the dialog. True when the caller may go on: nothing
// to lose, Neukládat, or the design saved.
bool keepUnsavedWork(Shell& shell, QWidget* parent);

// Writes the design whole or not at all; the reason in Czech otherwise.
std::optional<QString> saveDesign(const QString& path, const Design& design);

// Asks where, then saves; a failure is told in a message box and the
// windows keep the design. True when the design was saved.
bool saveDesignWithDialog(Shell& shell, QWidget* parent);

// Asks about unsaved work and then which file, then opens it (openDesign).
void openDesignWithDialog(Shell& shell, QWidget* parent);

// Reads the file and, when it is a valid design, loads it into windows
// loaded afresh (whatever design they held goes) as a preset curve is loaded and goes on to the heater window with its
// parameters. Otherwise a message names the line and the problem, and the
// windows stay as they were. True when the design was opened.
bool openDesign(Shell& shell, const QString& path, QWidget* parent);

// The "Soubor" menu, first in a window's menu bar: "Nový návrh" (Ctrl+N) and
// "Otevřít návrh…" (Ctrl+O), each after the unsaved-work question; where a
// complete design stands also "Uložit návrh…" (Ctrl+S), the undo entries
// and "Upravit rozpis" (Ctrl+E), back to the schedule window with its rows.
enum class DesignMenu { Schedule, CompleteDesign };
QMenu* addDesignMenu(QMenuBar* menuBar, Shell& shell, QWidget* window, DesignMenu kind);
// "Zpět" (Ctrl+Z) and "Znovu" (Ctrl+Y, Ctrl+Shift+Z), enabled while there is
// a step to go to.
void addUndoEntries(QMenu* files, Shell& shell, QWidget* window);

// The folder the dialogs start in: the last one a file was opened from or
// saved into, remembered between runs.
QString lastDesignFolder();

// The window's file dialog of this name, made on its first use and kept
// with the window: every new Qt file dialog draws its icons afresh into
// Qt's pixmap cache, which then grows with each dialog opened. It starts
// in `folder` with the first filter chosen and no name typed.
QFileDialog& keptFileDialog(QWidget* parent, const QString& name, const QString& title, const QString& folder,
                            const QString& filter);

// A caption as a file name, without its extension: trimmed, with the
// letters that some file system refuses ('/', '\\', ':', '*', '?', '"', '<',
// '>', '|' and control characters) written as '_'.
QString fileNameFromCaption(const QString& caption);

}  // namespace termiva::ui
