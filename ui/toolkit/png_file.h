#pragma once

class QImage;
class QIODevice;
class QString;

namespace termiva::ui {

// Writes an opaque image as an 8-bit RGB PNG, its rows unfiltered and
// deflated at zlib's fastest level, with the title and the image's
// resolution in the file. A chart has large plain areas, so the file is
// hardly larger than with libpng's filter search, and it is written in a
// third of the time: the chart export is a command users wait for. False
// when the image is empty or the device refuses the bytes.
bool writePng(const QImage& image, const QString& title, QIODevice& out);

}  // namespace termiva::ui
