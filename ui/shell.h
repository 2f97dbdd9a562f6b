#pragma once

#include "toolkit/form_slot.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace termiva {
struct Navrh;
struct Schedule;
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
// first use and lives until the program ends or its close box unloads it;
// the program ends at once on request, or when no window is left loaded.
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
    // A design file has been opened into the windows or saved from them.
    // While its schedule is the one calculated, the report names the file.
    void rememberDesignFile(const QString& path, const Schedule& schedule);
    // "návrh navrh.tuv" when the shown schedule is that file's; empty
    // otherwise (a preset curve, or rows entered or changed by hand).
    QString designFileSource(const Schedule& shown) const;
    // The notice window's accept button has shown the schedule window.
    void noticeAccepted();
    // Ends the program at once: nothing is asked or saved.
    void end();
    bool hasEnded() const { return m_ended; }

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
    void openHeaterWindow(const QString& totalVolume);

signals:
    void ended();

private:
    void windowUnloaded();
    void fillVariantsWindow();
    bool anyWindowLoaded() const;
    std::vector<AnyFormSlot*> formSlots();

    // Behind a pointer: the core's headers are C++20 that moc cannot read.
    std::unique_ptr<Navrh> m_navrh;
    bool m_ended = false;
    QString m_designToOpen;
    QString m_designFileName;
    std::unique_ptr<Schedule> m_designFileSchedule;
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
