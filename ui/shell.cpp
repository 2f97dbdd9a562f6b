#include "shell.h"

#include "core/design_state.h"
#include "core/design.h"
#include "core/heat_demand.h"
#include "core/report_layout.h"
#include "core/schedule.h"
#include "core/visible_text.h"
#include "design_files.h"
#include "heater_window.h"
#include "help_window.h"
#include "notice_window.h"
#include "profile_window.h"
#include "result_window.h"
#include "schedule_window.h"
#include "step_settings_window.h"
#include "table_window.h"
#include "variants_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace termiva::ui {

// A design with where it stands: entered is a schedule whose rows are still
// being entered, drawn into the schedule window alone, or, with reopenedFrom,
// the rows of a schedule reopened from that complete design, drawn over it.
struct Shell::Step {
    Design design;
    bool entered = false;
    std::optional<Design> reopenedFrom;
    ReopenedRows reopened;
    friend bool operator==(const Step&, const Step&) = default;
};

Shell::Shell()
    : m_navrh(std::make_unique<Navrh>()),
      m_notice([this] { return new NoticeWindow(*this); }, [this] { windowUnloaded(); }),
      m_schedule([this] { return new ScheduleWindow(*this); }, [this] { windowUnloaded(); }),
      m_heater([this] { return new HeaterWindow(*this); }, [this] { windowUnloaded(); }),
      m_result([this] { return new ResultWindow(*this); }, [this] { windowUnloaded(); }),
      m_stepSettings([this] { return new StepSettingsWindow(*this); }, [this] { windowUnloaded(); }),
      m_help([] { return new HelpWindow; }, [this] { windowUnloaded(); }),
      m_profile([] { return new ProfileWindow; }, [this] { windowUnloaded(); }),
      m_variants(
          [this] {
              auto* window = new VariantsWindow;
              auto* menuBar = new QMenuBar(window);
              menuBar->setObjectName(u"menu"_s);
              addDesignMenu(menuBar, *this, window, DesignMenu::CompleteDesign);
              window->setMenuBar(menuBar);
              window->setConfirmHandler(
                  [this](int start, int end) { heaterWindow().calculateHeatingWindow(start, end); });
              return window;
          },
          [this] { windowUnloaded(); })
{
    // Table number n goes to index n - 1, which showTableWindow relies on. The number is captured
    // by value because the factory runs after the loop has moved on.
    for (int number = 1; number <= 5; ++number)
        m_tables.push_back(std::make_unique<FormSlot<TableWindow>>([number] { return new TableWindow(number); },
                                                                   [this] { windowUnloaded(); }));
    // Must follow the filling of m_tables, since formSlots() lists the table slots as well and
    // they need the same guard.
    for (AnyFormSlot* slot : formSlots())
        slot->setCloseGuard([this](Form* window) { return closeRequested(window); });
}

// Defined here, where the types the header only declares are complete, as destroying their
// unique_ptr members requires.
Shell::~Shell() = default;

void Shell::start()
{
    showNoticeWindow();
}

void Shell::noticeAccepted()
{
    if (m_designToOpen.isEmpty())
        return;
    // The path is emptied before the opening, so accepting the notice again opens nothing.
    const QString path = std::exchange(m_designToOpen, QString());
    openDesign(*this, path, &scheduleWindow());
}

void Shell::keepDesign(const QString& path)
{
    m_keptFileName = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    // The copy comes from designShown, the same source hasUnsavedWork compares it with, so the
    // windows must already hold the design when this is called.
    m_kept = std::make_unique<Design>(designShown(*this));
}

std::optional<Shell::Step> Shell::stepInWindows()
{
    if (m_heater.isLoaded() && m_schedule.isLoaded() && scheduleWindow().isReopened() && m_reopenedFrom) {
        Design rows = scheduleWindow().enteredRows();
        addWhatWindowsDoNotShow(rows);
        return Step{std::move(rows), true, *m_reopenedFrom, scheduleWindow().reopenedRows()};
    }
    if (!m_heater.isLoaded()) {
        if (!m_schedule.isLoaded())
            return std::nullopt;
        Design entered = scheduleWindow().enteredRows();
        addWhatWindowsDoNotShow(entered);
        return Step{std::move(entered), true, std::nullopt, {}};
    }
    auto design = designInWindows(*this);
    if (!design)
        return std::nullopt;
    return Step{std::move(design).value(), false, std::nullopt, {}};
}

void Shell::startHistory()
{
    if (m_loadingStep)
        return;
    m_history.clear();
    m_step = 0;
    m_reopenedUnchanged.reset();
    recordDesign();
    emit historyChanged();
}

void Shell::recordDesign()
{
    if (m_loadingStep || m_ended)
        return;
    auto step = stepInWindows();
    if (!step || (!m_history.empty() && m_history[m_step] == *step))
        return;
    // Rows just reopened and left as they were are still the step reopened.
    if (m_reopenedUnchanged && *m_reopenedUnchanged == *step)
        return;
    m_reopenedUnchanged.reset();
    if (!m_history.empty())
        m_history.erase(m_history.begin() + static_cast<std::ptrdiff_t>(m_step) + 1, m_history.end());
    m_history.push_back(std::move(step).value());
    m_step = m_history.size() - 1;
    emit historyChanged();
}

