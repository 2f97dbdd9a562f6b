#include "heater_window.h"

#include "core/design.h"
#include "core/design_state.h"
#include "core/heat_demand.h"
#include "core/heater_entry.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "core/parameters.h"
#include "core/schedule.h"
#include "core/schedule_entry.h"
#include "core/design_editor.h"
#include "design_files.h"
#include "heating_blocks_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/core_text.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/typed_entry.h"

#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>

#include <tuple>
#include <variant>
#include <utility>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

using Kind = ControlLayout::Kind;

}  // namespace

HeaterWindow::HeaterWindow(Shell& shell) : Form(u"Form2"_s, 7110, 4410), m_shell(shell)
{
    setWindowTitle(u"Zadávání "_s);
    placeAtTwips(3900, 5925);
    createMenu();
    createControls();
    connectEvents();
    connectTypedEntries();
}

// A complete design stands here: it can be kept as a file.
void HeaterWindow::createMenu()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menu"_s);
    addDesignMenu(menuBar, m_shell, this, DesignMenu::CompleteDesign);
    setMenuBar(menuBar);
}

void HeaterWindow::createControls()
{
    const ControlLayout layout[] = {
        {Kind::Label, u"Label1"_s, 360, 480, 1815, 255, u"Celková potřeba vody"_s},
        {Kind::Label, u"Label12"_s, 2880, 600, 495, 375, u"l"_s},
        {Kind::Label, u"Label2"_s, 3600, 480, 855, 255},
        // Wider than drawn (1935): in the sans face the closing bracket
        // would wrap to a third line below the label's edge.
        {Kind::Label, u"Label3"_s, 360, 960, 2400, 375, u"Kolika procentní ztráty  mám uvažovat ( 50-100% )"_s},
        {Kind::Label, u"Label13"_s, 2880, 960, 495, 375, u"%"_s},
        {Kind::Label, u"Label4"_s, 3600, 960, 735, 375},
        {Kind::ScrollBar, u"ztrátyVS"_s, 4440, 960, 255, 375},
        {Kind::Label, u"Label7"_s, 360, 1560, 2175, 255, u"Teplota studené vody"_s},
        {Kind::Label, u"Label17(1)"_s, 2760, 1440, 135, 255, u"o"_s},
        {Kind::Label, u"Label14"_s, 2880, 1560, 495, 375, u"C"_s},
        {Kind::Label, u"Label5"_s, 3600, 1560, 975, 255},
        {Kind::ScrollBar, u"teplotaVS"_s, 4440, 1440, 255, 375},
        {Kind::Label, u"Label8"_s, 360, 1920, 2175, 375, u"Teplota výstupní vody z ohřívače"_s},
        {Kind::Label, u"Label17(0)"_s, 2760, 1920, 135, 255, u"o"_s},
        {Kind::Label, u"Label15"_s, 2880, 2040, 615, 375, u"C"_s},
        {Kind::Label, u"Label6"_s, 3600, 2040, 1095, 255},
        {Kind::ScrollBar, u"teplotavýstVS"_s, 4440, 1920, 255, 375},
        {Kind::Label, u"Picture1"_s, 5280, 1200, 615, 615},  // the program's icon
        {Kind::Label, u"Label11(0)"_s, 360, 3240, 2295, 375, u"Zadej začátek ohřevu vody"_s},
        {Kind::Label, u"kWh"_s, 3240, 3240, 495, 375, u"h"_s},
        {Kind::Label, u"zac"_s, 3720, 3240, 495, 375},
        {Kind::ScrollBar, u"VSzac"_s, 4440, 3240, 255, 375},
        {Kind::Label, u"Label11(1)"_s, 360, 3720, 2295, 375, u"Zadej konec ohřevu vody"_s},
        {Kind::Label, u"Label9"_s, 3240, 3720, 495, 375, u"h"_s},
        {Kind::Label, u"kon"_s, 3720, 3720, 495, 375},
        {Kind::ScrollBar, u"VSkon"_s, 4440, 3720, 255, 375},
        {Kind::Button, u"Command1"_s, 5280, 3720, 1695, 495, u"Výpočet"_s, false},
        {Kind::Button, u"Varianty"_s, 5280, 3120, 1695, 495, u"Varianty ohřevu"_s},
        {Kind::Button, u"blokyOhrevu"_s, 5280, 2520, 1695, 495, u"Bloky ohřevu…"_s},
        // In place of the heating bars while blocks are in force.
        {Kind::Label, u"ohrevVBlocich"_s, 360, 3180, 4800, 480, {}, false},
        {Kind::Button, u"jednoOkno"_s, 360, 3720, 1695, 495, u"Jedno okno"_s, false},
    };
    for (const ControlLayout& entry : layout)
        createControl(*this, entry);

    auto label = [this](const QString& name) { return client()->findChild<Label*>(name); };
    auto bar = [this](const QString& name) { return client()->findChild<ScrollBar*>(name); };
    m_totalVolumeText = label(u"Label2"_s);
    m_losses = label(u"Label4"_s);
    m_cold = label(u"Label5"_s);
    m_outlet = label(u"Label6"_s);
    m_heatStart = label(u"zac"_s);
    m_heatEnd = label(u"kon"_s);
    m_lossesBar = bar(u"ztrátyVS"_s);
    m_coldBar = bar(u"teplotaVS"_s);
    m_outletBar = bar(u"teplotavýstVS"_s);
    m_heatStartBar = bar(u"VSzac"_s);
    m_heatEndBar = bar(u"VSkon"_s);
    m_calculate = client()->findChild<QPushButton*>(u"Command1"_s);
    m_variants = client()->findChild<QPushButton*>(u"Varianty"_s);
    m_blocksButton = client()->findChild<QPushButton*>(u"blokyOhrevu"_s);
    m_blocksText = label(u"ohrevVBlocich"_s);
    m_oneWindow = client()->findChild<QPushButton*>(u"jednoOkno"_s);
    for (const QString& name : {u"Label11(0)"_s, u"kWh"_s, u"zac"_s, u"VSzac"_s, u"Label11(1)"_s, u"Label9"_s,
                                u"kon"_s, u"VSkon"_s})
        m_windowControls.push_back(client()->findChild<QWidget*>(name));
    auto* icon = label(u"Picture1"_s);
    icon->setPixmap(iconPicture(icon->width(), devicePixelRatioF()));

    // The values stand out a little from their captions.
    QFont valueFont = font();
    valueFont.setPointSizeF(9.75);
    for (Label* value : {m_totalVolumeText, m_losses, m_cold, m_outlet})
        value->setFont(valueFont);
    m_heatStart->setClockTip(true);
    m_heatEnd->setClockTip(true);

    // A new design starts from the defaults.
    for (auto [bar, label, parameter] : {std::tuple{m_lossesBar, m_losses, &parameters::losses},
                                         std::tuple{m_coldBar, m_cold, &parameters::cold},
                                         std::tuple{m_outletBar, m_outlet, &parameters::outlet}}) {
        label->setText(QString::number(parameter->defaultValue));
        bar->setLimits(parameters::barMin(*parameter), parameters::barMax(*parameter));
    }
}

