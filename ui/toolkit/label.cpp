/*
 * Extends QLabel with colours, a text backdrop, clicks and a clock tooltip. The colours live in
 * the widget's palette and the transparency in its auto-fill flag, which isTransparent() reads
 * back. The background colour is kept in a field as well, because paintEvent fills with it behind
 * a transparent label's text.
 */
#include "label.h"

#include "core/typed_value.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

namespace termiva::ui {

QColor colors::buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(colors::buttonFace());
    setTransparent(false);
}

void Label::setBackColor(const QColor& color)
{
    m_backColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

void Label::setForeColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    // What shows through a transparent label also takes its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    update();
}

void Label::setTextBackdrop(bool backdrop)
{
    m_textBackdrop = backdrop;
    update();
}

void Label::paintEvent(QPaintEvent* event)
{
    if (m_textBackdrop && isTransparent() && !text().trimmed().isEmpty()) {
        QPainter painter(this);
        // The same alignment and wrapping as the label's own, so the measured rectangle follows
        // the lines of text: a short caption in a wide label covers only its own width. QLabel
        // paints afterwards, or the fill would hide the text.
        const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        painter.fillRect(fontMetrics().boundingRect(contentsRect(), flags, text()), m_backColor);
    }
    QLabel::paintEvent(event);
}

bool Label::event(QEvent* event)
{
    if (m_clockTip && event->type() == QEvent::ToolTip) {
        const QString tip = QString::fromStdString(typed_value::clockTip(text().toStdString()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        // Handled even when there is no tip, so QLabel does not show a tooltip of its own.
        return true;
    }
    return QLabel::event(event);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // A press on a label belongs to the label, not to the window beneath it.
    event->accept();
}

}  // namespace termiva::ui
