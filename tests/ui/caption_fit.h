#pragma once

#include "toolkit/label.h"

#include <QFontMetrics>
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

// The labels of a window whose captions do not fit, by name and caption.
inline QStringList clippedCaptions(const QWidget& window)
{
    QStringList clipped;
    for (const Label* label : window.findChildren<Label*>())
        if (label->isVisible() && !captionFits(*label))
            clipped << label->objectName() + QStringLiteral(": ") + label->text();
    return clipped;
}

}  // namespace termiva::ui::testing
