#include "printing.h"

#include "png_file.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPixmap>
#include <QSvgGenerator>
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

DocumentPrintHandler& documentPrintHandler()
{
    static DocumentPrintHandler handler;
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
bool drawArea(QWidget* area, QPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    renderScaledToFit(area, painter);
    return painter.end();
}

// The area's pixels as the screen shows them, painted a band of rows at a
// time into one small image and each band written before the next is
// painted. New memory is slow to touch the first time: a picture-sized
// image cost more than painting into it did.
bool writeAreaPng(QWidget* area, const QString& title, QIODevice& out)
{
    constexpr auto flags = QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask;
    const qreal ratio = area->devicePixelRatioF();
    if (ratio != 1) {
        // Bands of whole pixels in both scales: not worth finding here.
        QImage whole(area->size() * ratio, QImage::Format_RGB32);
        whole.setDevicePixelRatio(ratio);
        area->render(&whole, QPoint(), QRegion(), flags);
        return writePng(whole, title, out);
    }
    constexpr int bandRows = 32;
    QImage band(area->width(), bandRows, QImage::Format_RGB32);
    int bandTop = -bandRows;
    const auto rows = [&](int y) {
        if (y >= bandTop + bandRows) {
            bandTop = y;
            area->render(&band, QPoint(), QRegion(0, bandTop, area->width(), bandRows), flags);
        }
        return band.constScanLine(y - bandTop);
    };
    return writePng(area->size(), band.dotsPerMeterX(), title, rows, out);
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

bool writeAreaPicture(QWidget* area, PictureFormat format, const QString& title, QIODevice& out)
{
    const QSize size = area->size();
    switch (format) {
    case PictureFormat::Png:
        return writeAreaPng(area, title, out);
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(area->logicalDpiX());
        svg.setTitle(title);
        return drawArea(area, svg);
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&out);
        // A pixel of the screen is 1/96 inch, 3/4 of a point.
        pdf.setPageSize(QPageSize(QSizeF(size) * 0.75, QPageSize::Point, title, QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(title);
        pdf.setCreator(u"Termiva"_s);
        return drawArea(area, pdf);
    }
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

namespace {
PrintFailure s_lastPrintFailure = PrintFailure::Unknown;
}  // namespace

PrintFailure lastPrintFailure()
{
    return s_lastPrintFailure;
}

void setPrintFailure(PrintFailure failure)
{
    s_lastPrintFailure = failure;
}

bool printDocument(const QString& title, const PagePainter& paint)
{
    s_lastPrintFailure = PrintFailure::Unknown;
    return documentPrintHandler() && documentPrintHandler()(title, paint);
}

DocumentPrintHandler setDocumentPrintHandler(DocumentPrintHandler handler)
{
    return std::exchange(documentPrintHandler(), std::move(handler));
}

}  // namespace termiva::ui