bool Shell::canUndo() const
{
    return m_step > 0;
}

bool Shell::canRedo() const
{
    // Adding on the left keeps an empty history right: 1 < 0 is false, while size() - 1 would wrap
    // around.
    return m_step + 1 < m_history.size();
}

void Shell::undo()
{
    if (canUndo())
        loadStep(m_step - 1);
}

void Shell::redo()
{
    if (canRedo())
        loadStep(m_step + 1);
}

void Shell::loadStep(std::size_t step)
{
    // The schedule window's load keeps the empty design as saved; the
    // design last saved or opened stays what counts.
    auto kept = std::move(m_kept);
    const QString keptFileName = m_keptFileName;
    const Step loaded = m_history.at(step);
    m_step = step;
    m_reopenedUnchanged.reset();
    m_loadingStep = true;
    if (loaded.reopenedFrom) {
        // Rows changed after reopening: the design they were reopened from,
        // reopened again, then its rows drawn as the changes left them.
        loadDesignIntoWindows(*loaded.reopenedFrom);
        reopenSchedule(std::make_unique<Design>(*loaded.reopenedFrom));
        scheduleWindow().drawEnteredRows(loaded.design, loaded.reopened);
        showScheduleWindow();
    } else if (loaded.entered) {
        // Rows still being entered: the schedule window alone, as a new
        // design starts it, drawn with them.
        unloadDesignWindows();
        scheduleWindow().drawEnteredRows(loaded.design);
        showScheduleWindow();
    } else {
        loadDesignIntoWindows(loaded.design);
    }
    m_loadingStep = false;
    m_kept = std::move(kept);
    m_keptFileName = keptFileName;
    emit historyChanged();
}

void Shell::addWhatWindowsDoNotShow(Design& design) const
{
    if (!m_loaded)
        return;
    design.caption = m_loaded->caption;
    design.persons = m_loaded->persons;
}

void Shell::forgetLoadedDesign()
{
    m_loaded.reset();
}

void Shell::loadDesignIntoWindows(const Design& design)
{
    unloadDesignWindows();
    // Set before the windows are filled, so that addWhatWindowsDoNotShow already gives the new
    // caption and persons if it is called during the filling.
    m_loaded = std::make_unique<Design>(design);
    scheduleWindow().loadDesign(design);
    heaterWindow().showParameters(design);
}

bool Shell::hasUnsavedWork()
{
    return m_kept && m_schedule.isLoaded() && designShown(*this) != *m_kept;
}

QString Shell::designFileSource(const Design& calculated) const
{
    if (m_keptFileName.isEmpty() || !m_kept || calculated != *m_kept)
        return {};
    // Shown as error lines show a name: a newline in it would split the report's line.
    return u"návrh %1"_s.arg(QString::fromStdString(visibleText(m_keptFileName.toStdString(), 4096)));
}

void Shell::keepWorkedOutRows(const WorkedOutRows& rows)
{
    m_workedOut = std::make_unique<WorkedOutRows>(rows);
}

bool Shell::endAfterAsking(QWidget* parent)
{
    if (!keepUnsavedWork(*this, parent))
        return false;
    end();
    return true;
}

bool Shell::closeRequested(QWidget* window)
{
    if (m_ended)
        return true;
    // isLoaded() is asked before get(), because get() loads a window not yet there and a mere
    // comparison would create one.
    const bool designWindow = m_schedule.isLoaded() && window == &m_schedule.get();
    const bool designWindowToo = (m_heater.isLoaded() && window == &m_heater.get()) ||
                                 (m_result.isLoaded() && window == &m_result.get());
    bool othersOnView = false;
    // Only visible Form windows count; hidden windows and other top-level widgets do not. With the
    // schedule on view, closing the help closes just the help; with nothing else on view, it leads
    // to the question and the end.
    for (QWidget* other : QApplication::topLevelWidgets())
        othersOnView = othersOnView || (other != window && other->isVisible() && qobject_cast<Form*>(other));
    if (!designWindow && !designWindowToo && othersOnView)
        return true;
    return endAfterAsking(window);
}

void Shell::end()
{
    if (m_ended)
        return;
    // Set before the windows are hidden and the signal goes out, so that a close request or a
    // second end() arriving meanwhile returns early.
    m_ended = true;
    for (AnyFormSlot* slot : formSlots())
        slot->hideIfLoaded();
    emit ended();
    // exit() only tells the event loop to return; the callers still run on after this, and
    // endAfterAsking returns true.
    QCoreApplication::exit(0);
}

NoticeWindow& Shell::noticeWindow()
{
    return m_notice.get();
}

void Shell::showNoticeWindow()
{
    m_notice.show();
}

ScheduleWindow& Shell::scheduleWindow()
{
    return m_schedule.get();
}

void Shell::showScheduleWindow()
{
    m_schedule.show();
}

