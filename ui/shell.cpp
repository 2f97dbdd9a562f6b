#include "shell.h"

#include "core/design_state.h"
#include "heater_window.h"
#include "notice_window.h"
#include "result_window.h"
#include "schedule_window.h"

#include <QCoreApplication>

#include <algorithm>

namespace termiva::ui {

Shell::Shell()
    : m_navrh(std::make_unique<Navrh>()),
      m_notice([this] { return new NoticeWindow(*this); }, [this] { windowUnloaded(); }),
      m_schedule([this] { return new ScheduleWindow(*this); }, [this] { windowUnloaded(); }),
      m_heater([this] { return new HeaterWindow(*this); }, [this] { windowUnloaded(); }),
      m_result([this] { return new ResultWindow(*this); }, [this] { windowUnloaded(); })
{
}

Shell::~Shell() = default;

void Shell::start()
{
    showNoticeWindow();
}

void Shell::end()
{
    if (m_ended)
        return;
    m_ended = true;
    for (AnyFormSlot* slot : formSlots())
        slot->hideIfLoaded();
    emit ended();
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
    m_result.show();
}

void Shell::openHeaterWindow(const QString& totalVolume)
{
    // The first touch loads the window, and its load hides the schedule
    // window, before the total arrives.
    heaterWindow().setTotalVolume(totalVolume);
    showHeaterWindow();
}

void Shell::windowUnloaded()
{
    if (!anyWindowLoaded())
        end();
}

bool Shell::anyWindowLoaded() const
{
    const auto all = const_cast<Shell*>(this)->formSlots();
    return std::any_of(all.begin(), all.end(), [](const AnyFormSlot* slot) { return slot->isLoaded(); });
}

std::vector<AnyFormSlot*> Shell::formSlots()
{
    return {&m_notice, &m_schedule, &m_heater, &m_result};
}

}  // namespace termiva::ui
