/*
 * Turns a number of persons, litres per person, flats and four percentage shares into the draws of
 * one day, shown while they are typed and, on request, loaded as a new design. The text fields are
 * the only store of the input: showDemand runs on every edit and onApply reads the same fields
 * again, both through typedIn and demand::readTypedPersons, so the preview and the applied design
 * follow one set of rules. Closing only hides the window, and showDemandWindow finds it again
 * under its owner, so the entries are still there the next time.
 */
#include "demand_window.h"

#include "design_files.h"
#include "shell.h"

#include "core/demand.h"
#include "core/design_editor.h"
#include "toolkit/control_array.h"
#include "toolkit/core_text.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/message_box.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

using Kind = ControlLayout::Kind;

// Same units as the 7200 by 4560 given to Form. Rows start at 1680, 2040, 2400 and 2760; the last
// ends at 3045, just above the basis text at 3120. The litres column starts at 4440 + 1080 + 120 =
// 5640 and ends at 6960, level with the basis text and the Zavřít button.
constexpr int fieldLeft = 4440;
constexpr int fieldWidth = 1080;
constexpr int lineHeight = 285;
constexpr int rowsTop = 1680;
constexpr int rowPitch = 360;

}  // namespace

DemandWindow::DemandWindow(Shell& shell, QWidget* owner)
    : Form(u"DemandWindow"_s, 7200, 4560, owner), m_shell(shell)
{
    setWindowFlags(Qt::Dialog);
    setWindowTitle(u"Potřeba vody podle počtu osob"_s);
    // Has to come before the connects, since the control pointers are null until it has run.
    createControls();
    for (QLineEdit* field : {m_persons, m_litres, m_flats})
        connect(field, &QLineEdit::textChanged, this, &DemandWindow::showDemand);
    for (QLineEdit* share : m_shares)
        connect(share, &QLineEdit::textChanged, this, &DemandWindow::showDemand);
    connect(m_apply, &QPushButton::clicked, this, &DemandWindow::onApply);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    leaveOnEscape([this] { m_close->click(); });
    // The proposed texts were set before the signals were connected, so the first result needs a
    // call of its own.
    showDemand();
}