HeaterWindow& Shell::heaterWindow()
{
    return m_heater.get();
}

void Shell::showHeaterWindow()
{
    m_heater.show();
}

ResultWindow& Shell::resultWindow()
{
    return m_result.get();
}

void Shell::showResultWindow()
{
    // Back from the variants with another heating window: the result window
    // loads afresh, as for the first design.
    if (m_result.isLoaded())
        m_result.unload();
    m_result.show();
}

VariantsWindow& Shell::variantsWindow()
{
    return m_variants.get();
}

void Shell::showVariantsWindow()
{
    fillVariantsWindow();
    m_variants.show();
}

void Shell::refreshVariants()
{
    // A hidden variants window can stay out of date, because showVariantsWindow fills it again
    // before showing it.
    if (m_variants.isLoaded() && m_variants.get().isVisible())
        fillVariantsWindow();
}

void Shell::fillVariantsWindow()
{
    VariantsWindow& window = m_variants.get();
    const auto schedule = scheduleWindow().checkedSchedule();
    Design design;
    heaterWindow().readParameters(design);
    // Every heating window is tried: the bars' own times play no part.
    if (schedule)
        window.showVariants(*schedule, *m_navrh, design, heaterWindow().totalVolumeText());
    else
        window.showProblem(schedule.problem().message);
}

void Shell::entryStepChanged()
{
    if (!m_schedule.isLoaded())
        return;
    m_schedule.get().placeBarsAtLabels();
    // While the rows are entered the step is part of what a step of undo
    // gives back, so its change is a step too.
    if (!m_heater.isLoaded() || m_schedule.get().isReopened())
        recordDesign();
}

StepSettingsWindow& Shell::stepSettingsWindow()
{
    return m_stepSettings.get();
}

void Shell::showStepSettingsWindow()
{
    m_stepSettings.show();
}

void Shell::showHelpWindow()
{
    m_help.show();
}

void Shell::showProfileWindow()
{
    m_profile.show();
}

void Shell::showTableWindow(int number)
{
    // A number outside 1 to 5 makes at() throw; 0 wraps to a huge index and is caught the same
    // way.
    m_tables.at(static_cast<std::size_t>(number - 1))->show();
}

void Shell::openHeaterWindow(std::int32_t totalVolume)
{
    // The first touch loads the window, and its load hides the schedule
    // window, before the total arrives.
    heaterWindow().setTotalVolume(totalVolume);
    // Back from a reopened schedule the heater window is loaded already.
    m_schedule.hideIfLoaded();
    showHeaterWindow();
    recordDesign();
}

void Shell::newDesign(QWidget* parent)
{
    if (!keepUnsavedWork(*this, parent))
        return;
    unloadDesignWindows();
    // Without this the new design would take over the caption and persons of the one before.
    m_loaded.reset();
    showScheduleWindow();
}

void Shell::editSchedule()
{
    if (!m_schedule.isLoaded() || !m_heater.isLoaded())
        return;
    auto from = designInWindows(*this);
    reopenSchedule(from ? std::make_unique<Design>(std::move(from).value()) : nullptr);
    auto unchanged = stepInWindows();
    m_reopenedUnchanged = unchanged ? std::make_unique<Step>(std::move(unchanged).value()) : nullptr;
    showScheduleWindow();
}

void Shell::reopenSchedule(std::unique_ptr<Design> from)
{
    // The result shown was calculated from the schedule about to change.
    if (m_result.isLoaded())
        m_result.unload();
    m_variants.hideIfLoaded();
    m_heater.hideIfLoaded();
    m_reopenedFrom = std::move(from);
    scheduleWindow().reopenRows();
}

void Shell::unloadDesignWindows()
{
    // The schedule window's load shows the notice, as the program starts;
    // a design replaced leaves it as it was.
    const bool noticeShown = m_notice.isLoaded() && m_notice.get().isVisible();
    // The unloading below can leave no window loaded, which windowUnloaded would take for the end
    // of the program. The flag falls only after a fresh schedule window is loaded.
    m_replacingDesign = true;
    m_result.unload();
    m_variants.unload();
    m_heater.unload();
    m_schedule.unload();
    scheduleWindow();
    m_replacingDesign = false;
    if (!noticeShown)
        m_notice.hideIfLoaded();
}

void Shell::windowUnloaded()
{
    if (!m_replacingDesign && !anyWindowLoaded())
        end();
}

bool Shell::anyWindowLoaded() const
{
    const auto all = const_cast<Shell*>(this)->formSlots();
    return std::any_of(all.begin(), all.end(), [](const AnyFormSlot* slot) { return slot->isLoaded(); });
}

std::vector<AnyFormSlot*> Shell::formSlots()
{
    // A new slot must be listed here, or it gets no close guard, is not hidden at the end and does
    // not count as a loaded window.
    std::vector<AnyFormSlot*> all{&m_notice, &m_schedule, &m_heater, &m_result, &m_stepSettings, &m_help, &m_profile, &m_variants};
    for (const auto& table : m_tables)
        all.push_back(table.get());
    return all;
}

}  // namespace termiva::ui
