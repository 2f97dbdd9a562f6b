#pragma once

#include "toolkit/check_box.h"
#include "toolkit/label.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

namespace termiva::ui::testing {

// Whether a label shows its whole caption: every word within its width and
// every wrapped line at least mostly within its height (the last line's
// descent may touch the edge, as it did in the faces the layouts were drawn
// for). A face wider than those loses Czech words or lines first.
inline bool captionFits(const Label& label)
{
    const QFontMetrics metrics(label.font());
    const QStringList words = label.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : words)
        if (metrics.horizontalAdvance(word) > label.contentsRect().width())
            return false;
    return words.isEmpty() || label.heightForWidth(label.width()) <= label.height() + metrics.lineSpacing() / 2;
}

// Whether a button shows its whole caption on its face.
inline bool captionFits(const QPushButton& button)
{
    return QFontMetrics(button.font()).horizontalAdvance(button.text()) <= button.contentsRect().width();
}

// The controls of a window whose captions do not fit, by name and caption:
// the visible labels (a hidden one may hold no value yet), and every button
// and check box, hidden or not, since each caption shows at some time.
inline QStringList clippedCaptions(const QWidget& window)
{
    QStringList clipped;
    auto note = [&](const QWidget& control, const QString& text) {
        clipped << control.objectName() + QStringLiteral(": ") + text;
    };
    for (const Label* label : window.findChildren<Label*>())
        if (label->isVisible() && !captionFits(*label))
            note(*label, label->text());
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (!captionFits(*button))
            note(*button, button->text());
    for (const CheckBox* box : window.findChildren<CheckBox*>())
        if (!box->captionFits())
            note(*box, box->text());
    return clipped;
}

}  // namespace termiva::ui::testing
