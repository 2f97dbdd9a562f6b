#include "schedule_window.h"

#include "demand_window.h"

#include "core/design_editor.h"
#include "core/design_file.h"
#include "core/design_state.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "core/parameters.h"
#include "core/preset_curves.h"
#include "core/schedule.h"
#include "core/schedule_entry.h"
#include "core/typed_text.h"
#include "design_files.h"
#include "shell.h"
#include "toolkit/core_text.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/message_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/typed_entry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>
#include <variant>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

using Kind = ControlLayout::Kind;
namespace entry = schedule_entry;

const QString warningTitle = u"Upozornění"_s;
const QString twentyOneBlanks(21, u' ');

int rowTop(int k)
{
    return 2040 + 360 * (k - 1);
}

// The end label of row 14 starts out holding one blank, as the layout has it;
// a row cleared again starts out as it did.
QString initialEnd(int k)
{
    return k == 14 ? u" "_s : QString();
}

}  // namespace

ScheduleWindow::ScheduleWindow(Shell& shell) : Form(u"form1"_s, 4800, 7830), m_shell(shell)
{
    setWindowTitle(u"Zadávání množství vody"_s);
    // No border and no task-bar entry: the window stands where it was placed.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    createMenu();
    placeAtTwips(2385, 2055);
    createControls();
    createRows();
    connectEvents();
    connectTypedEntries();
}

void ScheduleWindow::createControls()
{
    auto label = [this](const ControlLayout& entry) { return static_cast<Label*>(createControl(*this, entry)); };
    m_periodEndPrompt = label({Kind::Label, u"Label1(1)"_s, 120, 240, 2535, 255,
                               u"Zadej konec periody odběru vody"_s + twentyOneBlanks});
    m_periodEnd = label({Kind::Label, u"Label3(1)"_s, 2880, 240, 495, 255, u"24,0"_s});
    m_startHeading = label({Kind::Label, u"Label4(0)"_s, 240, 1560, 735, 375, u"Čas začátek"_s});
    m_endHeading = label({Kind::Label, u"Label5"_s, 1200, 1560, 495, 375, u"Čas konec"_s});
    m_volumeHeading = label({Kind::Label, u"Label6"_s, 1920, 1560, 1095, 495, u"Potřeba vody           [ l ]"_s});
    m_startHeading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_endHeading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_periodStartPrompt = label({Kind::Label, u"Label1(0)"_s, 480, 8640, 2535, 255,
                                 u"Zadej začátek periody odběru vody"_s + twentyOneBlanks});
    m_periodStart = label({Kind::Label, u"Label3(0)"_s, 3240, 8640, 495, 255, u"00,00"_s});
    m_periodEnd->setClockTip(true);
    m_periodStart->setClockTip(true);

    m_periodEndBar = static_cast<ScrollBar*>(createControl(*this, {Kind::ScrollBar, u"VScroll2(1)"_s, 3480, 240, 255, 375}));
    // Half hours, from the period start up to 48 h; the bar stands where
    // "24,0" is, so its first click gives 23,5 or 24,5.
    m_periodEndBar->setLimits(0, parameters::halfHours(parameters::longestPeriod));
    m_periodEndBar->place(parameters::halfHours(parameters::defaultPeriodEnd));
    m_ok = static_cast<QPushButton*>(createControl(*this, {Kind::Button, u"Oki"_s, 3960, 240, 495, 375, u"OK"_s}));
    m_curveNumber = static_cast<QLineEdit*>(
        createControl(*this, {Kind::TextBox, u"Text2"_s, 2280, 1200, 375, 285, u"1"_s, false}));
    m_loadCurve = static_cast<QPushButton*>(
        createControl(*this, {Kind::Button, u"heslo"_s, 2760, 1200, 375, 255, u"OK"_s, false}));
    m_closePanel = static_cast<QPushButton*>(
        createControl(*this, {Kind::Button, u"cancel"_s, 3240, 1200, 735, 255, u"Opusť"_s, false}));
    m_timeLabelCount = static_cast<QLineEdit*>(
        createControl(*this, {Kind::TextBox, u"Text1"_s, 1920, 7920, 1335, 285, u"Text1"_s, false}));
    m_periodStartBar = static_cast<ScrollBar*>(
        createControl(*this, {Kind::ScrollBar, u"VScroll3(0)"_s, 3840, 8520, 255, 495}));
    m_periodStartBar->setLimits(0, parameters::halfHours(parameters::longestPeriod));
}

void ScheduleWindow::createRows()
{
    // Labels first, then the cover, then everything else: the cover lies in
    // front of every label, and no label ever covers a bar, box or button.
    for (int k = 1; k <= rows + 1; ++k) {
        const int y = rowTop(k);
        const bool firstRow = k == 1;
        auto timeLabel = [&](int i, int left, const QString& text) {
            auto* time = static_cast<Label*>(createControl(*this, {Kind::Label, controlName(u"cas"_s, i), left, y,
                                                                   495, 255, text, firstRow}));
            time->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            time->setClockTip(true);
            m_times.add(i, time);
        };
        timeLabel(2 * k - 1, 360, firstRow ? u"00,00"_s : QString());
        timeLabel(2 * k, 1080, firstRow ? u" "_s : initialEnd(k));
        auto* volume = static_cast<Label*>(createControl(
            *this, {Kind::Label, controlName(u"spotřeba"_s, 2 * k), 1920, y, 615, 255, u" "_s, firstRow}));
        volume->setBackColor(colors::white());
        m_volumes.add(2 * k, volume);
    }
    m_times[1]->setBackColor(colors::white());
    m_times[2]->setBackColor(colors::white());

    m_cover = static_cast<Label*>(createControl(*this, {Kind::Label, u"Label2"_s, 120, 1560, 4455, 6975, u" "_s}));
    // The preset prompt stays legible over the headings a clear cover shows.
    m_cover->setTextBackdrop(true);

    for (int k = 1; k <= rows; ++k) {
        const int y = rowTop(k);
        for (int i : {2 * k - 1, 2 * k}) {
            m_timeBars.add(i, static_cast<ScrollBar*>(createControl(
                *this, {Kind::ScrollBar, controlName(u"VScroll1"_s, i), i % 2 ? 840 : 1560, y, 255, 255, {}, false})));
        }
        m_volumeBars.add(2 * k, static_cast<ScrollBar*>(createControl(
            *this, {Kind::ScrollBar, controlName(u"VScrollmno"_s, 2 * k), 2520, y, 255, 255, {}, false})));
        setInitialBars(k);

        auto* next = static_cast<QCheckBox*>(createControl(
            *this, {Kind::CheckBox, controlName(u"Check1"_s, 2 * k), 2760, y - 120, k <= 2 ? 975 : 1095, 375,
                    k == 10 ? u"další"_s : u"Další"_s, false}));
        m_next.add(2 * k, next);
        auto* close = static_cast<QCheckBox*>(createControl(
            *this, {Kind::CheckBox, controlName(u"konec"_s, k), 3600, y - 120, 975, 375, u"Konec intervalů"_s, false}));
        m_close.add(k, close);
    }
}

