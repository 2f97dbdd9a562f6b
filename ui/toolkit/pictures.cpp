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

}  // namespace

QIcon applicationIcon()
{
    // The window icon's own sizes; a desktop takes larger ones from the icon
    // theme the installation fills. Rendering more at start-up costs time
    // and memory before the first window shows.
    QIcon icon;
    icon.addPixmap(render(u":/icons/termiva-16.svg"_s, QSize(16, 16), 1));
    icon.addPixmap(render(u":/icons/termiva.svg"_s, QSize(32, 32), 1));
    return icon;
}

QPixmap tankPicture(qreal devicePixelRatio)
{
    // At the screen's own scale the build has drawn it already, from the
    // same source, as the bare pixels of an image.
    if (devicePixelRatio == 1) {
        registerAssets();
        // Stored uncompressed in the program: the image reads the pixels
        // where they lie, which they do as long as the program runs.
        const QResource pixels(u":/pictures/tank.argb32"_s);
        if (pixels.compressionAlgorithm() == QResource::NoCompression &&
            pixels.size() == qint64(tankSize.width()) * tankSize.height() * 4)
            return QPixmap::fromImage(QImage(pixels.data(), tankSize.width(), tankSize.height(),
                                             QImage::Format_ARGB32_Premultiplied));
    }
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
