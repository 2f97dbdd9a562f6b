#include "pictures.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerAssetResources()
{
    Q_INIT_RESOURCE(assets);
}

namespace termiva::ui {

void registerAssets()
{
    registerAssetResources();
}

namespace {

constexpr QSize tankSize(159, 262);

QPixmap render(const QString& source, QSize size, qreal devicePixelRatio)
{
    registerAssets();
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(source);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// A picture at the screen's own scale as the build has drawn it from its
// SVG source, as the bare pixels of an image (name.argb32); drawn from the
// source here when the build's is not of that size.
QPixmap rendered(const QString& name, const QString& source, QSize size)
{
    registerAssets();
    // Stored uncompressed in the program: the image reads the pixels where
    // they lie, which they do as long as the program runs.
    const QResource pixels(u":/pictures/"_s + name + u".argb32"_s);
    if (pixels.compressionAlgorithm() == QResource::NoCompression &&
        pixels.size() == qint64(size.width()) * size.height() * 4)
        return QPixmap::fromImage(
            QImage(pixels.data(), size.width(), size.height(), QImage::Format_ARGB32_Premultiplied));
    return render(source, size, 1);
}

}  // namespace

QIcon applicationIcon()
{
    // The window icon's own sizes; a desktop takes larger ones from the icon
    // theme the installation fills. Rendering more at start-up costs time
    // and memory before the first window shows.
    QIcon icon;
    icon.addPixmap(rendered(u"icon-16"_s, u":/icons/termiva-16.svg"_s, QSize(16, 16)));
    icon.addPixmap(rendered(u"icon-32"_s, u":/icons/termiva.svg"_s, QSize(32, 32)));
    return icon;
}

QPixmap tankPicture(qreal devicePixelRatio)
{
    if (devicePixelRatio == 1)
        return rendered(u"tank"_s, u":/pictures/tank.svg"_s, tankSize);
    return render(u":/pictures/tank.svg"_s, tankSize, devicePixelRatio);
}

void drawTank(QPainter& painter, const QPixmap& tank)
{
    const QTransform toDevice = painter.deviceTransform();
    const bool pixelsAtTheirSize = painter.paintEngine()->type() == QPaintEngine::Raster &&
                                   toDevice.type() <= QTransform::TxScale &&
                                   qFuzzyCompare(toDevice.m11(), tank.devicePixelRatio()) &&
                                   qFuzzyCompare(toDevice.m22(), tank.devicePixelRatio());
    if (pixelsAtTheirSize) {
        painter.drawPixmap(0, 0, tank);
        return;
    }
    registerAssets();
    QSvgRenderer(u":/pictures/tank.svg"_s).render(&painter, QRectF(QPointF(0, 0), QSizeF(tankSize)));
}

QPixmap iconPicture(int size, qreal devicePixelRatio)
{
    return render(size <= 16 ? u":/icons/termiva-16.svg"_s : u":/icons/termiva.svg"_s, QSize(size, size),
                  devicePixelRatio);
}

}  // namespace termiva::ui
