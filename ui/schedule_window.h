#pragma once

#include "core/outcome.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace termiva {
struct Design;
struct Navrh;
struct Schedule;
struct ScheduleLabels;
}  // namespace termiva

namespace termiva::ui {

class Label;
class ScrollBar;
class Shell;

// Where rows reopened after the schedule closed stand besides their texts,
// as a later edit reads it: the rows the schedule closes with, the rows that
// show their bars, the counters of the rows in use and of the labels moved
// last, and the rows whose Další and Konec intervalů boxes stand (a bit a
// row, row 1 lowest). Two are the same step when what they show is the
// same: counters that change alone make no step of their own.
struct ReopenedRows {
    int rows = 0;  // 0: not reopened
    int openRows = 0;
    int rowsInUse = 0;
    int lastVolume = 0;
    int lastTime = 0;
    int nextBoxes = 0;
    int closeBoxes = 0;
    friend bool operator==(const ReopenedRows& a, const ReopenedRows& b)
    {
        return a.rows == b.rows && a.openRows == b.openRows && a.nextBoxes == b.nextBoxes &&
               a.closeBoxes == b.closeBoxes;
    }
};

// form1, "Zadávání množství vody": the demand schedule of one period, entered
// with scroll bars row by row, or loaded from a preset curve through the
// panel that the right mouse button opens. The schedule lives in the texts of
// its labels, which the later windows read back.
class ScheduleWindow : public Form {
    Q_OBJECT
public:
    static constexpr int rows = 16;

    explicit ScheduleWindow(Shell& shell);

    // What the labels hold, as the window indexes them.
    ScheduleLabels scheduleLabels() const;
    // Every row that holds a text, in its labels' texts, a row still being
    // entered and the appended interval among them; the period's texts.
    Schedule rowsShown() const;
    // The schedule the labels hold, read once here for every window that
    // calculates, saves or checks it: the rows in use, then the appended one.
    Outcome<Schedule> schedule() const;
    // The same, refused when its rows do not follow one another.
    Outcome<Schedule> checkedSchedule() const;
    QString periodStartText() const;
    QString periodEndText() const;
    // The rows the schedule closed with (the appended one not counted): the
    // number the calculation reads, shown in Text1 as its count of time
    // labels.
    int rowsInUse() const { return m_rowsInUse; }
    void setRowsInUse(int rows);

    // An opened design, loaded as a preset curve is: the period, the rows
    // and the appended interval into the labels, the entry step into navrh,
    // then on to the heater window with the total.
    void loadDesign(const Design& design);

    // The rows being entered as a design: every row that holds a text, the
    // period and the entry step; nothing is appended on a first entry, and
    // a reopened schedule marks the interval appended when it closed.
    Design enteredRows() const;
    ReopenedRows reopenedRows() const;
    // A freshly loaded window, or one just reopened (with where its rows
    // stood), with the rows of enteredRows() entered into it: their labels,
    // bars and colours as entering them left them, the last row offering
    // Další and Konec intervalů once its end and volume are set, and the
    // focus on what it asks for next.
    void drawEnteredRows(const Design& design, const ReopenedRows& reopened = {});

    // Every bar where its label's value stands, in the entry step as it is
    // now: the next click moves one step from what the window shows.
    void placeBarsAtLabels();
    // Back from the heater or result window: every row closed before shows
    // its bars again, standing at its values, and the last row its Další and
    // Konec intervalů, so that rows can be changed, removed or added.
    void reopenRows();
    // Reopened by reopenRows and not closed again since.
    bool isReopened() const { return m_reopenedRows > 0; }
    // Soubor → Odebrat poslední interval: the last row goes; the row before
    // it may be closed or followed by another.
    void removeLastRow();
    // Soubor → Hotovo: Konec intervalů on the last row that offers it.
    void finishRows();

protected:
    void onLoad() override;

private:
    void createControls();
    void createRows();
    void createMenu();
    void connectEvents();
    void connectTypedEntries();

    // A change the user made, with all it sets off: a step of undo once it
    // is over, while the rows are entered for the first time.
    void asOneEdit(const std::function<void()>& change);

    void onOk();
    void onPeriodEndChanged();
    void onPeriodStartChanged();
    void onTimeBarFocus(int i);
    void onTimeChanged(int i);
    // typedLitres: a volume typed over the label instead of the bar's ten
    // litres a step.
    void onVolumeChanged(int n, std::optional<int> typedLitres = std::nullopt);
    void onNextRow(int n);
    void onCloseSchedule(int k);
    void onRightButton();
    void onClosePanel();
    void onLoadCurve();

    void insertPauseRow(int n);
    void timesWrittenUpTo(int i);
    void moveLateFirstDraw(int n);
    void openRow(int n);  // shows the row after the one ending at cas(n)
    // A reopened schedule: rows k.. move one row down to make room for a
    // pause or a late first draw; false (and said) when no row is left.
    bool shiftRowsDown(int k);
    void clearRow(int k);
    // Row k's bars as the window is made with them: at 0, in their first limits.
    void setInitialBars(int k);
    void setRowBars(int k);
    int lastOpenRow() const;
    bool refuseZeroPeriod();
    void placeTimeBar(int i);
    // The rows, the appended interval and the period end of a design into
    // the labels: what a preset, a design file and a step of undo show.
    void drawRows(const Design& design);
    // The texts of the rows being entered, as an edit of them left them.
    void drawLabels(const ScheduleLabels& labels);
    void placeVolumeBar(int n);

    // What a typed value may be: the limits the bar's change would set.
    int timeLowerLimit(int i) const;

    Navrh& navrh() const;
    QString cas(int i) const;
    void setCas(int i, const QString& text);

    Shell& m_shell;
    // Rows shown when the schedule is reopened; 0 on the first pass, where a
    // changed volume closes its row as before.
    int m_reopenedRows = 0;
    int m_editDepth = 0;  // changes under way, one inside another

    Label* m_periodEndPrompt = nullptr;   // Label1(1)
    Label* m_periodEnd = nullptr;         // Label3(1)
    ScrollBar* m_periodEndBar = nullptr;  // VScroll2(1)
    QPushButton* m_ok = nullptr;          // Oki
    QLineEdit* m_curveNumber = nullptr;   // Text2
    QPushButton* m_loadCurve = nullptr;   // heslo
    QPushButton* m_closePanel = nullptr;  // cancel
    Label* m_startHeading = nullptr;      // Label4(0)
    Label* m_endHeading = nullptr;        // Label5
    Label* m_volumeHeading = nullptr;     // Label6
    Label* m_cover = nullptr;             // Label2
    QLineEdit* m_timeLabelCount = nullptr;  // Text1
    int m_rowsInUse = 0;
    Label* m_periodStartPrompt = nullptr;   // Label1(0)
    Label* m_periodStart = nullptr;         // Label3(0)
    ScrollBar* m_periodStartBar = nullptr;  // VScroll3(0)

    ControlArray<Label> m_times;          // cas(1..32), and cas(33), cas(34) for an appended interval
    ControlArray<ScrollBar> m_timeBars;   // VScroll1(1..32)
    ControlArray<Label> m_volumes;        // spotřeba(2, 4 .. 32), and spotřeba(34)
    ControlArray<ScrollBar> m_volumeBars; // VScrollmno(2, 4 .. 32)
    ControlArray<QCheckBox> m_next;       // Check1(2, 4 .. 32), "Další"
    ControlArray<QCheckBox> m_close;      // konec(1..16), "Konec intervalů"
};

}  // namespace termiva::ui
