#pragma once

#include <functional>

class QImage;
class QIODevice;
class QPainter;
class QSize;
class QString;

namespace termiva::output {

// The picture formats a chart is saved in.
enum class PictureFormat { Png, Svg, Pdf };

// What a drawing shows, painted from the top-left corner on a painter whose
// viewport is the picture; false when the painting fails.
using PictureDrawing = std::function<bool(QPainter& painter)>;

// Writes an opaque image as an 8-bit RGB PNG with its title and resolution
// in the file. False when the image is empty or the device refuses the
// bytes.
bool writePng(const QImage& image, const QString& title, QIODevice& out);

// Writes a drawing of `size` pixels at `dotsPerInch` as an SVG drawing.
bool writeSvg(QSize size, int dotsPerInch, const QString& title, const PictureDrawing& draw, QIODevice& out);

// Writes a drawing of `size` pixels as one PDF page of that size on the
// screen (a pixel 1/96 inch), without margins.
bool writePdfPage(QSize size, const QString& title, const PictureDrawing& draw, QIODevice& out);

}  // namespace termiva::output