void HeaterWindow::connectEvents()
{
    connect(m_lossesBar, &ScrollBar::changed, this, &HeaterWindow::onLossesChanged);
    connect(m_coldBar, &ScrollBar::changed, this, &HeaterWindow::onColdChanged);
    connect(m_outletBar, &ScrollBar::changed, this, &HeaterWindow::onOutletChanged);
    connect(m_heatStartBar, &ScrollBar::changed, this, [this] { onHeatingTimeChanged(m_heatStartBar, m_heatStart); });
    connect(m_heatEndBar, &ScrollBar::changed, this, [this] { onHeatingTimeChanged(m_heatEndBar, m_heatEnd); });
    connect(this, &Form::rightButtonPressed, this, &HeaterWindow::onRightButton);
    connect(m_calculate, &QPushButton::clicked, this, &HeaterWindow::onCalculate);
    connect(m_variants, &QPushButton::clicked, this, [this] { m_shell.showVariantsWindow(); });
    connect(m_blocksButton, &QPushButton::clicked, this, &HeaterWindow::onHeatingBlocks);
    connect(m_oneWindow, &QPushButton::clicked, this, [this] {
        setHeatingBlocks({});
        parameterChanged();
    });
}

// Every parameter can be typed over its label instead; it goes through the
// bar's own change.
void HeaterWindow::connectTypedEntries()
{
    // A typed value lies on the bar's steps: losses in tens.
    for (auto [bar, label, parameter] : {std::tuple{m_lossesBar, m_losses, &parameters::losses},
                                         std::tuple{m_coldBar, m_cold, &parameters::cold},
                                         std::tuple{m_outletBar, m_outlet, &parameters::outlet}}) {
        const parameters::WholeParameter& range = *parameter;
        TypedEntry::attach(
            bar, label,
            [&range](const QString& typed) { return checkedValue(edit::typedParameter(range, utf8(typed))); },
            [bar = bar, &range](int value) { moveBarAsIfMoved(bar, parameters::barPosition(range, value)); });
    }

    // The heating times in half hours within the period, as the bars' change
    // limits them.
    auto periodLimits = [this] {
        const ScheduleWindow& schedule = m_shell.scheduleWindow();
        return heater_entry::heatingLimits(utf8(schedule.periodStartText()), utf8(schedule.periodEndText()))
            .value_or(heater_entry::HalfHourLimits{});
    };
    for (auto [bar, time, start] : {std::tuple{m_heatStartBar, m_heatStart, true},
                                    std::tuple{m_heatEndBar, m_heatEnd, false}}) {
        TypedEntry::attach(
            bar, time,
            [this, start = start](const QString& typed) {
                return checkedValue(edit::typedHeatingTime(period(), start, utf8(typed)));
            },
            [periodLimits, bar = bar](int position) {
                const auto limits = periodLimits();
                moveBarAsIfMoved(bar, position, limits.min, limits.max);
            });
    }
}