void ScheduleWindow::createMenu()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menu"_s);
    auto action = [](QMenu* menu, const QString& name, const QString& caption) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        return item;
    };
    auto separator = [](QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); };

    // Files come first, where every desktop program keeps them; the menus
    // after it are the program's own, unchanged.
    QMenu* files = addDesignMenu(menuBar, m_shell, this, DesignMenu::Schedule);
    files->addSeparator();
    QAction* removeRow = action(files, u"odebratInterval"_s, u"Odebrat poslední interval"_s);
    connect(removeRow, &QAction::triggered, this, [this] { asOneEdit([this] { removeLastRow(); }); });
    QAction* done = action(files, u"hotovo"_s, u"Hotovo"_s);
    done->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(done, &QAction::triggered, this, &ScheduleWindow::finishRows);
    // After the entries a menu walk by the keys has always counted on, and
    // before the demand window's, which ends the menu.
    files->addSeparator();
    addUndoEntries(files, m_shell, this);
    files->addSeparator();
    connect(action(files, u"potrebaOsob"_s, u"Potřeba vody podle počtu osob…"_s), &QAction::triggered, this,
            [this] { showDemandWindow(m_shell, this); });

    QMenu* program = menuBar->addMenu(u"O programu"_s);
    program->setObjectName(u"programm"_s);
    program->menuAction()->setObjectName(u"programm"_s);
    action(program, u"napln"_s, u"Náplň"_s);
    QAction* contact = action(program, u"kontakt"_s, u"Kontakt"_s);
    separator(program, u"mez"_s);
    action(program, u"nastaveni"_s, u"Nastavení"_s);

    menuBar->addAction(QString())->setObjectName(u"me"_s);

    QMenu* tables = menuBar->addMenu(u"Tabulky z ČSN 06 0320"_s);
    tables->setObjectName(u"tabulky"_s);
    tables->menuAction()->setObjectName(u"tabulky"_s);
    action(tables, u"tab1"_s, u"Tab.1-Charakteristika výtoků"_s);
    action(tables, u"tab2"_s, u"Tab.2-Potřeba TUV o teplotě 55oC"_s);
    action(tables, u"tab3"_s, u"Tab3.-Bilance potřeby TUV "_s);
    action(tables, u"tab4"_s, u"Tab4.-Potřeba TUV pro jednu osobu a den v bytě"_s);
    action(tables, u"tab5"_s, u"Tab5-Součinitel současnosti pro bytové objekty"_s);
    separator(tables, u"mer"_s);
    action(tables, u"byty"_s, u"Průběh potřeby vody pro bytové objekty"_s);

    QAction* quit = menuBar->addAction(u"Konec"_s);
    quit->setObjectName(u"endik"_s);

    connect(contact, &QAction::triggered, this, [this] { m_shell.showNoticeWindow(); });
    connect(menuBar->findChild<QAction*>(u"napln"_s), &QAction::triggered, this, [this] { m_shell.showHelpWindow(); });
    connect(menuBar->findChild<QAction*>(u"nastaveni"_s), &QAction::triggered, this,
            [this] { m_shell.showStepSettingsWindow(); });
    for (int number = 1; number <= 5; ++number)
        connect(menuBar->findChild<QAction*>(u"tab%1"_s.arg(number)), &QAction::triggered, this,
                [this, number] { m_shell.showTableWindow(number); });
    connect(menuBar->findChild<QAction*>(u"byty"_s), &QAction::triggered, this, [this] { m_shell.showProfileWindow(); });
    connect(quit, &QAction::triggered, this, [this] { m_shell.endAfterAsking(this); });
    setMenuBar(menuBar);
}

void ScheduleWindow::connectEvents()
{
    connect(m_ok, &QPushButton::clicked, this, &ScheduleWindow::onOk);
    connect(m_periodEndBar, &ScrollBar::changed, this, [this] { asOneEdit([this] { onPeriodEndChanged(); }); });
    connect(m_periodStartBar, &ScrollBar::changed, this, [this] { asOneEdit([this] { onPeriodStartChanged(); }); });
    for (const auto& [i, bar] : m_timeBars) {
        // A time the focus alone writes goes with the edit that follows.
        connect(bar, &ScrollBar::gotFocus, this, [this, i = i] {
            ++m_editDepth;
            onTimeBarFocus(i);
            --m_editDepth;
        });
        connect(bar, &ScrollBar::changed, this, [this, i = i] { asOneEdit([this, i] { onTimeChanged(i); }); });
    }
    for (const auto& [n, bar] : m_volumeBars)
        connect(bar, &ScrollBar::changed, this, [this, n = n] { asOneEdit([this, n] { onVolumeChanged(n); }); });
    for (const auto& [n, box] : m_next)
        connect(box, &QCheckBox::clicked, this, [this, n = n] { asOneEdit([this, n] { onNextRow(n); }); });
    for (const auto& [k, box] : m_close)
        connect(box, &QCheckBox::clicked, this, [this, k = k] { onCloseSchedule(k); });

    const std::pair<Label*, QString> headings[] = {
        {m_startHeading, u"Zadej dobu začátku ohřevu "_s},
        {m_endHeading, u"Zadej dobu konce ohřevu "_s},
        {m_volumeHeading, u"Zadej spotřebu v litrech pro daný interval "_s},
    };
    for (const auto& [heading, message] : headings)
        connect(heading, &Label::clicked, this, [this, message = message] { showMessage(this, message, MessageButtons::Ok, u"info"_s); });

    connect(this, &Form::rightButtonPressed, this, &ScheduleWindow::onRightButton);
    connect(m_closePanel, &QPushButton::clicked, this, &ScheduleWindow::onClosePanel);
    connect(m_loadCurve, &QPushButton::clicked, this, &ScheduleWindow::onLoadCurve);
}

