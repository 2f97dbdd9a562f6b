// Renders an SVG picture at a given size: the build makes the hicolor
// theme's icon sizes from the icon's source this way (OUTPUT.png), and the
// tank the result window shows at the screen's own scale as its bare pixels
// (OUTPUT.argb32: premultiplied 32-bit words in this machine's byte order,
// row after row), which the program takes as they are.
//
//   termiva_render_picture SOURCE.svg WIDTH HEIGHT OUTPUT.png|OUTPUT.argb32

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: termiva_render_picture SOURCE.svg WIDTH HEIGHT OUTPUT.png|OUTPUT.argb32\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int width = QString::fromLocal8Bit(argv[2]).toInt();
    const int height = QString::fromLocal8Bit(argv[3]).toInt();
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "termiva_render_picture: cannot render %s at %s x %s pixels\n", argv[1], argv[2],
                     argv[3]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[4]);
    if (!output.endsWith(QStringLiteral(".argb32")))
        return image.save(output) ? 0 : 1;
    QFile file(output);
    const qint64 bytes = image.sizeInBytes();
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
    return written && file.flush() ? 0 : 1;
}
