/*
 * Lets the user choose the entry step for schedule times in minutes and stores it in the shell's
 * design record as hours. The scroll bar leads: a move of it, or a number typed over the minutes,
 * rewrites both readouts, and storing parses the hours readout back. Nothing reaches the record
 * before the store button is clicked. Showing the window again starts from the step in the record.
 */
#include "step_settings_window.h"

#include "core/design_state.h"
#include "core/number_parse.h"
#include "core/parameters.h"
#include "core/schedule_entry.h"
#include "core/design_editor.h"
#include "shell.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/typed_entry.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace termiva::ui {

StepSettingsWindow::StepSettingsWindow(Shell& shell) : Form(u"Form474"_s, 6660, 3255), m_shell(shell)
{
    setWindowTitle(u"Nastavení"_s);
    setSizable();
    placeAtTwips(2235, 4860);
    createControls();
    // Comes after createControls, which fills the pointers connected here.
    connectEvents();
}

void StepSettingsWindow::createControls()
{
    using Kind = ControlLayout::Kind;
    createControl(*this, {Kind::Label, u"Label1"_s, 1560, 720, 3375, 255, u"Nastav krok pro zadávání časových intervalů"_s});
    m_minutes = static_cast<Label*>(createControl(*this, {Kind::Label, u"Label2"_s, 2400, 1080, 615, 255, u"30"_s}));
    createControl(*this, {Kind::Label, u"Label4"_s, 3120, 1080, 735, 255, u"(min)"_s});
    m_hours = static_cast<Label*>(createControl(*this, {Kind::Label, u"Label3"_s, 2400, 1560, 615, 255, u"0,500"_s}));
    createControl(*this, {Kind::Label, u"Label5"_s, 3120, 1560, 615, 255, u"(hodin)"_s});
    m_minutes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_hours->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_step = static_cast<ScrollBar*>(createControl(*this, {Kind::ScrollBar, u"VScroll1"_s, 4320, 1200, 255, 495}));
    m_step->setLimits(parameters::shortestStepMinutes, parameters::longestStepMinutes);
    // Where the 30 minutes shown stand: the first click gives 29 or 31.
    m_step->place(parameters::defaultStepMinutes);
    m_store = static_cast<QPushButton*>(createControl(*this, {Kind::Button, u"Command1"_s, 2280, 2160, 1455, 495, u"Nastavit"_s}));
    m_leave = static_cast<QPushButton*>(
        createControl(*this, {Kind::Button, u"Command2"_s, 3960, 2160, 1455, 495, u"Opusť bez nastavení"_s}));
    setTabOrder(m_step, m_store);
    setTabOrder(m_store, m_leave);
    // The bar holds the focus from the start, so the arrow keys move it at once.
    moveFocus(m_step);
}

void StepSettingsWindow::connectEvents()
{
    connect(m_step, &ScrollBar::changed, this, &StepSettingsWindow::onStepChanged);
    connect(m_store, &QPushButton::clicked, this, &StepSettingsWindow::onStore);
    connect(m_leave, &QPushButton::clicked, this, &QWidget::hide);
    // The minutes can be typed over their readout instead.
    TypedEntry::attach(
        m_step, m_minutes,
        [](const QString& typed) { return checkedValue(edit::typedStepMinutes(typed.toStdString())); },
        [this](int minutes) { moveBarAsIfMoved(m_step, minutes); });
    // Escape goes through the leave button, so both only hide the window; a choice not stored
    // stays out of the record.
    leaveOnEscape([this] { m_leave->click(); });
}

void StepSettingsWindow::showEvent(QShowEvent* event)
{
    showStepInForce();
    Form::showEvent(event);
}

void StepSettingsWindow::showStepInForce()
{
    // The record holds hours, the bar needs minutes. When no minutes come back, bar and readouts
    // stay as they are.
    if (const auto minutes = schedule_entry::stepMinutes(m_shell.navrh().krok)) {
        m_step->place(*minutes);
        // Called directly, so the readouts are written even when the bar already stood at this
        // value.
        onStepChanged();
    }
}

void StepSettingsWindow::onStepChanged()
{
    m_minutes->setText(QString::number(m_step->value()));
    // The text is also the value onStore keeps, so its rounding counts: 30 minutes give 0,500
    // exactly, 1 minute gives 0,017.
    m_hours->setText(QString::fromStdString(schedule_entry::stepHoursText(m_step->value())));
}

void StepSettingsWindow::onStore()
{
    // The stored step is the hours readout as it stands, three decimals. The
    // readout is only ever written as "##0.000" of 1 to 60 minutes, always a
    // number of at least 0,017.
    if (const auto krok = parseFixed4(m_hours->text().toStdString())) {
        // Set before the shell is told: entryStepChanged places the schedule's bars by the new
        // step and may record it for undo.
        m_shell.navrh().krok = *krok;
        m_shell.entryStepChanged();
    }
    hide();
}

}  // namespace termiva::ui
