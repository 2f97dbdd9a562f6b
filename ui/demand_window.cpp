/*
 * Turns a building's need for hot water into the rows of a day and, on request, into a new design.
 * The constructor creates the controls, connects them and only then calls showWay, so the first
 * calculation finds them complete. An edit leads to showDemand, which gets a day or a refusal from
 * readFields and writes it back into the labels. No result is stored between calls: onApply reads
 * the fields again and loads what they say at that moment. showDemandWindow keeps one window for
 * an owner and refills its persons on opening.
 */
#include "demand_window.h"

#include "design_files.h"
#include "shell.h"

#include "core/design_editor.h"
#include "core/report_layout.h"
#include "toolkit/control_array.h"
#include "toolkit/core_text.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/message_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

using Kind = ControlLayout::Kind;

// Two columns: the building (persons or doses) at the left, the profile
// with the day's rows and what decided at the right, their rows level.
constexpr int lineHeight = 285;
constexpr int headingTop = 480;
constexpr int rowsTop = 840;
constexpr int rowPitch = 330;
constexpr int countLeft = 5100;  // a person's or a dose's field
constexpr int fieldWidth = 900;
constexpr int profileLeft = 7320;
constexpr int shareLeft = 8400;
constexpr int shareWidth = 780;
constexpr int profileLitresLeft = 9300;
constexpr int litresWidth = 1260;

int rowTop(std::size_t i)
{
    return rowsTop + static_cast<int>(i) * rowPitch;
}

}  // namespace

DemandWindow::DemandWindow(Shell& shell, QWidget* owner) : Form(u"DemandWindow"_s, 10800, 4320, owner), m_shell(shell)
{
    // The flag makes this a window of its own although it has a parent.
    setWindowFlags(Qt::Dialog);
    setWindowTitle(u"Potřeba vody podle počtu osob"_s);
    createControls();
    connectEvents();
    showWay();
}

