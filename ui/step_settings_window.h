#pragma once

#include "toolkit/form.h"

class QPushButton;

namespace termiva::ui {

class Label;
class ScrollBar;
class Shell;

// Form474, "Nastavení": the entry step of the schedule window's time bars,
// from 1 to 60 minutes, shown in minutes and in hours. "Nastavit" stores the
// hours text as the step; both buttons only hide the window. Each time it is
// shown it shows the step in force, whatever set it (this window, an opened
// design, a new design), not a step left unstored.
class StepSettingsWindow : public Form {
    Q_OBJECT
public:
    explicit StepSettingsWindow(Shell& shell);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void showStepInForce();
    void connectEvents();
    void onStepChanged();
    void onStore();

    Shell& m_shell;
    Label* m_minutes = nullptr;  // Label2
    Label* m_hours = nullptr;    // Label3
    ScrollBar* m_step = nullptr; // VScroll1
    QPushButton* m_store = nullptr;
    QPushButton* m_leave = nullptr;
};

}  // namespace termiva::ui
