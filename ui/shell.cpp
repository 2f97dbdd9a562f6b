#include "shell.h"

#include "core/design_state.h"
#include "notice_window.h"
#include "schedule_window.h"

#include <QCoreApplication>

#include <algorithm>

namespace termiva::ui {

Shell::Shell()
    : m_navrh(std::make_unique<Navrh>()),
      m_notice([this] { return new NoticeWindow(*this); }, [this] { windowUnloaded(); }),
      m_schedule([this] { return new ScheduleWindow(*this); }, [this] { windowUnloaded(); })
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

void Shell::openHeaterWindow(const QString& totalVolume)
{
    m_heaterTotalVolume = totalVolume;
    m_schedule.hideIfLoaded();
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
    return {&m_notice, &m_schedule};
}

}  // namespace termiva::ui