// Every value a bar sets can be typed over its label instead; it goes
// through the bar's own change, limits and messages.
void ScheduleWindow::connectTypedEntries()
{
    TypedEntry::attach(
        m_periodEndBar, m_periodEnd,
        [this](const QString& typed) {
            return checkedValue(edit::typedPeriodEnd(utf8(m_periodStart->text()), utf8(typed)));
        },
        [this](int position) {
            moveBarAsIfMoved(m_periodEndBar, position,
                             entry::periodEndMinimum(utf8(m_periodStart->text())).value_or(0),
                             parameters::halfHours(parameters::longestPeriod));
        });

    for (const auto& [i, bar] : m_timeBars) {
        TypedEntry::attach(
            bar, m_times[i],
            [this, i = i](const QString& typed) {
                return checkedValue(edit::typedTime(scheduleLabels(), i, navrh().krok, utf8(typed)));
            },
            [this, i = i](int position) {
                const auto upper = entry::stepsIn(utf8(m_periodEnd->text()), navrh().krok);
                moveBarAsIfMoved(m_timeBars[i], position, timeLowerLimit(i), upper.value_or(0));
            });
    }

    for (const auto& [n, bar] : m_volumeBars) {
        TypedEntry::attach(
            bar, m_volumes[n],
            [this, n = n](const QString& typed) {
                return checkedValue(edit::typedVolume(rowsShown(), static_cast<std::size_t>(n / 2 - 1), utf8(typed)));
            },
            [this, n = n](int litres) {
                // The bar stands at the step below the typed litres; a volume
                // beyond the bar's end moves its end out to it, so that its
                // arrows go on from there, ten litres a step.
                ScrollBar* volumeBar = m_volumeBars[n];
                {
                    const QSignalBlocker quiet(volumeBar);
                    if (litres / 10 > volumeBar->max())
                        volumeBar->setMax(litres / 10);
                    volumeBar->setValue(litres / 10);
                }
                asOneEdit([this, n, litres] { onVolumeChanged(n, litres); });
            });
    }
}

int ScheduleWindow::timeLowerLimit(int i) const
{
    // As the bar's change sets it.
    return edit::earliestTime(scheduleLabels(), i, navrh().krok);
}

void ScheduleWindow::asOneEdit(const std::function<void()>& change)
{
    ++m_editDepth;
    change();
    // Once the schedule is closed the heater window holds the design, and
    // only rows reopened are entered again.
    if (--m_editDepth == 0 && (!m_shell.isHeaterWindowLoaded() || isReopened()))
        m_shell.recordDesign();
}

Navrh& ScheduleWindow::navrh() const
{
    return m_shell.navrh();
}

QString ScheduleWindow::cas(int i) const
{
    return m_times[i]->text();
}

void ScheduleWindow::setCas(int i, const QString& text)
{
    m_times[i]->setText(text);
}

// A time bar takes the limits its next change would give it and the
// position of the time its label shows. A label without a time (empty, or
// the blank of a row not yet set) leaves its bar alone.
void ScheduleWindow::placeTimeBar(int i)
{
    const Navrh& design = navrh();
    const auto position = entry::stepsIn(utf8(cas(i)), design.krok);
    const auto upper = entry::stepsIn(utf8(m_periodEnd->text()), design.krok);
    auto lower = entry::stepsIn(utf8(m_periodStart->text()), design.krok);
    if (i > 1) {
        if (const auto previous = entry::stepsIn(utf8(cas(i - 1)), design.krok))
            lower = previous;
    }
    if (!position || !upper || !lower)
        return;
    // A preset curve's times run to 24 h over any period: the bar reaches
    // them until its next change takes the period's limits again.
    m_timeBars[i]->place(*position, std::min(*lower, *position), std::max(*upper, *position));
}

void ScheduleWindow::placeVolumeBar(int n)
{
    // Ten litres a step.
    if (const auto position = entry::stepsIn(utf8(m_volumes[n]->text()), Fixed4::fromInt(10)))
        m_volumeBars[n]->place(*position);
}

void ScheduleWindow::placeBarsAtLabels()
{
    for (int i = 1; i <= 2 * rows; ++i)
        placeTimeBar(i);
    for (int n = 2; n <= 2 * rows; n += 2)
        placeVolumeBar(n);
    if (const auto end = entry::stepsIn(utf8(m_periodEnd->text()), Fixed4::fromRaw(5000)))
        m_periodEndBar->place(*end);
}

QString ScheduleWindow::periodStartText() const
{
    return m_periodStart->text();
}

QString ScheduleWindow::periodEndText() const
{
    return m_periodEnd->text();
}

void ScheduleWindow::setRowsInUse(int rows)
{
    m_rowsInUse = rows;
    m_timeLabelCount->setText(QString::number(2 * rows));
}

ScheduleLabels ScheduleWindow::scheduleLabels() const
{
    ScheduleLabels labels;
    labels.cas.resize(2 * rows + 3);
    labels.spotreba.resize(2 * rows + 3);
    for (const auto& [i, label] : m_times)
        labels.cas[static_cast<std::size_t>(i)] = utf8(label->text());
    for (const auto& [i, label] : m_volumes)
        labels.spotreba[static_cast<std::size_t>(i)] = utf8(label->text());
    labels.rows = m_rowsInUse;
    labels.periodStart = utf8(m_periodStart->text());
    labels.periodEnd = utf8(m_periodEnd->text());
    labels.pridanKonec = navrh().pridanKonec;
    return labels;
}

void ScheduleWindow::drawLabels(const ScheduleLabels& labels)
{
    for (const auto& [i, label] : m_times) {
        if (static_cast<std::size_t>(i) < labels.cas.size())
            label->setText(fromUtf8(labels.cas[static_cast<std::size_t>(i)]));
    }
    for (const auto& [n, label] : m_volumes) {
        if (static_cast<std::size_t>(n) < labels.spotreba.size())
            label->setText(fromUtf8(labels.spotreba[static_cast<std::size_t>(n)]));
    }
}

