#pragma once

#include "toolkit/form.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace termiva::ui {

class Label;
class Shell;

// "Potřeba vody podle počtu osob…": the day's draws worked out from the
// building. The persons, the litres of 55 °C water each needs a day (82 l
// proposed) and the flats (at least 200 l each; the larger need wins, and
// the window says which), spread over a profile of four shares (the
// residential one proposed) in whole litres. Every change shows the day and
// its four rows at once, or the core's refusal in red. "Použít" asks about
// unsaved work, then makes the rows a new design, loaded into the windows
// as a design file is opened; "Zavřít" and Escape leave.
class DemandWindow : public Form {
    Q_OBJECT
public:
    DemandWindow(Shell& shell, QWidget* owner);

private:
    void createControls();
    void showDemand();
    void onApply();

    Shell& m_shell;
    QLineEdit* m_persons = nullptr;
    QLineEdit* m_litres = nullptr;
    QLineEdit* m_flats = nullptr;
    std::array<QLineEdit*, 4> m_shares{};
    std::array<Label*, 4> m_rows{};
    Label* m_basis = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
};

// Opens the window over its owner, the one it already has if any.
void showDemandWindow(Shell& shell, QWidget* owner);

}  // namespace termiva::ui