void DemandWindow::createControls()
{
    const auto label = [this](const QString& name, int left, int top, int width, const QString& text,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* made = static_cast<Label*>(createControl(*this, {Kind::Label, name, left, top, width, lineHeight, text}));
        made->setAlignment(alignment);
        return made;
    };
    const auto field = [this](const QString& name, int left, int top, int width, const QString& text) {
        return static_cast<QLineEdit*>(createControl(*this, {Kind::TextBox, name, left, top, width, lineHeight, text}));
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    m_byPersons = static_cast<QRadioButton*>(
        createControl(*this, {Kind::OptionButton, u"podleOsob"_s, 240, 120, 2400, 300, u"podle počtu &osob"_s}));
    m_byDoses = static_cast<QRadioButton*>(
        createControl(*this, {Kind::OptionButton, u"podleDavek"_s, 2760, 120, 3000, 300, u"podle &dávek (tab. 2)"_s}));
    // Checked before connectEvents runs, so it starts no calculation while fields are still
    // missing.
    m_byPersons->setChecked(true);

    // Caption and field both join m_personsPart, so showWay hides them together. The caption ends
    // at 240 + 4740 = 4980, 120 short of the field.
    const auto personsRow = [&](std::size_t i, const QString& name, const QString& caption, const QString& text) {
        m_personsPart.push_back(label(u"popis_"_s + name, 240, rowTop(i), countLeft - 360, caption));
        auto* made = field(name, countLeft, rowTop(i), fieldWidth, text);
        m_personsPart.push_back(made);
        return made;
    };
    m_persons = personsRow(0, u"osoby"_s, u"Počet osob"_s, QString::number(parameters::persons.defaultValue));
    m_litres = personsRow(1, u"litry"_s, u"Litrů vody 55 °C na osobu a den (tab. 3 a 4: 82)"_s,
                          QString::number(parameters::litresPerPerson.defaultValue));
    m_flats = personsRow(2, u"byty"_s, u"Počet bytů (nejméně %1 l na byt a den)"_s.arg(parameters::litresPerFlat),
                         QString::number(parameters::flats.defaultValue));

    // The activities, their doses and their names, as the core's table has them.
    m_dosesPart = {label(u"popisCinnost"_s, 240, headingTop, 3600, u"činnost"_s),
                   label(u"popisDavka"_s, 3900, headingTop, 1140, u"dávka"_s),
                   label(u"popisPocet"_s, countLeft - 120, headingTop, fieldWidth + 120, u"dávek/den"_s, right),
                   label(u"popisObjemDavek"_s, 6060, headingTop, 900, u"objem (l)"_s, right)};
    // Control names count from 1 and the arrays from 0, so i = 0 makes number 1. The counts start
    // empty, and the litres beside them stay blank until showDemand fills them.
    for (std::size_t i = 0; i < demand::doses.size(); ++i) {
        const demand::Dose& dose = demand::doses[i];
        const int number = static_cast<int>(i) + 1;
        m_dosesPart.push_back(
            label(controlName(u"cinnost"_s, number), 240, rowTop(i), 3600, fromUtf8(demand::activityText(dose))));
        m_dosesPart.push_back(
            label(controlName(u"davka"_s, number), 3900, rowTop(i), 1140, fromUtf8(demand::doseText(dose))));
        m_counts[i] = field(controlName(u"davky"_s, number), countLeft, rowTop(i), fieldWidth, QString());
        m_dosesPart.push_back(m_counts[i]);
        m_doseLitres[i] = label(controlName(u"objemDavek"_s, number), 6060, rowTop(i), 900, QString(), right);
        m_dosesPart.push_back(m_doseLitres[i]);
    }

    // The profile joins neither part list, so it stays visible whichever way is chosen.
    label(u"popisProfil"_s, profileLeft, 120, 3240, u"Profil dne (pro byty 0, 35, 50, 15 %)"_s);
    label(u"popisInterval"_s, profileLeft, headingTop, 960, u"interval"_s);
    label(u"popisPodil"_s, shareLeft - 240, headingTop, shareWidth + 240, u"podíl (%)"_s, right);
    label(u"popisObjem"_s, profileLitresLeft, headingTop, litresWidth, u"objem (l)"_s, right);
    // An interval runs between two neighbouring bounds, so profileHours needs one entry more than
    // there are rows.
    for (std::size_t i = 0; i < demand::intervalCount; ++i) {
        const int number = static_cast<int>(i) + 1;
        label(controlName(u"interval"_s, number), profileLeft, rowTop(i), 960,
              u"%1 až %2 h"_s.arg(demand::profileHours[i]).arg(demand::profileHours[i + 1]));
        m_shares[i] = field(controlName(u"podil"_s, number), shareLeft, rowTop(i), shareWidth,
                            QString::number(demand::residentialProfile.percent[i]));
        m_rows[i] = label(controlName(u"objem"_s, number), profileLitresLeft, rowTop(i), litresWidth, QString(), right);
    }
    // Four lines: the longest refusal wraps.
    m_basis = static_cast<Label*>(
        createControl(*this, {Kind::Label, u"zaklad"_s, profileLeft, rowTop(demand::intervalCount) + 120, 3240, 1320}));
    // With four rows the label starts at 840 + 4 * 330 + 120 = 2280 and ends 1320 lower at 3600,
    // just above the buttons at 3720.
    m_basis->setWordWrap(true);
    m_basis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_apply = static_cast<QPushButton*>(
        createControl(*this, {Kind::Button, u"pouzit"_s, 8040, 3720, 1200, 420, u"Použít"_s}));
    m_close = static_cast<QPushButton*>(
        createControl(*this, {Kind::Button, u"zavrit"_s, 9360, 3720, 1200, 420, u"Zavřít"_s}));
    m_apply->setDefault(true);
}

void DemandWindow::connectEvents()
{
    // The two options exclude each other, so choosing either one toggles this one and a single
    // connection is enough.
    connect(m_byDoses, &QRadioButton::toggled, this, &DemandWindow::showWay);
    // textChanged also fires for text set by the program, so openWith recalculates through these
    // connections too.
    for (QLineEdit* field : {m_persons, m_litres, m_flats})
        connect(field, &QLineEdit::textChanged, this, &DemandWindow::showDemand);
    for (QLineEdit* count : m_counts)
        connect(count, &QLineEdit::textChanged, this, &DemandWindow::showDemand);
    for (QLineEdit* share : m_shares)
        connect(share, &QLineEdit::textChanged, this, &DemandWindow::showDemand);
    connect(m_apply, &QPushButton::clicked, this, &DemandWindow::onApply);
    // Hiding keeps the window for showDemandWindow to find again, with the shares and dose counts
    // as they were left.
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    leaveOnEscape([this] { m_close->click(); });
}

// Refills the three persons fields and nothing else. For a design without persons the defaults go
// in and the way last chosen stays.
void DemandWindow::openWith(const std::optional<demand::Persons>& persons)
{
    const demand::Persons shown = persons.value_or(demand::Persons{});
    m_persons->setText(QString::number(shown.persons));
    m_litres->setText(QString::number(shown.litresPerPerson));
    m_flats->setText(QString::number(shown.flats));
    if (persons)
        m_byPersons->setChecked(true);
    // Unchanged texts and an option already checked emit nothing, so the display is refreshed here
    // in any case.
    showWay();
}

bool DemandWindow::byDoses() const
{
    return m_byDoses->isChecked();
}

void DemandWindow::showWay()
{
    // The two groups are shown in turn, and the demand is worked out again afterwards because the
    // other way reads other fields.
    for (QWidget* control : m_personsPart)
        control->setVisible(!byDoses());
    for (QWidget* control : m_dosesPart)
        control->setVisible(byDoses());
    showDemand();
}

QWidget* DemandWindow::firstField() const
{
    return byDoses() ? static_cast<QWidget*>(m_counts.front()) : m_persons;
}

// Takes the shares and the fields of the chosen way alone, so a wrong entry in the hidden part
// refuses nothing. The core's readers do the checking, and their problem is passed on unchanged.
Outcome<DemandWindow::Reading> DemandWindow::readFields() const
{
    std::array<std::string, demand::intervalCount> shares;
    for (std::size_t i = 0; i < m_shares.size(); ++i)
        shares[i] = utf8(m_shares[i]->text());
    if (byDoses()) {
        demand::TypedDoses typed{{}, shares};
        for (std::size_t i = 0; i < m_counts.size(); ++i)
            typed.counts[i] = utf8(m_counts[i]->text());
        const auto doses = demand::readTypedDoses(typed);
        if (!doses)
            return doses.problem();
        // A day from doses carries no persons, so onApply hands fromDemand an empty value for
        // them.
        return Reading{doses->day, std::nullopt, doses->litres, demand::dosesDayText(doses->day),
                       demand::dosesText(doses->counts)};
    }
    const auto persons =
        demand::readTypedPersons({utf8(m_persons->text()), utf8(m_litres->text()), utf8(m_flats->text()), shares});
    if (!persons)
        return persons.problem();
    return Reading{persons->day, persons->persons, std::nullopt,
                   demand::personsDayText(persons->persons, persons->day), demand::personsText(persons->persons)};
}

QLineEdit* DemandWindow::fieldAt(const DesignField& field) const
{
    // Cast to std::size_t, a negative index becomes huge and fails the bound check like one past
    // the end; both give null.
    const auto at = [&field](const auto& fields) {
        const auto index = static_cast<std::size_t>(field.index);
        return index < fields.size() ? fields[index] : nullptr;
    };
    switch (field.kind) {
    case DesignField::Kind::Persons:
        return m_persons;
    case DesignField::Kind::LitresPerPerson:
        return m_litres;
    case DesignField::Kind::Flats:
        return m_flats;
    case DesignField::Kind::DoseCount:
        return at(m_counts);
    case DesignField::Kind::ProfileShare:
        return at(m_shares);
    // Null makes showDemand colour nothing for this field; the refusal's message still appears.
    default:
        return nullptr;
    }
}

void DemandWindow::showDemand()
{
    // One reading serves the whole display, so rows, litres and message agree. The palettes are
    // reset before a refused field is marked, or a field since corrected would stay red.
    const auto read = readFields();
    // The refused field's text in the refusal's red.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setPalette(QPalette());
    if (!read)
        for (const DesignField& field : read.problem().fields)
            if (QLineEdit* refused = fieldAt(field)) {
                // Changing one colour in a copy of the field's own palette leaves its other
                // colours as they are.
                QPalette red = refused->palette();
                red.setColor(QPalette::Text, colors::problemText());
                refused->setPalette(red);
            }
    // A refusal empties the rows, so figures from an earlier entry do not stand beside it.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setText(read ? QString::number(read->day.rows[i]) : QString());
    // A day by persons has no doseLitres, hence the second test before the value is dereferenced.
    for (std::size_t i = 0; i < m_doseLitres.size(); ++i)
        m_doseLitres[i]->setText(read && read->doseLitres ? QString::number((*read->doseLitres)[i]) : QString());
    m_basis->setText(fromUtf8(read ? read->said : read.problem().message));
    m_basis->setForeColor(read ? palette().color(QPalette::WindowText) : colors::problemText());
}

void DemandWindow::onApply()
{
    const auto read = readFields();
    if (!read) {
        showMessage(this, fromUtf8(read.problem().message));
        return;
    }
    // Asked only once the fields give a valid day. A false answer leaves this window open and the
    // current design untouched.
    if (!keepUnsavedWork(m_shell, this))
        return;
    // A new design: the rows of the day, every other value the defaults.
    const auto design = edit::fromDemand(Design{}, read->day, read->persons);
    // Fields that read well can still be refused as a design; the window then stays open for a
    // correction.
    if (!design) {
        showMessage(this, fromUtf8(design.problem().message));
        return;
    }
    hide();
    m_shell.loadDesignIntoWindows(*design);
    // The source text is kept together with the very schedule it describes, once that schedule is
    // in the windows. The history starts last, after the new design is in place.
    m_shell.keepWorkedOutRows({design->schedule, read->source});
    m_shell.startHistory();
}

void showDemandWindow(Shell& shell, QWidget* owner)
{
    // The search covers the owner's direct children by the name given to Form in the constructor,
    // so a second owner gets a window of its own.
    auto* window = owner->findChild<DemandWindow*>(u"DemandWindow"_s, Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new DemandWindow(shell, owner);
        // Placed only when created; later openings leave the window where the user moved it.
        window->move(owner->mapToGlobal(QPoint(24, 24)));
        window->keepOnScreen();
    }
    window->openWith(designShown(shell).persons);
    window->show();
    window->raise();
    window->activateWindow();
    // Has to follow openWith, which may switch the way and with it the field that comes first.
    window->moveFocus(window->firstField());
}

}  // namespace termiva::ui