Schedule ScheduleWindow::rowsShown() const
{
    Schedule shown;
    shown.periodStart = utf8(m_periodStart->text());
    shown.periodEnd = utf8(m_periodEnd->text());
    // Up to the last row that holds a text, blank rows before it kept in
    // their places.
    int last = 0;
    for (int k = 1; k <= rows + 1; ++k) {
        if (!(cas(2 * k - 1) + cas(2 * k) + m_volumes[2 * k]->text()).trimmed().isEmpty())
            last = k;
    }
    for (int k = 1; k <= last; ++k)
        shown.intervals.push_back({utf8(cas(2 * k - 1)), utf8(cas(2 * k)), utf8(m_volumes[2 * k]->text())});
    return shown;
}

Outcome<Schedule> ScheduleWindow::schedule() const
{
    return readSchedule(scheduleLabels());
}

Outcome<Schedule> ScheduleWindow::checkedSchedule() const
{
    return readCheckedSchedule(scheduleLabels());
}

void ScheduleWindow::onLoad()
{
    navrh().krok = Fixed4::fromRaw(5000);
    navrh().maxCasIndex = Fixed4{};
    // Rows 14 to 16 keep the button face until a volume entry colours them.
    for (int i = 1; i <= 26; ++i)
        m_times[i]->setBackColor(colors::white());
    // Nothing entered yet: ending now loses nothing.
    m_shell.keepDesign();
    m_shell.startHistory();
    m_shell.showNoticeWindow();
}

void ScheduleWindow::onOk()
{
    m_cover->setTransparent(true);
    // The row's bars first: hiding OK then hands the keyboard to row 1's
    // start, the next control in the tab order.
    m_timeBars[1]->show();
    m_timeBars[2]->show();
    m_volumeBars[2]->show();
    m_ok->hide();
}

void ScheduleWindow::onPeriodEndChanged()
{
    if (const auto minimum = entry::periodEndMinimum(utf8(m_periodStart->text())))
        m_periodEndBar->setMin(*minimum);
    m_periodEnd->setText(fromUtf8(entry::halfHoursText(m_periodEndBar->value())));
}

void ScheduleWindow::onPeriodStartChanged()
{
    const QString start = fromUtf8(entry::halfHoursText(m_periodStartBar->value()));
    m_periodStart->setText(start);
    setCas(1, start);
}

// The limits come from texts this window writes itself ("00.00" times,
// "00.0" period ends) or a preset's whole hours, all numbers, divided by a
// step of at least 0,017 h, so within the 16-bit range. The one text that
// holds no number, the blank end of a row not yet set, leaves the limit as
// it is.
void ScheduleWindow::onTimeBarFocus(int i)
{
    if (i < 3 || cas(i - 1).isEmpty())
        return;
    // Raising the lower limit moves the bar's value, and its change handler
    // runs at once: a new start jumps to the previous end.
    if (const auto steps = entry::stepsIn(utf8(cas(i - 1)), navrh().krok))
        m_timeBars[i]->setMin(*steps);
}

void ScheduleWindow::onTimeChanged(int i)
{
    Navrh& design = navrh();
    if (Fixed4::fromInt(i) > design.maxCasIndex)
        design.maxCasIndex = Fixed4::fromInt(i);
    ScrollBar* bar = m_timeBars[i];
    if (const auto upper = entry::stepsIn(utf8(m_periodEnd->text()), design.krok))
        bar->setMax(*upper);
    if (const auto lower = entry::stepsIn(utf8(m_periodStart->text()), design.krok))
        bar->setMin(*lower);

    if (i % 2 == 0 && cas(i - 1).isEmpty()) {
        // An end moved before its start: the start takes the focus instead.
        moveFocus(m_timeBars[i - 1]);
    } else {
        if (i > 1) {
            if (const auto lower = entry::stepsIn(utf8(cas(i - 1)), design.krok))
                bar->setMin(*lower);
        }
        // Where a shortened period leaves the previous time beyond its end,
        // the bar's limits cross and its value may lie below that time; the
        // time written never does, so no row runs backwards.
        setCas(i, fromUtf8(edit::timeWritten(scheduleLabels(), i, bar->value(), design.krok)));
        // The following bars are raised one after another through their
        // got-focus and change handlers until one already lies later.
        if (i > 1 && m_timeBars.contains(i + 1) && !cas(i + 1).isEmpty())
            moveFocus(m_timeBars[i + 1]);
    }

    // Later labels that do not lie after the edited time take it, and their
    // bars stand at it.
    const int highest = static_cast<int>(design.maxCasIndex.raw() / Fixed4::scale);
    const ScheduleLabels pushed = edit::withLaterTimesPushed(scheduleLabels(), i, highest);
    drawLabels(pushed);
    const std::string& edited = pushed.cas[static_cast<std::size_t>(i)];
    for (int j = i + 1; j <= highest && m_times.contains(j); ++j) {
        if (pushed.cas[static_cast<std::size_t>(j)] == edited)
            placeTimeBar(j);
    }
}

