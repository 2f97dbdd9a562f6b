/*
 * Saves a chart to the caller's device as PNG, SVG or PDF. The PNG path encodes a finished image;
 * the two vector paths set up a paint device of the right size and give it to one shared routine,
 * which runs the caller's drawing between begin and end.
 */
#include "output/picture_file.h"

#include <QIODevice>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSize>
#include <QString>
#include <QSvgGenerator>

using namespace Qt::StringLiterals;

namespace termiva::output {
namespace {

bool draw(QPaintDevice& device, const PictureDrawing& drawing)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const bool drawn = drawing(painter);
    // end() stands first so that a failed drawing still closes the painter here.
    return painter.end() && drawn;
}

}  // namespace

bool writePng(const QImage& image, const QString& title, QIODevice& out)
{
    if (image.isNull())
        return false;
    QImageWriter writer(&out, "png");
    writer.setText(u"Title"_s, title);
    writer.setText(u"Software"_s, u"Termiva"_s);
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

bool writeSvg(QSize size, int dotsPerInch, const QString& title, const PictureDrawing& drawing, QIODevice& out)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(dotsPerInch);
    svg.setTitle(title);
    return draw(svg, drawing);
}

bool writePdfPage(QSize size, const QString& title, const PictureDrawing& drawing, QIODevice& out)
{
    // A drawing of 960 x 480 gives a page of 720 x 360 points.
    QPdfWriter pdf(&out);
    // A pixel of the screen is 1/96 inch, 3/4 of a point.
    pdf.setPageSize(QPageSize(QSizeF(size) * 0.75, QPageSize::Point, title, QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title);
    pdf.setCreator(u"Termiva"_s);
    return draw(pdf, drawing);
}

}  // namespace termiva::output
