#pragma once

#include <QtGlobal>

#include <functional>

class QImage;
class QIODevice;
class QSize;
class QString;

namespace termiva::ui {

// The rows of an opaque picture, asked for once each from the top down:
// row y as 32-bit words 0xffRRGGBB (QImage::Format_RGB32), valid until the
// next call.
using PngRows = std::function<const uchar*(int y)>;

// Writes an opaque picture as an 8-bit RGB PNG, its rows unfiltered and
// deflated at zlib's fastest level, with its title and resolution in the
// file. A chart has large plain areas, so the file is hardly larger than
// with libpng's filter search, and it is written in a third of the time:
// the chart export is a command users wait for. False when the picture is
// empty or the device refuses the bytes.
bool writePng(QSize size, int dotsPerMeter, const QString& title, const PngRows& rows, QIODevice& out);

// The same for a whole image at hand.
bool writePng(const QImage& image, const QString& title, QIODevice& out);

}  // namespace termiva::ui
