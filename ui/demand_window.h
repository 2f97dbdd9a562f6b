#pragma once

#include "toolkit/form.h"

#include "core/demand.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace termiva::ui {

class Label;
class Shell;

// "Potřeba vody podle počtu osob…": the day's draws worked out from the
// building, one of two ways chosen at the top. By persons: the persons, the
// litres of 55 °C water each needs a day (82 l proposed) and the flats (at
// least 200 l each; the larger need wins, and the window says which). By
// doses: a count a day for each activity of the table of doses, each
// activity's litres beside it, the day and the doses' heat below. Either day
// is spread over a profile of four shares (the residential one proposed) in
// whole litres. Every change shows the day and its four rows at once, or the
// core's refusal in red, the field it is about red too. "Použít" asks about
// unsaved work, then makes the rows a new design, loaded into the windows as
// a design file is opened; "Zavřít" and Escape leave.
class DemandWindow : public Form {
    Q_OBJECT
public:
    DemandWindow(Shell& shell, QWidget* owner);

    // The persons of the design shown, or the proposed ones for a design
    // without them; the way by persons when it has them.
    void openWith(const std::optional<demand::Persons>& persons);

    // The way's first field, where the keys go on opening.
    QWidget* firstField() const;

private:
    // What the fields of the way chosen give: the day with its line under
    // the rows, the persons it came from, each activity's litres for doses.
    struct Reading {
        demand::DayDemand day;
        std::optional<demand::Persons> persons;
        std::optional<std::array<std::int32_t, demand::doses.size()>> doseLitres;
        std::string said;
        std::string source;  // the building in words, as the report names it
    };
    Outcome<Reading> readFields() const;
    // The field a refusal is about; none for a field of no way shown.
    QLineEdit* fieldAt(const DesignField& field) const;

    void createControls();
    void connectEvents();
    void showWay();
    void showDemand();
    void onApply();
    bool byDoses() const;

    Shell& m_shell;
    QRadioButton* m_byPersons = nullptr;
    QRadioButton* m_byDoses = nullptr;
    std::vector<QWidget*> m_personsPart;  // the persons' labels and fields
    std::vector<QWidget*> m_dosesPart;    // the table of doses
    QLineEdit* m_persons = nullptr;
    QLineEdit* m_litres = nullptr;
    QLineEdit* m_flats = nullptr;
    std::array<QLineEdit*, demand::doses.size()> m_counts{};
    std::array<Label*, demand::doses.size()> m_doseLitres{};
    std::array<QLineEdit*, demand::intervalCount> m_shares{};
    std::array<Label*, demand::intervalCount> m_rows{};
    Label* m_basis = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
};

// Opens the window over its owner, the one it already has if any, with the
// persons of the design shown.
void showDemandWindow(Shell& shell, QWidget* owner);

}  // namespace termiva::ui
