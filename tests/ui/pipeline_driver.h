#pragma once

// The windows before the one under test, driven the way a user drives them.

#include "heater_window.h"
#include "notice_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/form.h"
#include "toolkit/scroll_bar.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace termiva::ui::testing {

// A mouse click where the user points on the window's inner area: it goes
// to whatever control stands there, or to the window's own surface.
inline void clickAt(Form& form, QPoint pixel, Qt::MouseButton button)
{
    QWidget* target = form.client()->childAt(pixel);
    if (!target)
        target = form.client();
    QTest::mouseClick(target, button, {}, target->mapFrom(form.client(), pixel));
}

inline void acceptNotice(Shell& shell)
{
    shell.start();
    QTest::mouseClick(find<QPushButton>(&shell.noticeWindow(), QStringLiteral("Command1")), Qt::LeftButton);
}

// The period end in half hours, set before the schedule is loaded.
inline void setPeriodEnd(Shell& shell, int halfHours)
{
    auto* bar = find<ScrollBar>(&shell.scheduleWindow(), QStringLiteral("VScroll2(1)"));
    dragTo(bar, halfHours);
}

// Right click on the schedule window, the curve's number, OK: the heater
// window opens with the curve's total.
inline void loadPreset(Shell& shell, const QString& number)
{
    ScheduleWindow& schedule = shell.scheduleWindow();
    clickAt(schedule, QPoint(schedule.client()->width() - 8, 90), Qt::RightButton);
    auto* text = find<QLineEdit>(&schedule, QStringLiteral("Text2"));
    text->clear();
    QTest::keyClicks(text, number);
    QTest::mouseClick(find<QPushButton>(&schedule, QStringLiteral("heslo")), Qt::LeftButton);
}

// "Výpočet" in the heater window: the result window opens on success.
inline void pressCalculate(Shell& shell)
{
    QTest::mouseClick(find<QPushButton>(&shell.heaterWindow(), QStringLiteral("Command1")), Qt::LeftButton);
}

// A window of the program by its name, if it has been loaded at all.
inline QWidget* loadedWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

}  // namespace termiva::ui::testing