void ScheduleWindow::onVolumeChanged(int n, std::optional<int> typedLitres)
{
    Navrh& design = navrh();
    design.posledniMnoIndex = static_cast<std::int16_t>(n);
    setRowsInUse(n / 2);
    if (n > 2) {
        for (int m = 2; m <= n; m += 2) {
            if (m_next[m]->isVisible()) {
                m_next[m]->hide();
                m_close[m / 2]->hide();
            }
        }
    }

    const edit::VolumeSet set = edit::volumeSet(scheduleLabels(), n);
    if (!cas(n - 1).isEmpty() && !cas(n).isEmpty()) {
        const bool pause = set.pause;
        if (set.refused) {
            beep();
            showMessage(this, fromUtf8(set.refused->message), MessageButtons::Ok, warningTitle);
            return;
        }
        // On a reopened schedule the rows below make room for the pause,
        // and the row keeps the volume just set.
        if (pause && n / 2 < m_reopenedRows && !shiftRowsDown(n / 2 + 1))
            return;
        // Taken before the pause row is written: its bars then go back to
        // the labels, the pause's volume among them.
        const QString setLitres = typedLitres ? QString::number(*typedLitres)
                                              : fromUtf8(entry::volumeText(m_volumeBars[n]->value()).value_or("0"));
        if (pause)
            insertPauseRow(n);
        if (pause && m_reopenedRows > 0) {
            m_volumes[n + 2]->setText(setLitres);
            setRowBars(n / 2 + 1);
        }
        if (cas(n) != u" "_s) {
            if (!pause) {
                m_next[n]->show();
                m_close[n / 2]->show();
                m_volumes[n]->setBackColor(colors::white());
                if (typedLitres)
                    m_volumes[n]->setText(QString::number(*typedLitres));
                else if (const auto litres = entry::volumeText(m_volumeBars[n]->value()))
                    m_volumes[n]->setText(fromUtf8(*litres));
            } else {
                m_volumes[n]->setText(u"0"_s);
                m_volumes[n + 2]->setBackColor(colors::lightYellow());
            }
        } else {
            moveFocus(m_timeBars[n]);
        }
    }

    if (set.lateFirstDraw)
        moveLateFirstDraw(n);

    const QColor colour = m_volumes[n]->text() == u"0"_s ? colors::buttonFace() : colors::white();
    for (Label* label : {m_times[n - 1], m_times[n], m_volumes[n]})
        label->setBackColor(colour);

    if (m_reopenedRows > n / 2) {
        // A row above the last one changed: the schedule still ends where it did.
        design.posledniMnoIndex = static_cast<std::int16_t>(2 * m_reopenedRows);
        setRowsInUse(m_reopenedRows);
        m_next[n]->hide();
        m_close[n / 2]->hide();
    } else if (m_reopenedRows > 0) {
        m_reopenedRows = n / 2;
    }
}

void ScheduleWindow::timesWrittenUpTo(int i)
{
    // Times the window writes by itself count as moved: a later edit pushes
    // them forward like any other, so no row is left running backwards. A
    // blank it copied is no time and stays out of reach, or an edit of an
    // earlier time would fill it in behind its own start.
    while (i > 0 && cas(i).trimmed().isEmpty())
        --i;
    Navrh& design = navrh();
    if (Fixed4::fromInt(i) > design.maxCasIndex)
        design.maxCasIndex = Fixed4::fromInt(i);
}

void ScheduleWindow::insertPauseRow(int n)
{
    // The pause test found both times set; a blank end (only possible in
    // rows 1 and 14 before their end is chosen) is copied as it stands.
    drawLabels(edit::withPauseRow(scheduleLabels(), n));
    timesWrittenUpTo(n + 2);
    for (Label* label : {m_times[n - 1], m_times[n], m_volumes[n]})
        label->setBackColor(colors::lightGrey());
    beep();
    placeBarsAtLabels();
    showMessage(this, u"Je zde časová prodleva a nebude požadavek na vodu?"_s, MessageButtons::Ok, warningTitle);
    if (edit::rowMayFollow(scheduleLabels(), n))
        openRow(n);
}

void ScheduleWindow::openRow(int n)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_times[n + 1], m_times[n + 2], m_timeBars[n + 1],
                                                            m_timeBars[n + 2], m_volumes[n + 2], m_volumeBars[n + 2]})
        control->show();
    m_next[n]->hide();
    m_close[n / 2]->hide();
}

void ScheduleWindow::moveLateFirstDraw(int n)
{
    if (m_reopenedRows > 1 && !shiftRowsDown(2))
        return;
    drawLabels(edit::withLateFirstDrawMoved(scheduleLabels(), navrh().krok));
    for (Label* label : {m_times[3], m_times[4], m_volumes[4]})
        label->show();
    timesWrittenUpTo(4);
    for (Label* label : {m_times[1], m_times[2], m_volumes[2]})
        label->setBackColor(colors::white());
    if (m_reopenedRows <= 1) {
        m_next[2]->hide();
        m_close[1]->hide();
    }
    for (ScrollBar* bar : {m_volumeBars[4], m_timeBars[4], m_timeBars[3]})
        bar->show();
    placeBarsAtLabels();
    showMessage(this, u"Pro přehlednost napíši, že odběr vody nebude od začátku periody"_s, MessageButtons::Ok,
                warningTitle);
    // The user goes on with the draw just entered, which now stands in row 2.
    if (n == 2)
        moveFocus(m_volumeBars[4]);
}

void ScheduleWindow::onNextRow(int n)
{
    if (!edit::rowMayFollow(scheduleLabels(), n))
        return;
    if (const auto refused = edit::nextRowRefused(n)) {
        showMessage(this, fromUtf8(refused->message), MessageButtons::Ok, warningTitle);
        return;
    }
    // The interval appended up to the period end gives way to the new row.
    if (m_reopenedRows > 0 && navrh().pridanKonec) {
        clearRow(n / 2 + 1);
        navrh().pridanKonec = false;
    }
    openRow(n);
}

bool ScheduleWindow::refuseZeroPeriod()
{
    if (const auto refused = edit::zeroPeriodRefused(rowsShown())) {
        showMessage(this, fromUtf8(refused->message), MessageButtons::Ok, warningTitle);
        return true;
    }
    return false;
}

