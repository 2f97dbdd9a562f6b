/*
 * Draws a check box whose caption wraps over several lines, and tells whether that caption fits.
 * Measuring and painting share captionFlags and captionRect, so captionFits answers for the text
 * as it is painted.
 */
#include "check_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace termiva::ui {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

int CheckBox::captionFlags() const
{
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

QRect CheckBox::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

bool CheckBox::captionFits() const
{
    const QRect room = captionRect();
    // The height of 10000 leaves room for every wrapped line, so the true height can be compared.
    // The width comes out too large when a single word is wider than the room.
    const QRect needed = fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                                    captionFlags(), text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);

    const QRect room = captionRect();
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QRect drawn;
    painter.drawText(room, captionFlags(), text(), &drawn);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame follows the text actually drawn, one pixel wider on each side, but never
        // leaves the widget.
        focus.rect = drawn.adjusted(-1, 0, 1, 0).intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    // The whole widget reacts to a click, including the blank space beside a short caption.
    return rect().contains(pos);
}

}  // namespace termiva::ui
