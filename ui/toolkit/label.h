#pragma once

#include <QColor>
#include <QLabel>

namespace termiva::ui {

// A caption on the window's surface: its text is a value other windows read
// back. It is opaque in its background colour, or transparent so that what
// lies behind shows through; long texts wrap word by word.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }
    void setForeColor(const QColor& color);
    QColor foreColor() const { return palette().color(QPalette::WindowText); }
    void setTransparent(bool transparent);
    bool isTransparent() const { return !autoFillBackground(); }
    // A transparent label that still hides what lies behind its own text,
    // so that the text stays legible.
    void setTextBackdrop(bool backdrop);
    // A label holding a time in decimal hours: its tooltip reads the time
    // as a clock does ("07,50 h = 7:30"), whatever the text is by then.
    void setClockTip(bool clockTip) { m_clockTip = clockTip; }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor;
    bool m_textBackdrop = false;
    bool m_clockTip = false;
};

// The colours the windows use.
namespace colors {
QColor buttonFace();
inline QColor white() { return QColor(255, 255, 255); }
inline QColor lightGrey() { return QColor(192, 192, 192); }
inline QColor lightYellow() { return QColor(255, 255, 192); }
// The letters of a message that says why what is entered cannot be taken.
inline QColor problemText() { return QColor(176, 0, 0); }
}  // namespace colors

}  // namespace termiva::ui