void ScheduleWindow::onCloseSchedule(int k)
{
    Design entered;
    entered.schedule.periodStart = utf8(m_periodStart->text());
    entered.schedule.periodEnd = utf8(m_periodEnd->text());
    for (int row = 1; row <= k; ++row)
        entered.schedule.intervals.push_back({utf8(cas(2 * row - 1)), utf8(cas(2 * row)), utf8(m_volumes[2 * row]->text())});
    entered.krok = navrh().krok;
    const auto closed = edit::closeEnteredRows(std::move(entered));
    if (!closed) {
        showMessage(this, fromUtf8(closed.problem().message), MessageButtons::Ok, warningTitle);
        return;
    }
    // A box left standing on a row below the one whose volume moved last
    // closes the schedule at its own row: the total and the rows the
    // calculation reads then end there too, as the appended interval does.
    if (navrh().posledniMnoIndex != 2 * k) {
        navrh().posledniMnoIndex = static_cast<std::int16_t>(2 * k);
        setRowsInUse(k);
    }

    beep();
    const auto total = designTotalVolume(*closed);
    navrh().objemCelkem = total;
    // A reopened schedule may hold the interval appended before, or rows
    // below this one: what the schedule closes with is written afresh.
    if (m_reopenedRows > 0) {
        for (int row = k + 1; row <= rows + 1; ++row)
            clearRow(row);
        m_reopenedRows = 0;
    }
    navrh().pridanKonec = closed->pridanKonec;
    if (closed->pridanKonec) {
        const ScheduleInterval& appended = closed->schedule.intervals.back();
        setCas(2 * k + 1, fromUtf8(appended.start));
        setCas(2 * k + 2, fromUtf8(appended.end));
        m_volumes[2 * k + 2]->setText(fromUtf8(appended.volume));
        for (Label* label : {m_times[2 * k + 1], m_times[2 * k + 2], m_volumes[2 * k + 2]})
            label->show();
    }
    m_next[2 * k]->hide();
    m_close[k]->hide();
    for (const auto& [n, bar] : m_volumeBars)
        bar->hide();
    m_periodStartBar->hide();
    m_periodEndBar->hide();
    placeBarsAtLabels();
    m_shell.openHeaterWindow(total);
}

void ScheduleWindow::onRightButton()
{
    beep();
    m_cover->setText(u"Zadej číslo křivky (1-8) "_s);
    m_cover->show();
    for (QWidget* control : std::initializer_list<QWidget*>{m_curveNumber, m_loadCurve, m_closePanel})
        control->show();
    for (QWidget* control : std::initializer_list<QWidget*>{m_ok, m_periodStartPrompt, m_periodEndPrompt,
                                                            m_periodEndBar, m_periodStartBar, m_periodStart,
                                                            m_periodEnd})
        control->hide();
}

void ScheduleWindow::onClosePanel()
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_curveNumber, m_loadCurve, m_closePanel, m_cover})
        control->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{m_ok, m_periodStartPrompt, m_periodEndPrompt,
                                                            m_periodEndBar, m_periodStartBar, m_periodStart,
                                                            m_periodEnd, m_timeBars[1], m_timeBars[2],
                                                            m_volumeBars[2]})
        control->show();
}

void ScheduleWindow::onLoadCurve()
{
    const auto number = presetNumberFromText(utf8(m_curveNumber->text()));
    if (!number)
        return;
    if (refuseZeroPeriod())
        return;
    beep();
    // The curve over the period the window shows, as every front end loads it.
    Design shown;
    shown.schedule.periodEnd = utf8(m_periodEnd->text());
    shown.krok = navrh().krok;
    const edit::PresetLoad preset = edit::loadPreset(shown, *number);
    m_shell.forgetLoadedDesign();
    drawRows(preset.design);
    const auto total = designTotalVolume(preset.design);
    navrh().objemCelkem = total;
    placeBarsAtLabels();
    // Over a period that does not end at 24 h the result is not the curve's
    // day: the user hears it, as termiva-calc's users do.
    if (preset.warning) {
        QString sentence = fromUtf8(*preset.warning);
        sentence[0] = sentence[0].toUpper();
        showMessage(this, sentence + u"."_s, MessageButtons::Ok, warningTitle);
    }
    m_shell.openHeaterWindow(total);
    // A curve anyone can load again: nothing to save until it is changed.
    m_shell.keepDesign();
    m_shell.startHistory();
}

void ScheduleWindow::drawRows(const Design& design)
{
    const auto& intervals = design.schedule.intervals;
    const int rowsRead = static_cast<int>(intervals.size()) - (design.pridanKonec ? 1 : 0);
    m_periodEnd->setText(fromUtf8(design.schedule.periodEnd));
    for (int k = 1; k <= static_cast<int>(intervals.size()); ++k) {
        const ScheduleInterval& interval = intervals[static_cast<std::size_t>(k - 1)];
        setCas(2 * k - 1, fromUtf8(interval.start));
        setCas(2 * k, fromUtf8(interval.end));
        m_volumes[2 * k]->setText(fromUtf8(interval.volume));
    }
    // The interval of no draw up to the period end, shown as closing the
    // schedule shows it.
    if (design.pridanKonec) {
        const int k = rowsRead + 1;
        for (Label* label : {m_times[2 * k - 1], m_times[2 * k], m_volumes[2 * k]})
            label->show();
    }
    setRowsInUse(rowsRead);
    navrh().pridanKonec = design.pridanKonec;
}

Design ScheduleWindow::enteredRows() const
{
    Design entered;
    entered.schedule = rowsShown();
    entered.krok = navrh().krok;
    // Reopened, the rows shown may end in the interval appended up to the
    // period end.
    if (isReopened())
        entered.pridanKonec = navrh().pridanKonec;
    return entered;
}

