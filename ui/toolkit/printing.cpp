#include "printing.h"

#include "output/printer.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QWidget>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

// Room a frameless text box leaves between its edge and its text.
constexpr int lineEditTextMargin = 2;

PrintHandler& printHandler()
{
    static PrintHandler handler;
    return handler;
}

// While it lives, the text boxes of the area draw their text alone: the
// caption the user has just typed or taken over prints without its cursor
// and its selection. Everything is as it was afterwards.
class TextBoxesAsPrinted {
public:
    explicit TextBoxesAsPrinted(QWidget* area)
    {
        for (QLineEdit* box : area->findChildren<QLineEdit*>()) {
            m_boxes.push_back({box, box->isReadOnly(), box->palette(), box->testAttribute(Qt::WA_SetPalette)});
            QPalette plain = box->palette();
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                plain.setColor(group, QPalette::Highlight, plain.color(group, QPalette::Base));
                plain.setColor(group, QPalette::HighlightedText, plain.color(group, QPalette::Text));
            }
            box->setPalette(plain);
            box->setReadOnly(true);  // a read-only box draws no cursor
        }
    }
    ~TextBoxesAsPrinted()
    {
        for (const Saved& saved : m_boxes) {
            saved.box->setReadOnly(saved.readOnly);
            if (saved.ownPalette)
                saved.box->setPalette(saved.palette);
            else
                saved.box->setPalette(QPalette());  // inherits again
        }
    }
    TextBoxesAsPrinted(const TextBoxesAsPrinted&) = delete;
    TextBoxesAsPrinted& operator=(const TextBoxesAsPrinted&) = delete;

private:
    struct Saved {
        QLineEdit* box;
        bool readOnly;
        QPalette palette;
        bool ownPalette;
    };
    std::vector<Saved> m_boxes;
};

// The area as a drawing on a device that records vectors.
output::PictureDrawing drawingOf(QWidget* area)
{
    return [area](QPainter& painter) {
        renderScaledToFit(area, painter);
        return true;
    };
}

// The area's pixels as the screen shows them.
bool writeAreaPng(QWidget* area, const QString& title, QIODevice& out)
{
    constexpr auto flags = QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask;
    const qreal ratio = area->devicePixelRatioF();
    QImage whole(area->size() * ratio, QImage::Format_RGB32);
    whole.setDevicePixelRatio(ratio);
    area->render(&whole, QPoint(), QRegion(), flags);
    return output::writePng(whole, title, out);
}

// The visible text boxes of the area whose text is wider than the box.
QList<QLineEdit*> textsLongerThanTheirBox(QWidget* area)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : area->findChildren<QLineEdit*>()) {
        const int room = box->contentsRect().width() - 2 * lineEditTextMargin;
        if (box->isVisibleTo(area) && box->fontMetrics().horizontalAdvance(box->text()) > room)
            boxes << box;
    }
    return boxes;
}

// A box's whole text where the box stands, its first line where the box
// shows its text, further lines below it within the area's width.
void drawWholeText(QPainter& painter, QWidget* area, QLineEdit* box)
{
    const QRect where = box->geometry();
    painter.fillRect(where, box->palette().color(QPalette::Base));
    painter.setFont(box->font());
    painter.setPen(box->palette().color(QPalette::Text));
    const QFontMetrics metrics(box->font());
    const int left = where.left() + lineEditTextMargin;
    const int top = where.top() + (where.height() - metrics.height()) / 2;
    const QRect room(left, top, area->width() - left - lineEditTextMargin, area->height() - top);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, box->text());
}

}  // namespace

void renderScaledToFit(QWidget* area, QPainter& painter)
{
    // Qt renders widgets for a printer through a bitmap of the page: the
    // texts could no longer be found in the printout and the lines would
    // lose their edges. Recorded as a picture first, they reach the printer
    // as vectors and text.
    QPicture picture;
    {
        const TextBoxesAsPrinted look(area);
        QPainter recorder(&picture);
        // A text box shows only the part of a long text around its cursor;
        // on paper the whole text stands there, wrapped within the area.
        QRegion drawn(area->rect());
        const QList<QLineEdit*> longTexts = textsLongerThanTheirBox(area);
        for (QLineEdit* box : longTexts)
            drawn -= box->geometry();
        area->render(&recorder, QPoint(), drawn);
        for (QLineEdit* box : longTexts)
            drawWholeText(recorder, area, box);
    }
    const QRect page = painter.viewport();
    const QSize size = area->size();
    const qreal scale = std::min(qreal(page.width()) / size.width(), qreal(page.height()) / size.height());
    painter.save();
    painter.translate((page.width() - size.width() * scale) / 2, 0);
    // A picture plays itself enlarged by the device's resolution over its
    // own; the scale here already holds that.
    const qreal played = qreal(painter.device()->logicalDpiX()) / picture.logicalDpiX();
    painter.scale(scale / played, scale / played);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

bool writeAreaPicture(QWidget* area, output::PictureFormat format, const QString& title, QIODevice& out)
{
    switch (format) {
    case output::PictureFormat::Png:
        return writeAreaPng(area, title, out);
    case output::PictureFormat::Svg:
        return output::writeSvg(area->size(), area->logicalDpiX(), title, drawingOf(area), out);
    case output::PictureFormat::Pdf:
        return output::writePdfPage(area->size(), title, drawingOf(area), out);
    }
    return false;
}

bool printArea(QWidget* area)
{
    return printHandler() && printHandler()(area);
}

PrintHandler setPrintHandler(PrintHandler handler)
{
    return std::exchange(printHandler(), std::move(handler));
}

bool printOnDefaultPrinter(QWidget* area)
{
    return output::printPageOnDefaultPrinter(area->window()->windowTitle().trimmed(),
                                             [area](QPainter& painter) { renderScaledToFit(area, painter); });
}

}  // namespace termiva::ui
