#pragma once

#include <QScrollBar>

namespace termiva::ui {

// A vertical scroll bar whose value the windows treat as data. Its limits
// may be set in either order: with min above max the bar runs the other way,
// the down arrow still moving toward max. changed() is emitted at once on
// every change of the value, also when a new limit moves the value into
// range, inside whatever handler set the limit, and re-entrantly.
// gotFocus() is emitted by the window's focus tracking (see Form).
//
// Like an arrow, Down, Page Down and the wheel turned toward the user move
// the value toward max. Only the left button works the bar; the right one
// does nothing, and no menu opens. A focused bar carries a frame in the
// highlight colour, drawn over its edge so the layout does not move.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    int min() const { return m_min; }
    int max() const { return m_max; }
    void setMin(int min);
    void setMax(int max);
    void setLimits(int min, int max);

    // Puts the bar where the value its label already shows stands, without
    // the change event: nothing is written, and the next click moves one
    // step from what the user sees. A value beyond the limits stops at the
    // nearer one.
    void place(int value);
    void place(int value, int min, int max);

    // A handler that opens a message box or moves the focus while the mouse
    // button is still down on a bar's arrow: the bar is let go as if the
    // button had come up, so its auto-repeat stops at the one step taken.
    // The release itself then goes to the box, or arrives with no press left.
    // keep: a bar that is to stay pressed (the one the click gave the focus).
    static void releasePressed(const QWidget* keep = nullptr);

signals:
    void changed();
    void gotFocus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLimits();

    int m_min = 0;
    int m_max = 32767;
};

}  // namespace termiva::ui