void ScheduleWindow::drawEnteredRows(const Design& design, const ReopenedRows& reopened)
{
    navrh().krok = design.krok;
    onOk();
    m_periodStart->setText(fromUtf8(design.schedule.periodStart));
    m_periodEnd->setText(fromUtf8(design.schedule.periodEnd));
    if (const auto start = entry::stepsIn(design.schedule.periodStart, parameters::halfHour)) {
        const QSignalBlocker quiet(m_periodStartBar);
        m_periodStartBar->setValue(*start);
    }
    const auto& intervals = design.schedule.intervals;
    const int shown = std::min(static_cast<int>(intervals.size()), rows + 1);
    // Reopened, a row below the ones with bars is the interval appended
    // when the schedule closed.
    const int last = std::min(reopened.rows > 0 ? reopened.openRows : shown, rows);
    if (reopened.rows > 0) {
        // The window stands at the rows it was reopened with: rows and boxes
        // beyond the ones drawn go as removing them takes them.
        for (int k = last + 1; k <= rows + 1; ++k)
            clearRow(k);
    }
    int lastWithVolume = 0;
    for (int k = 1; k <= shown; ++k) {
        const ScheduleInterval& row = intervals[static_cast<std::size_t>(k - 1)];
        setCas(2 * k - 1, fromUtf8(row.start));
        setCas(2 * k, fromUtf8(row.end));
        m_volumes[2 * k]->setText(fromUtf8(row.volume));
        if (k <= last && !isBlank(row.volume))
            lastWithVolume = k;
    }
    // A row opened by Další before any of its values is set.
    for (int k = shown + 1; k <= last; ++k) {
        setCas(2 * k - 1, QString());
        setCas(2 * k, initialEnd(k));
        m_volumes[2 * k]->setText(u" "_s);
    }
    for (int k = last + 1; k <= shown; ++k) {
        for (Label* label : {m_times[2 * k - 1], m_times[2 * k], m_volumes[2 * k]})
            label->show();
    }
    // The bars once every text stands: each takes its limits from the time before it.
    for (int k = 1; k <= last; ++k) {
        m_next[2 * k]->setChecked(false);
        m_close[k]->setChecked(false);
        m_next[2 * k]->hide();
        m_close[k]->hide();
        if (k > shown) {
            // Its bars as Další left them, so that the focus writes its start.
            setInitialBars(k);
            for (QWidget* control : std::initializer_list<QWidget*>{m_times[2 * k - 1], m_times[2 * k],
                                                                    m_volumes[2 * k], m_timeBars[2 * k - 1],
                                                                    m_timeBars[2 * k], m_volumeBars[2 * k]})
                control->show();
            continue;
        }
        setRowBars(k);
        const std::string& volume = intervals[static_cast<std::size_t>(k - 1)].volume;
        if (isBlank(volume))
            continue;
        const QColor colour = volume == "0" ? colors::buttonFace() : colors::white();
        for (Label* label : {m_times[2 * k - 1], m_times[2 * k], m_volumes[2 * k]})
            label->setBackColor(colour);
    }
    placeBarsAtLabels();
    if (reopened.rows > 0) {
        // Reopened, the counters and boxes are the edits' own, as they stood.
        m_reopenedRows = reopened.rows;
        navrh().pridanKonec = design.pridanKonec;
        setRowsInUse(reopened.rowsInUse);
        navrh().posledniMnoIndex = static_cast<std::int16_t>(reopened.lastVolume);
        navrh().maxCasIndex = Fixed4::fromInt(reopened.lastTime);
        for (int k = 1; k <= rows; ++k) {
            m_next[2 * k]->setVisible((reopened.nextBoxes >> (k - 1)) & 1);
            m_close[k]->setVisible((reopened.closeBoxes >> (k - 1)) & 1);
        }
    } else {
        setRowsInUse(lastWithVolume);
        navrh().posledniMnoIndex = static_cast<std::int16_t>(2 * lastWithVolume);
        timesWrittenUpTo(2 * last);
    }
    if (last < 1)
        return;
    const ScheduleInterval lastRow = last <= shown ? intervals[static_cast<std::size_t>(last - 1)]
                                                   : ScheduleInterval{"", utf8(initialEnd(last)), " "};
    // A row after the rows closed, the one moved down past a pause among
    // them, waits for its volume, marked as then.
    const bool waiting = reopened.rows > 0 ? last > reopened.rows : isBlank(lastRow.volume);
    if (waiting && last > 1 && last - 1 <= shown && intervals[static_cast<std::size_t>(last - 2)].volume == "0")
        m_volumes[2 * last]->setBackColor(colors::lightYellow());
    if (reopened.rows == 0) {
        const bool complete = !isBlank(lastRow.end) && !isBlank(lastRow.volume);
        m_next[2 * last]->setVisible(complete);
        m_close[last]->setVisible(complete);
    }
    moveFocus(isBlank(lastRow.end) ? static_cast<QWidget*>(m_timeBars[2 * last]) : m_volumeBars[2 * last]);
}

ReopenedRows ScheduleWindow::reopenedRows() const
{
    if (m_reopenedRows == 0)
        return {};
    ReopenedRows reopened{m_reopenedRows, lastOpenRow(), m_rowsInUse, navrh().posledniMnoIndex,
                          static_cast<int>(navrh().maxCasIndex.raw() / Fixed4::scale), 0, 0};
    for (int k = 1; k <= rows; ++k) {
        if (!m_next[2 * k]->isHidden())
            reopened.nextBoxes |= 1 << (k - 1);
        if (!m_close[k]->isHidden())
            reopened.closeBoxes |= 1 << (k - 1);
    }
    return reopened;
}

void ScheduleWindow::loadDesign(const Design& design)
{
    drawRows(design);
    navrh().posledniMnoIndex = static_cast<std::int16_t>(2 * rowsInUse());
    navrh().krok = design.krok;
    const auto total = designTotalVolume(design);
    navrh().objemCelkem = total;
    placeBarsAtLabels();
    m_shell.openHeaterWindow(total);
}

void ScheduleWindow::setRowBars(int k)
{
    // The bars stand where the labels say, as if each value had been set
    // with them; nothing is entered by it.
    const int upper = entry::stepsIn(utf8(m_periodEnd->text()), navrh().krok).value_or(0);
    for (int i : {2 * k - 1, 2 * k}) {
        ScrollBar* bar = m_timeBars[i];
        const QSignalBlocker quiet(bar);
        bar->setLimits(timeLowerLimit(i), upper);
        if (const auto steps = entry::stepsIn(utf8(cas(i)), navrh().krok))
            bar->setValue(*steps);
    }
    ScrollBar* volumeBar = m_volumeBars[2 * k];
    const QSignalBlocker quiet(volumeBar);
    if (const auto litres = parseInt32(utf8(m_volumes[2 * k]->text()))) {
        // A volume beyond what a label of the bar can show leaves it at its end.
        const int position = std::min(*litres / 10, entry::maxVolumePosition);
        if (position > volumeBar->max())
            volumeBar->setMax(position);
        volumeBar->setValue(position);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_times[2 * k - 1], m_times[2 * k], m_volumes[2 * k],
                                                            m_timeBars[2 * k - 1], m_timeBars[2 * k],
                                                            m_volumeBars[2 * k]})
        control->show();
}

