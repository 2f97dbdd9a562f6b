#include "scroll_bar.h"

#include "form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>

namespace termiva::ui {
namespace {

// The bar under a held left button, if any (one pointer holds one bar); it
// forgets a bar that is destroyed.
QPointer<ScrollBar>& pressedBar()
{
    static QPointer<ScrollBar> bar;
    return bar;
}

}  // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    // Tab reaches the bar; a click gives it the focus through the window
    // (mousePressEvent), and only the left button's click does.
    setFocusPolicy(Qt::TabFocus);
    // No menu of Qt's own: a right click on a bar does nothing.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSingleStep(1);
    setPageStep(1);  // a click on the track moves by one, like an arrow
    applyLimits();
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::changed);
}

void ScrollBar::setMin(int min)
{
    setLimits(min, m_max);
}

void ScrollBar::setMax(int max)
{
    setLimits(m_min, max);
}

void ScrollBar::setLimits(int min, int max)
{
    m_min = min;
    m_max = max;
    applyLimits();
}

void ScrollBar::place(int value)
{
    const QSignalBlocker quiet(this);
    setValue(value);
}

void ScrollBar::place(int value, int min, int max)
{
    const QSignalBlocker quiet(this);
    setLimits(min, max);
    setValue(value);
}

void ScrollBar::applyLimits()
{
    // setRange clamps the value and emits valueChanged synchronously, which
    // is the change event the windows rely on. A scroll bar's keys and wheel
    // follow its arrows only with inverted controls (Qt's own default for
    // scroll bars); a bar running the other way turns them back.
    const bool reversed = m_min > m_max;
    setInvertedAppearance(reversed);
    setInvertedControls(!reversed);
    setRange(std::min(m_min, m_max), std::max(m_min, m_max));
}

void ScrollBar::releasePressed(const QWidget* keep)
{
    ScrollBar* bar = pressedBar();
    if (!bar || bar == keep)
        return;
    pressedBar() = nullptr;
    const QPointF inside(bar->width() / 2.0, bar->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, bar->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();  // the bar's own, and nothing happens
        return;
    }
    // The click gives the focus first, so the got-focus handler runs before
    // the arrow moves the value, whether or not the window is active.
    if (auto* form = Form::of(this))
        form->moveFocus(this);
    pressedBar() = this;
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressedBar() == this)
        pressedBar() = nullptr;
    QScrollBar::mouseReleaseEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    // The window's focus, also while another window is active.
    if (window()->focusWidget() != this)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace termiva::ui