Navrh& HeaterWindow::navrh() const
{
    return m_shell.navrh();
}

void HeaterWindow::setTotalVolume(std::int32_t litres)
{
    m_shownTotalVolume = litres;
    m_totalVolumeText->setText(QString::number(litres));
}

// The labels hold whole numbers that the bars, a typed value or an opened
// design wrote, so each reads back as the value it was written from.
void HeaterWindow::readParameters(Design& design) const
{
    const auto whole = [](const Label* label) { return static_cast<int>(parseInt16(utf8(label->text())).value_or(0)); };
    design.losses = whole(m_losses);
    design.cold = whole(m_cold);
    design.outlet = whole(m_outlet);
    design.heatStart = utf8(m_heatStart->text());
    design.heatEnd = utf8(m_heatEnd->text());
    design = withHeatingBlocks(std::move(design), m_blocks);
}

std::string HeaterWindow::totalVolumeText() const
{
    return utf8(m_totalVolumeText->text());
}

void HeaterWindow::showParameters(const Design& design)
{
    // Losses the bar cannot show (55 %) and the period's own texts
    // ("00,00") stay as the design has them.
    m_losses->setText(QString::number(design.losses));
    m_cold->setText(QString::number(design.cold));
    m_outlet->setText(QString::number(design.outlet));
    m_heatStart->setText(fromUtf8(design.heatStart));
    m_heatEnd->setText(fromUtf8(design.heatEnd));
    placeBarsAtLabels();
    setHeatingBlocks(design.heatingBlocks);
    parameterChanged();
}

void HeaterWindow::placeBarsAtLabels()
{
    m_lossesBar->place(heater_entry::lossesPosition(utf8(m_losses->text())));
    m_coldBar->place(heater_entry::temperaturePosition(utf8(m_cold->text())));
    m_outletBar->place(heater_entry::temperaturePosition(utf8(m_outlet->text())));
    // The heating bars span the period from the start, as every later
    // change keeps them.
    const ScheduleWindow& schedule = m_shell.scheduleWindow();
    const auto limits = heater_entry::heatingLimits(utf8(schedule.periodStartText()), utf8(schedule.periodEndText()));
    for (auto [bar, time] : {std::pair{m_heatStartBar, m_heatStart}, std::pair{m_heatEndBar, m_heatEnd}}) {
        const int position = heater_entry::heatingTimePosition(utf8(time->text()));
        if (limits)
            bar->place(position, limits->min, limits->max);
        else
            bar->place(position);
    }
}

void HeaterWindow::calculateHeatingWindow(int startPosition, int endPosition)
{
    if (endPosition < startPosition) {
        setHeatingBlocks({HeatingBlock{startPosition, endPosition}});
        m_shell.recordDesign();
        onCalculate();
        return;
    }
    setHeatingBlocks({});
    {
        // The window applied is one step, not a step per bar moved.
        const QScopedValueRollback applying(m_applyingWindow, true);
        // The limits first, so that neither bar's old range cuts the position;
        // the texts are written even where a bar already stood there.
        for (auto [bar, time, position] : {std::tuple{m_heatStartBar, m_heatStart, startPosition},
                                           std::tuple{m_heatEndBar, m_heatEnd, endPosition}}) {
            onHeatingTimeChanged(bar, time);
            bar->setValue(position);
            onHeatingTimeChanged(bar, time);
        }
    }
    m_shell.recordDesign();
    onCalculate();
}

HeatingBlocksWindow& HeaterWindow::heatingBlocksWindow()
{
    if (!m_blocksWindow) {
        m_blocksWindow = new HeatingBlocksWindow(this);
        connect(m_blocksWindow, &HeatingBlocksWindow::accepted, this, &HeaterWindow::onBlocksAccepted);
    }
    return *m_blocksWindow;
}

Schedule HeaterWindow::period() const
{
    const ScheduleWindow& schedule = m_shell.scheduleWindow();
    Schedule period;
    period.periodStart = utf8(schedule.periodStartText());
    period.periodEnd = utf8(schedule.periodEndText());
    return period;
}

