#include "scroll_bar.h"

#include "form.h"

#include <QMouseEvent>

namespace termiva::ui {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setFocusPolicy(Qt::StrongFocus);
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

void ScrollBar::applyLimits()
{
    // setRange clamps the value and emits valueChanged synchronously, which
    // is the change event the windows rely on.
    const bool reversed = m_min > m_max;
    setInvertedAppearance(reversed);
    setInvertedControls(reversed);
    setRange(std::min(m_min, m_max), std::max(m_min, m_max));
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    // The click gives the focus first, so the got-focus handler runs before
    // the arrow moves the value, whether or not the window is active.
    if (auto* form = Form::of(this))
        form->moveFocus(this);
    QScrollBar::mousePressEvent(event);
}

}  // namespace termiva::ui