void DemandWindow::createControls()
{
    // The cast is unchecked: the Kind passed to createControl must fit the class it is cast to,
    // here and in the helper below.
    const auto label = [this](const QString& name, int left, int top, int width, const QString& text) {
        return static_cast<Label*>(createControl(*this, {Kind::Label, name, left, top, width, lineHeight, text}));
    };
    const auto field = [this](const QString& name, int left, int top, const QString& text) {
        return static_cast<QLineEdit*>(
            createControl(*this, {Kind::TextBox, name, left, top, fieldWidth, lineHeight, text}));
    };
    label(u"popisOsoby"_s, 240, 240, 4080, u"Počet osob"_s);
    m_persons = field(u"osoby"_s, fieldLeft, 240, u"1"_s);
    // The 82 here is fixed text, while the field beside it takes its proposal from
    // parameters::litresPerPerson; a change of one needs the other.
    label(u"popisLitry"_s, 240, 600, 4080, u"Litrů vody 55 °C na osobu a den (tab. 3 a 4: 82)"_s);
    m_litres = field(u"litry"_s, fieldLeft, 600, QString::number(parameters::litresPerPerson.defaultValue));
    label(u"popisByty"_s, 240, 960, 4080, u"Počet bytů (nejméně %1 l na byt a den)"_s.arg(parameters::litresPerFlat));
    m_flats = field(u"byty"_s, fieldLeft, 960, u"0"_s);
    label(u"popisPodil"_s, fieldLeft, rowsTop - 360, fieldWidth, u"podíl (%)"_s);
    label(u"popisObjem"_s, fieldLeft + fieldWidth + 120, rowsTop - 360, 1320, u"objem (l)"_s)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Row i runs from profileHours[i] to profileHours[i + 1], so the hours need one entry more
    // than there are intervals. Control names count from 1, the arrays from 0.
    for (std::size_t i = 0; i < demand::intervalCount; ++i) {
        const int top = rowsTop + static_cast<int>(i) * rowPitch;
        const int number = static_cast<int>(i) + 1;
        label(controlName(u"interval"_s, number), 240, top, 4080,
              u"%1 až %2 h"_s.arg(demand::profileHours[i]).arg(demand::profileHours[i + 1]));
        m_shares[i] = field(controlName(u"podil"_s, number), fieldLeft, top,
                            QString::number(demand::residentialProfile.percent[i]));
        m_rows[i] = label(controlName(u"objem"_s, number), fieldLeft + fieldWidth + 120, top, 1320, QString());
        m_rows[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Two lines: the longest refusal wraps.
    m_basis = static_cast<Label*>(createControl(*this, {Kind::Label, u"zaklad"_s, 240, 3120, 6720, 600}));
    m_basis->setWordWrap(true);
    m_apply = static_cast<QPushButton*>(createControl(*this, {Kind::Button, u"pouzit"_s, 4440, 3960, 1200, 420, u"Použít"_s}));
    m_close = static_cast<QPushButton*>(createControl(*this, {Kind::Button, u"zavrit"_s, 5760, 3960, 1200, 420, u"Zavřít"_s}));
    m_apply->setDefault(true);
}

namespace {

// Hands over the texts unparsed, so judging them is left to the core. The first three are all
// strings, so a swapped order would still compile.
demand::TypedPersons typedIn(QLineEdit* persons, QLineEdit* litres, QLineEdit* flats,
                             const std::array<QLineEdit*, 4>& shares)
{
    demand::TypedPersons typed{utf8(persons->text()), utf8(litres->text()), utf8(flats->text()), {}};
    for (std::size_t i = 0; i < shares.size(); ++i)
        typed.shares[i] = utf8(shares[i]->text());
    return typed;
}

}  // namespace

void DemandWindow::showDemand()
{
    const auto read = demand::readTypedPersons(typedIn(m_persons, m_litres, m_flats, m_shares));
    if (!read) {
        // Litres from the last valid input must not stay beside a refusal that no longer belongs
        // to them.
        for (Label* row : m_rows)
            row->setText(QString());
        m_basis->setText(fromUtf8(read.problem().message));
        m_basis->setForeColor(colors::problemText());
        return;
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setText(QString::number(read->day.rows[i]));
    m_basis->setText(u"%1 Celkem %2 l za den."_s.arg(fromUtf8(demand::basisText(read->persons, read->day)))
                         .arg(read->day.litres));
    // Takes back the problem colour a refusal may have left.
    m_basis->setForeColor(palette().color(QPalette::WindowText));
}

void DemandWindow::onApply()
{
    // Bad input ends here, before the question about unsaved work, so nobody is asked to save for
    // a step that cannot follow.
    const auto read = demand::readTypedPersons(typedIn(m_persons, m_litres, m_flats, m_shares));
    if (!read) {
        showMessage(this, fromUtf8(read.problem().message));
        return;
    }
    // False after Zrušit as well as after a save that was cancelled or failed; this window then
    // stays open with its entries.
    if (!keepUnsavedWork(m_shell, this))
        return;
    // A new design: the rows of the day, every other value the defaults.
    const auto design = edit::fromDemand(Design{}, read->day, read->persons);
    if (!design) {
        showMessage(this, fromUtf8(design.problem().message));
        return;
    }
    // Reached only with a finished design, so each refusal above leaves the other windows
    // untouched. The history starts after the load, as in openDesign, but there is no keepDesign
    // call because no file stands behind this design.
    hide();
    m_shell.loadDesignIntoWindows(*design);
    m_shell.startHistory();
}

void showDemandWindow(Shell& shell, QWidget* owner)
{
    // The owner must not be null: it is searched, used for the position and becomes the parent.
    // Only a new window is placed, 24 pixels in from the owner's corner, so one the user has moved
    // stays where it was.
    auto* window = owner->findChild<DemandWindow*>(u"DemandWindow"_s, Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new DemandWindow(shell, owner);
        window->move(owner->mapToGlobal(QPoint(24, 24)));
        window->keepOnScreen();
    }
    window->show();
    window->raise();
    window->activateWindow();
    // Finds the persons field by the name createControls gave it; the two must stay the same.
    window->moveFocus(window->findChild<QLineEdit*>(u"osoby"_s));
}

}  // namespace termiva::ui
