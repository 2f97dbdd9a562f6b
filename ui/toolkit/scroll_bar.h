#pragma once

#include <QScrollBar>

namespace termiva::ui {

// A vertical scroll bar whose value the windows treat as data. Its limits
// may be set in either order: with min above max the bar runs the other way,
// the down arrow still moving toward max. changed() is emitted at once on
// every change of the value, also when a new limit moves the value into
// range, inside whatever handler set the limit, and re-entrantly.
// gotFocus() is emitted by the window's focus tracking (see Form).
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    int min() const { return m_min; }
    int max() const { return m_max; }
    void setMin(int min);
    void setMax(int max);
    void setLimits(int min, int max);

signals:
    void changed();
    void gotFocus();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyLimits();

    int m_min = 0;
    int m_max = 32767;
};

}  // namespace termiva::ui
