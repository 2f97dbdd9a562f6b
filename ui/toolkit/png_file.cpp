#include "png_file.h"

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace termiva::ui {
namespace {

void writeBytes(png_structp png, png_bytep data, size_t length)
{
    auto* out = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (out->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "write");
}

void flushNothing(png_structp) {}

// libpng's own handlers would print to stderr; a failure is reported by
// the return value instead.
[[noreturn]] void fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

struct Picture {
    int width;
    int height;
    png_uint_32 dotsPerMeter;
    png_charp title;
};

// Only plain values are made in this frame after setjmp: libpng leaves it
// by longjmp when a write fails, which must skip no destructor. The rows
// are asked for between libpng's calls, never from within them.
bool encode(const Picture& picture, const PngRows& rows, QIODevice* out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, writeBytes, flushNothing);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (picture.dotsPerMeter > 0)
        png_set_pHYs(png, info, picture.dotsPerMeter, picture.dotsPerMeter, PNG_RESOLUTION_METER);
    char titleKey[] = "Title";
    char softwareKey[] = "Software";
    char software[] = "Termiva";
    png_text texts[2] = {};
    texts[0].compression = PNG_ITXT_COMPRESSION_NONE;  // UTF-8: the title is Czech
    texts[0].key = titleKey;
    texts[0].text = picture.title;
    texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[1].key = softwareKey;
    texts[1].text = software;
    png_set_text(png, info, texts, 2);
    png_write_info(png, info);
    // A 32-bit pixel is one word 0xffRRGGBB: its unused byte is dropped
    // and its colours are put in the file's order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_bgr(png);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, rows(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(QSize size, int dotsPerMeter, const QString& title, const PngRows& rows, QIODevice& out)
{
    if (size.isEmpty())
        return false;
    QByteArray titleText = title.toUtf8();
    const Picture picture{size.width(), size.height(), static_cast<png_uint_32>(std::max(0, dotsPerMeter)),
                          titleText.data()};
    return encode(picture, rows, &out);
}

bool writePng(const QImage& image, const QString& title, QIODevice& out)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    return writePng(
        pixels.size(), pixels.dotsPerMeterX(), title, [&pixels](int y) { return pixels.constScanLine(y); }, out);
}

}  // namespace termiva::ui