void HeaterWindow::onHeatingBlocks()
{
    // The one window of the bars is where the blocks start from.
    std::vector<HeatingBlock> blocks = m_blocks;
    if (blocks.empty())
        blocks.push_back({heater_entry::heatingTimePosition(utf8(m_heatStart->text())),
                          heater_entry::heatingTimePosition(utf8(m_heatEnd->text()))});
    heatingBlocksWindow().edit(blocks, periodHalfHours(period()).value_or(0));
}

void HeaterWindow::onBlocksAccepted()
{
    Design design;
    readParameters(design);
    design = withHeatingBlocks(std::move(design), m_blocksWindow->blocks());
    // One block within the period is the one window: the bars go to it.
    if (design.heatingBlocks.empty()) {
        m_heatStart->setText(fromUtf8(design.heatStart));
        m_heatEnd->setText(fromUtf8(design.heatEnd));
        placeBarsAtLabels();
    }
    setHeatingBlocks(design.heatingBlocks);
    parameterChanged();
}

void HeaterWindow::setHeatingBlocks(std::vector<HeatingBlock> blocks)
{
    m_blocks = std::move(blocks);
    const bool inBlocks = !m_blocks.empty();
    for (QWidget* control : m_windowControls)
        control->setVisible(!inBlocks);
    m_blocksText->setText(inBlocks ? u"Ohřev v blocích: %1"_s.arg(fromUtf8(heatingBlocksText(m_blocks))) : QString());
    m_blocksText->setVisible(inBlocks);
    m_oneWindow->setVisible(inBlocks);
}

void HeaterWindow::onLoad()
{
    ScheduleWindow& schedule = m_shell.scheduleWindow();
    schedule.hide();
    // The heating covers the whole period until the user narrows it.
    m_heatStart->setText(schedule.periodStartText());
    m_heatEnd->setText(schedule.periodEndText());
    placeBarsAtLabels();
    computeHeat();
    m_calculate->show();
}

void HeaterWindow::onLossesChanged()
{
    m_losses->setText(fromUtf8(heater_entry::lossesText(m_lossesBar->value())));
    parameterChanged();
}

void HeaterWindow::onColdChanged()
{
    m_cold->setText(fromUtf8(heater_entry::temperatureText(m_coldBar->value())));
    parameterChanged();
}

void HeaterWindow::onOutletChanged()
{
    m_outlet->setText(fromUtf8(heater_entry::temperatureText(m_outletBar->value())));
    parameterChanged();
}

void HeaterWindow::onHeatingTimeChanged(ScrollBar* bar, Label* time)
{
    const ScheduleWindow& schedule = m_shell.scheduleWindow();
    // A position outside the period moves to its nearer end, and this
    // handler runs again for that move before going on here.
    if (const auto limits = heater_entry::heatingLimits(schedule.periodStartText().toStdString(),
                                                        schedule.periodEndText().toStdString()))
        bar->setLimits(limits->min, limits->max);
    time->setText(fromUtf8(schedule_entry::halfHoursText(bar->value())));
    if (!m_applyingWindow)
        m_shell.recordDesign();
}

void HeaterWindow::onRightButton()
{
    beep();
    m_calculate->show();
    readTotalVolume();
    computeHeat();
}

void HeaterWindow::onCalculate()
{
    Design shown;
    readParameters(shown);
    shown.schedule = period();  // what blocks are checked over
    const auto problem = checkParameters(navrh(), shown, totalVolumeText());
    // The check reads the total afresh, unless the heating times stop it first.
    if (!problem || problem->message != messages::heatingStartNotBeforeEnd)
        readTotalVolume();
    if (problem) {
        showMessage(this, fromUtf8(problem->message));
        return;
    }
    // No figures from rows that do not follow one another: the row is named.
    const auto schedule = m_shell.scheduleWindow().checkedSchedule();
    if (!schedule) {
        showMessage(this, u"Výpočet nelze provést: %1"_s.arg(fromUtf8(schedule.problem().message)));
        return;
    }
    hide();
    m_shell.showResultWindow();
}

void HeaterWindow::parameterChanged()
{
    computeHeat();
    m_calculate->show();
    m_shell.refreshVariants();
    m_shell.recordDesign();
}

void HeaterWindow::computeHeat()
{
    // Every text here is a number this window or the schedule wrote, so the
    // heat cannot fail; only the check before the result counts anyway.
    computeHeatDemand(navrh(), m_losses->text().toStdString(), m_outlet->text().toStdString(),
                      m_cold->text().toStdString(), m_totalVolume);
}

// The heat takes the total Label2 shows only at a right click or a
// calculation; before the schedule gives one it keeps its 0.
void HeaterWindow::readTotalVolume()
{
    if (m_shownTotalVolume)
        m_totalVolume = *m_shownTotalVolume;
}

}  // namespace termiva::ui