void ScheduleWindow::setInitialBars(int k)
{
    // A new row's start takes the previous end when its bar first takes the
    // focus: the bar's lower limit rises from 0 to it, and the change writes
    // the start. Row 1 runs over 48 h in half hours.
    for (int i : {2 * k - 1, 2 * k}) {
        const QSignalBlocker quiet(m_timeBars[i]);
        m_timeBars[i]->setLimits(0, k == 1 ? 48 : std::numeric_limits<std::int16_t>::max());
        m_timeBars[i]->setValue(0);
    }
    // Ten litres a step; a label holds at most 32767 l, so the bar stops at
    // 32760 l where a wider range would overflow it.
    const QSignalBlocker quiet(m_volumeBars[2 * k]);
    m_volumeBars[2 * k]->setLimits(0, k == 4 || k == 12 ? 1000 : entry::maxVolumePosition);
    m_volumeBars[2 * k]->setValue(0);
}

void ScheduleWindow::clearRow(int k)
{
    setCas(2 * k - 1, QString());
    setCas(2 * k, initialEnd(k));
    m_volumes[2 * k]->setText(u" "_s);
    for (Label* label : {m_times[2 * k - 1], m_times[2 * k], m_volumes[2 * k]})
        label->hide();
    if (k > rows)
        return;
    // The bars too: a start bar left at a limit it was raised to would not
    // move when the row is opened again, and its start would stay blank.
    setInitialBars(k);
    for (ScrollBar* bar : {m_timeBars[2 * k - 1], m_timeBars[2 * k], m_volumeBars[2 * k]})
        bar->hide();
    m_next[2 * k]->hide();
    m_close[k]->hide();
}

int ScheduleWindow::lastOpenRow() const
{
    int last = 0;
    for (int k = 1; k <= rows; ++k)
        if (!m_timeBars[2 * k - 1]->isHidden())
            last = k;
    return last;
}

void ScheduleWindow::reopenRows()
{
    // The rows the schedule closed with, as an entry, a preset or a design
    // file left them.
    const int last = m_rowsInUse;
    if (last < 1 || last > rows)
        return;
    m_reopenedRows = last;
    navrh().posledniMnoIndex = static_cast<std::int16_t>(2 * last);
    for (QWidget* control : std::initializer_list<QWidget*>{m_ok, m_curveNumber, m_loadCurve, m_closePanel})
        control->hide();
    m_cover->setText(u" "_s);
    m_cover->setTransparent(true);
    m_cover->show();
    for (QWidget* control : std::initializer_list<QWidget*>{m_periodStartPrompt, m_periodEndPrompt, m_periodStart,
                                                            m_periodEnd, m_periodStartBar, m_periodEndBar})
        control->show();
    {
        const QSignalBlocker quiet(m_periodEndBar);
        if (const auto halfHours = entry::stepsIn(utf8(m_periodEnd->text()), Fixed4::fromRaw(Fixed4::scale / 2)))
            m_periodEndBar->setValue(*halfHours);
    }
    for (int k = 1; k <= last; ++k) {
        setRowBars(k);
        // A box ticked on the way here stands unticked, as a row's boxes first appear.
        m_next[2 * k]->setChecked(false);
        m_close[k]->setChecked(false);
        m_next[2 * k]->setVisible(k == last);
        m_close[k]->setVisible(k == last);
    }
    for (int k = last + 1; k <= rows; ++k) {
        for (QWidget* control : std::initializer_list<QWidget*>{m_timeBars[2 * k - 1], m_timeBars[2 * k],
                                                                m_volumeBars[2 * k], m_next[2 * k], m_close[k]})
            control->hide();
    }
    // The interval appended up to the period end holds times the window
    // wrote: an edit before it pushes its end along with its start.
    navrh().maxCasIndex = Fixed4::fromInt(2 * last + (navrh().pridanKonec ? 2 : 0));
    moveFocus(m_volumeBars[2 * last]);
}

bool ScheduleWindow::shiftRowsDown(int k)
{
    if (const auto refused = edit::noRoomToMoveDown(k, m_reopenedRows)) {
        beep();
        showMessage(this, fromUtf8(refused->message), MessageButtons::Ok, warningTitle);
        return false;
    }
    // The appended interval is written again when the schedule closes.
    if (navrh().pridanKonec) {
        clearRow(m_reopenedRows + 1);
        navrh().pridanKonec = false;
    }
    // Row by row from the last, each moved row's bars placed as it lands.
    for (int row = m_reopenedRows; row >= k; --row) {
        drawLabels(edit::withRowsMovedDown(scheduleLabels(), row, row));
        setRowBars(row + 1);
    }
    const bool closable = !m_close[m_reopenedRows]->isHidden();
    m_next[2 * m_reopenedRows]->hide();
    m_close[m_reopenedRows]->hide();
    ++m_reopenedRows;
    m_next[2 * m_reopenedRows]->setVisible(closable);
    m_close[m_reopenedRows]->setVisible(closable);
    navrh().maxCasIndex = Fixed4::fromInt(2 * m_reopenedRows);
    return true;
}

void ScheduleWindow::removeLastRow()
{
    const int last = lastOpenRow();
    if (const auto refused = edit::lastRowRemovalRefused(last)) {
        beep();
        showMessage(this, fromUtf8(refused->message), MessageButtons::Ok, warningTitle);
        return;
    }
    if (navrh().pridanKonec) {
        clearRow(last + 1);
        navrh().pridanKonec = false;
    }
    clearRow(last);
    const int previous = last - 1;
    navrh().posledniMnoIndex = static_cast<std::int16_t>(2 * previous);
    navrh().maxCasIndex = Fixed4::fromInt(2 * previous);
    setRowsInUse(previous);
    if (m_reopenedRows > 0)
        m_reopenedRows = previous;
    // The row now last is offered to close or follow, as once its volume was set.
    const bool complete = !cas(2 * previous).trimmed().isEmpty() && !m_volumes[2 * previous]->text().trimmed().isEmpty();
    m_next[2 * previous]->setChecked(false);
    m_next[2 * previous]->setVisible(complete);
    m_close[previous]->setVisible(complete);
    moveFocus(m_volumeBars[2 * previous]);
}

void ScheduleWindow::finishRows()
{
    if (!TypedEntry::takeTypedValues(this))
        return;
    for (int k = rows; k >= 1; --k) {
        if (!m_close[k]->isHidden()) {
            onCloseSchedule(k);
            return;
        }
    }
    beep();
    showMessage(this, fromUtf8(edit::finishRefused().message), MessageButtons::Ok, warningTitle);
}

}  // namespace termiva::ui
