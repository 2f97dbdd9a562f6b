#pragma once

#include "toolkit/form_slot.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace termiva {
struct Design;
struct Navrh;
struct WorkedOutRows;
}

namespace termiva::ui {

class HeaterWindow;
class HelpWindow;
class NoticeWindow;
class ProfileWindow;
class ResultWindow;
class ScheduleWindow;
class StepSettingsWindow;
class TableWindow;
class VariantsWindow;

// The program's windows and its one design record. Every window is loaded on
// first use and lives until the program ends or its close box unloads it.
// The program ends on request, once unsaved work is saved or given up; when
// the close box of the schedule, heater or result window or of the last
// window on view is used; or when no window is left loaded.
class Shell : public QObject {
    Q_OBJECT
public:
    Shell();
    ~Shell() override;

    Navrh& navrh() { return *m_navrh; }

    // The notice window alone, as the program starts.
    void start();
    // A design file named on the command line, opened once the notice is
    // accepted for the first time.
    void openDesignAfterNotice(const QString& path) { m_designToOpen = path; }
    // The design the windows hold now loses nothing when it is given up: it
    // has just been opened from or saved to the file at path, loaded as a
    // preset curve (no path), or the schedule window has just started.
    void keepDesign(const QString& path = {});
    // Something has been entered or changed since the design was kept.
    bool hasUnsavedWork();
    // "návrh navrh.tuv" while the design calculated, schedule and
    // parameters, is the one kept from that file; empty otherwise (a preset
    // curve, or anything entered or changed since).
    QString designFileSource(const Design& calculated) const;
    // The rows just worked out from the building: the report names the
    // building while the rows shown stand as they were worked out.
    void keepWorkedOutRows(const WorkedOutRows& rows);
    // Those rows and the building's words; none before.
    const WorkedOutRows* workedOutRows() const { return m_workedOut.get(); }
    // The notice window's accept button has shown the schedule window.
    void noticeAccepted();
    // Ends the program at once: nothing is asked or saved.
    void end();
    // Ends the program once unsaved work is saved or given up
    // (keepUnsavedWork); false when the user chose to stay.
    bool endAfterAsking(QWidget* parent);
    bool hasEnded() const { return m_ended; }

    bool isScheduleWindowLoaded() const { return m_schedule.isLoaded(); }
    bool isHeaterWindowLoaded() const { return m_heater.isLoaded(); }
    // A window's close box: true when it may close. Closing the last window
    // on view, or a window of the design's own way (schedule, heater,
    // result), ends the program, after asking about unsaved work.
    bool closeRequested(QWidget* window);

    NoticeWindow& noticeWindow();
    void showNoticeWindow();
    ScheduleWindow& scheduleWindow();
    void showScheduleWindow();

    HeaterWindow& heaterWindow();
    void showHeaterWindow();
    ResultWindow& resultWindow();
    void showResultWindow();

    // Every heating window of the design as it stands in the schedule and
    // heater windows; a confirmed one goes to the heater window's bars and
    // is computed as "Výpočet" computes it.
    VariantsWindow& variantsWindow();
    void showVariantsWindow();
    // The heater's parameters changed: variants on view follow them.
    void refreshVariants();

    // The windows beside the pipeline, opened from the schedule window's menu.
    // The entry step has changed: the schedule's time bars take it at once,
    // each where the time its label shows stands in the new step.
    void entryStepChanged();
    StepSettingsWindow& stepSettingsWindow();
    void showStepSettingsWindow();
    void showHelpWindow();
    void showProfileWindow();
    void showTableWindow(int number);  // 1 to 5

    // The schedule is complete: its total volume goes to the heater window,
    // which opens and takes over from the schedule window.
    void openHeaterWindow(std::int32_t totalVolume);

    // Undo and redo of edits: the whole design after each change, back to
    // the design as opened or started. A step is either a complete design
    // (the schedule closed and the heater window loaded) or the rows of a
    // schedule still being entered, for the first time or after "Upravit
    // rozpis", which the schedule window draws as it would have left them.
    // A new design, a preset loaded or a design opened starts a new history.
    void startHistory();
    // The design the windows hold has changed: a step when it differs from
    // the step it stands at; a step undone is dropped.
    void recordDesign();
    bool canUndo() const;
    bool canRedo() const;
    // The step before or after, loaded as a design file is opened; what
    // counts as saved stays the design last saved or opened.
    void undo();
    void redo();

    // A design goes into windows loaded afresh, the heater window on view
    // with its parameters.
    void loadDesignIntoWindows(const Design& design);
    // What a design holds besides what its windows show (its caption, the
    // persons its rows came from), kept from the design last loaded, so that
    // saving it again loses neither.
    void addWhatWindowsDoNotShow(Design& design) const;
    // A preset loaded over the rows starts a design of its own.
    void forgetLoadedDesign();

    // Soubor → Nový návrh: after the unsaved-work question, an empty
    // schedule window with the defaults, as the notice leaves it.
    void newDesign(QWidget* parent);
    // Soubor → Upravit rozpis: the schedule window again with its rows, the
    // heater window kept as it stands for the way back.
    void editSchedule();
    // The design's windows (schedule, heater, result, variants) go, so that
    // the next use loads each afresh; the program goes on meanwhile.
    void unloadDesignWindows();

signals:
    void ended();
    // canUndo or canRedo may have changed.
    void historyChanged();

private:
    void windowUnloaded();
    void loadStep(std::size_t step);
    // The schedule window with its rows open again, the heater window hidden
    // as it stands; from: the complete design the windows held.
    void reopenSchedule(std::unique_ptr<Design> from);
    void fillVariantsWindow();
    bool anyWindowLoaded() const;
    std::vector<AnyFormSlot*> formSlots();

    // Behind a pointer: the core's headers are C++20 that moc cannot read.
    std::unique_ptr<Navrh> m_navrh;
    bool m_ended = false;
    bool m_replacingDesign = false;  // no window loaded for a moment ends nothing
    QString m_designToOpen;
    QString m_keptFileName;  // empty unless the kept design is a file's
    std::unique_ptr<Design> m_kept;
    std::unique_ptr<Design> m_loaded;  // the design last loaded; none for one entered afresh
    std::unique_ptr<WorkedOutRows> m_workedOut;  // none until the building gives rows
    struct Step;
    std::optional<Step> stepInWindows();
    std::vector<Step> m_history;
    std::size_t m_step = 0;          // where the windows stand in m_history
    bool m_loadingStep = false;      // what a step's loading changes is no step
    std::unique_ptr<Design> m_reopenedFrom;  // the complete design the schedule was last reopened from
    std::unique_ptr<Step> m_reopenedUnchanged;  // the rows as reopened, until a step is taken
    FormSlot<NoticeWindow> m_notice;
    FormSlot<ScheduleWindow> m_schedule;
    FormSlot<HeaterWindow> m_heater;
    FormSlot<ResultWindow> m_result;
    FormSlot<StepSettingsWindow> m_stepSettings;
    FormSlot<HelpWindow> m_help;
    FormSlot<ProfileWindow> m_profile;
    std::vector<std::unique_ptr<FormSlot<TableWindow>>> m_tables;
    FormSlot<VariantsWindow> m_variants;
};

}  // namespace termiva::ui
