/*
 * Turns a list of heating windows into a plot of volume over power and reports which point the
 * mouse is at. New windows or a new size go through layOut, which places the points and files
 * their indexes in grid cells. paintEvent has paintPoints redraw the cached picture when it is
 * stale or of the wrong size, then draws the rings over it. Mouse events ask nearest for an index
 * and pass it on through signals. One index means the same window in the caller's vector, in
 * m_points and in the cells.
 */
#include "variants_chart.h"

#include "core/heating_variants.h"
#include "core/number_format.h"
#include "toolkit/core_text.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

constexpr double leftMargin = 64;
constexpr double rightMargin = 24;
constexpr double topMargin = 28;
constexpr double bottomMargin = 44;
// Must not be smaller than reachPixels: nearest looks only into the pointer's cell and the cells
// around it, so with smaller cells it could miss a point within reach.
constexpr int cellSize = 16;       // pixels of one cell of the hover grid
constexpr double reachPixels = 8;  // how far from a point the pointer still finds it

const QColor pointColour(70, 110, 170);
const QColor backColour(200, 205, 212);
const QColor frontColour(190, 30, 30);
const QColor bestColour(20, 140, 60);

// One dot drawn once, antialiased, and then stamped at every point: an
// ellipse path per point cost more than the rest of the window together.
QImage dot(const QColor& colour, double radius, qreal ratio)
{
    // Two pixels beyond the diameter leave room for the antialiased edge: a radius of 2.2 gives
    // ceil(6.4) = 7 pixels, with the centre at 3.5.
    const int side = static_cast<int>(std::ceil(2 * radius + 2));
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), radius, radius);
    return image;
}

void stamp(QPainter& painter, const QImage& image, QPointF at)
{
    // Logical units, not image pixels: at a ratio of 2 the image has twice the pixels, and half of
    // that would put the dot beside its point.
    const QSizeF extent = image.deviceIndependentSize();
    painter.drawImage(at - QPointF(extent.width() / 2, extent.height() / 2), image);
}

}  // namespace

VariantsChart::VariantsChart(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(360, 280);
    // Qt then no longer clears the background before a paint, so paintEvent has to cover the whole
    // widget; the filled picture does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VariantsChart::setVariants(const std::vector<HeatingVariant>* variants, bool zeroTotalHeat)
{
    m_variants = variants;
    m_zeroTotalHeat = zeroTotalHeat;
    // The old indexes mean nothing in the new vector. They are dropped directly, so no
    // hoveredChanged is emitted here.
    m_hovered.reset();
    m_selected.reset();
    m_best.reset();
    m_length.reset();
    m_scale = m_variants ? variantsScale(*m_variants) : VariantsScale{};
    layOut();
}

void VariantsChart::setHighlightedLength(std::optional<int> halfHours, std::optional<std::size_t> best)
{
    m_length = halfHours;
    m_best = best;
    // The dots' colours depend on the length and are part of the picture, so it must be redrawn;
    // the ring of the best point alone would not need that.
    m_pictureStale = true;
    update();
}

void VariantsChart::setSelected(std::optional<std::size_t> index)
{
    if (m_selected == index)
        return;
    m_selected = index;
    update();
}

QPointF VariantsChart::pointOf(std::size_t index) const
{
    return index < m_points.size() ? m_points[index] : QPointF();
}

double VariantsChart::powerX(double power, const QRectF& area) const
{
    return area.left() + area.width() * m_scale.powerFraction(power);
}

double VariantsChart::volumeY(double volume, const QRectF& area) const
{
    // Subtracted because y grows downwards: a fraction of 0 lies on the bottom axis, 1 on the top
    // edge.
    return area.bottom() - area.height() * m_scale.volumeFraction(volume);
}

QRectF VariantsChart::plotArea() const
{
    // At the minimum size of 360 × 280 this leaves 272 × 208. The lower bound of 1 keeps the area
    // from turning empty or negative in a smaller widget.
    return QRectF(leftMargin, topMargin, std::max(1.0, width() - leftMargin - rightMargin),
                  std::max(1.0, height() - topMargin - bottomMargin));
}

void VariantsChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// Where every point goes, and which cell of the grid holds it.
void VariantsChart::layOut()
{
    const QRectF area = plotArea();
    m_points.clear();
    // One more than the whole cells, for the rest at the edge: a width of 360 holds 22 whole cells
    // and 8 pixels, which makes 23 columns.
    m_cellColumns = width() / cellSize + 1;
    m_cellRows = height() / cellSize + 1;
    m_cells.assign(static_cast<std::size_t>(m_cellColumns * m_cellRows), {});
    if (m_variants) {
        m_points.reserve(m_variants->size());
        for (std::size_t i = 0; i < m_variants->size(); ++i) {
            const HeatingVariant& v = (*m_variants)[i];
            const QPointF at(powerX(fromTenths(v.powerTenths), area), volumeY(fromTenths(v.volumeTenths), area));
            m_points.push_back(at);
            // Clamped so that a point outside the widget still gets a valid cell. Cells are stored
            // row by row: with 36 columns, a point at (100, 50) falls in column 6, row 3, which is
            // cell 3 * 36 + 6 = 114.
            const int column = std::clamp(static_cast<int>(at.x()) / cellSize, 0, m_cellColumns - 1);
            const int row = std::clamp(static_cast<int>(at.y()) / cellSize, 0, m_cellRows - 1);
            m_cells[static_cast<std::size_t>(row * m_cellColumns + column)].push_back(i);
        }
    }
    m_pictureStale = true;
    update();
}

std::optional<std::size_t> VariantsChart::nearest(QPointF position) const
{
    if (m_cells.empty())
        return std::nullopt;
    std::optional<std::size_t> best;
    // Squared distances spare the root. Starting at the limit with a strict comparison means that
    // a point exactly 8 pixels away is not found, while one 3 across and 4 down (25 against 64)
    // is.
    double bestDistance = reachPixels * reachPixels;
    const int column = static_cast<int>(position.x()) / cellSize;
    const int row = static_cast<int>(position.y()) / cellSize;
    for (int r = std::max(0, row - 1); r <= std::min(m_cellRows - 1, row + 1); ++r) {
        for (int c = std::max(0, column - 1); c <= std::min(m_cellColumns - 1, column + 1); ++c) {
            for (std::size_t i : m_cells[static_cast<std::size_t>(r * m_cellColumns + c)]) {
                const QPointF d = m_points[i] - position;
                // Cells are visited by position, not by index, so equal distances need the
                // explicit index comparison to give the same answer whatever the cell order.
                const double distance = d.x() * d.x() + d.y() * d.y();
                // Of points on one spot, the first window (the earliest start).
                if (distance < bestDistance || (best && distance == bestDistance && i < *best)) {
                    bestDistance = distance;
                    best = i;
                }
            }
        }
    }
    return best;
}

void VariantsChart::setHovered(std::optional<std::size_t> index)
{
    // Mouse moves that stay at the same point end here, so listeners hear only of changes.
    if (m_hovered == index)
        return;
    m_hovered = index;
    update();
    emit hoveredChanged(index);
}

void VariantsChart::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(nearest(event->position()));
}

void VariantsChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // No more moves arrive once the pointer is outside, so without this the last ring would stay.
    setHovered(std::nullopt);
}

void VariantsChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press away from all points keeps the selection. setSelected emits nothing itself, so a
    // selection set by the program does not come back as clicked.
    if (const auto index = nearest(event->position())) {
        setSelected(index);
        emit clicked(*index);
    }
}

void VariantsChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt delivers the second press of a double click here instead of to mousePressEvent, so
    // clicked has already been emitted once for the first press.
    if (const auto index = nearest(event->position()))
        emit activated(*index);
}

void VariantsChart::paintPoints()
{
    const qreal ratio = devicePixelRatioF();
    // The picture is kept in device pixels: 560 × 440 at a ratio of 2 needs 1120 × 880. With the
    // ratio set on it, all drawing below stays in logical coordinates.
    if (m_picture.size() != size() * ratio) {
        m_picture = QImage(size() * ratio, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    m_picture.fill(palette().color(QPalette::Base));
    // Cleared before the early return for an empty list, so that a picture with axes only also
    // counts as finished.
    m_pictureStale = false;
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const QFontMetricsF metrics(font());

    // Grid and axes with their numbers.
    const std::vector<double> powerTicks = m_scale.powerTicks();
    const std::vector<double> volumeTicks = m_scale.volumeTicks();
    painter.setPen(QPen(QColor(232, 232, 232), 1));
    for (const double p : powerTicks) {
        const double x = powerX(p, area);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (std::size_t i = 1; i < volumeTicks.size(); ++i) {  // the axis itself stands at 0
        const double y = volumeY(volumeTicks[i], area);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    for (const double p : powerTicks) {
        const double x = powerX(p, area);
        const QString text = fromUtf8(plainText(p));
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
        painter.drawText(QRectF(x - 40, area.bottom() + 5, 80, metrics.height()), Qt::AlignHCenter, text);
    }
    for (const double v : volumeTicks) {
        const double y = volumeY(v, area);
        const QString text = fromUtf8(plainText(v));
        painter.drawLine(QPointF(area.left() - 4, y), QPointF(area.left(), y));
        painter.drawText(QRectF(0, y - metrics.height() / 2, area.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.drawText(QRectF(area.left(), height() - metrics.height() - 2, area.width(), metrics.height()),
                     Qt::AlignHCenter,
                     m_scale.powerLog ? u"výkon ohřevu (kW, logaritmicky)"_s : u"výkon ohřevu (kW)"_s);
    painter.drawText(QRectF(4, 4, 300, metrics.height()), Qt::AlignLeft, u"objem zásobníku (l)"_s);

    if (!m_variants || m_variants->empty())
        return;
    if (m_zeroTotalHeat) {
        painter.drawText(area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         u"Celkové teplo je 0 kWh: žádné okno ohřevu nepotřebuje zásobník ani výkon."_s);
    }

    // Every window; those of another length than the one asked for stand back.
    const QImage matching = dot(pointColour, 2.2, ratio);
    const QImage standingBack = dot(backColour, 2.2, ratio);
    // Two passes, so that a matching dot is never covered by one standing back. Without a length
    // every window matches and the first pass draws nothing.
    for (const bool inFront : {false, true}) {
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            const bool matches = !m_length || (*m_variants)[i].lengthPositions() == *m_length;
            if (matches == inFront)
                stamp(painter, matches ? matching : standingBack, m_points[i]);
        }
    }

    // The front: joined from the least power on, each spot labelled with its
    // first window, where the label finds room.
    const std::vector<std::size_t> front = frontByPower(*m_variants);
    QPainterPath line;
    for (std::size_t k = 0; k < front.size(); ++k) {
        if (k == 0)
            line.moveTo(m_points[front[k]]);
        else
            line.lineTo(m_points[front[k]]);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(frontColour, 1.5));
    painter.drawPath(line);
    const QImage frontDot = dot(frontColour, 3.2, ratio);
    for (std::size_t i : front)
        stamp(painter, frontDot, m_points[i]);
    painter.setPen(frontColour);
    // Places already given to labels. Windows earlier in the front choose first; a later one that
    // finds all three candidates blocked gets no label, only its dot.
    std::vector<QRectF> taken;
    for (std::size_t i : front) {
        const HeatingVariant& v = (*m_variants)[i];
        const QString text = fromUtf8(v.windowText());
        const QSizeF extent(metrics.horizontalAdvance(text) + 2, metrics.height());
        const QPointF at = m_points[i];
        // The front falls from the upper left to the lower right with the
        // other windows above it: the labels go below and to the left first.
        const QRectF candidates[] = {
            QRectF(at + QPointF(-extent.width() - 4, 2), extent),
            QRectF(at + QPointF(4, 3), extent),
            QRectF(at + QPointF(-extent.width() - 6, -extent.height() / 2), extent),
        };
        for (const QRectF& place : candidates) {
            // Widened by 2 pixels on the left to keep the text clear of the volume axis.
            const bool free = area.contains(place.adjusted(-2, 0, 0, 0)) &&
                              std::none_of(taken.begin(), taken.end(),
                                           [&](const QRectF& other) { return other.intersects(place); });
            if (free) {
                painter.fillRect(place, QColor(255, 255, 255, 210));
                painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
                taken.push_back(place);
                break;
            }
        }
    }
}

void VariantsChart::paintEvent(QPaintEvent*)
{
    // The size is compared as well because the pixel ratio can change without a resize, for
    // instance on another screen.
    if (m_pictureStale || m_picture.size() != size() * devicePixelRatioF())
        paintPoints();
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The radii 7, 6 and 5 with pens 2 wide leave part of each ring visible when all three mark
    // one point. The bounds checks are needed because the setters take an index unchecked.
    if (m_best && *m_best < m_points.size()) {
        painter.setPen(QPen(bestColour, 2));
        painter.drawEllipse(m_points[*m_best], 7, 7);
    }
    if (m_selected && *m_selected < m_points.size()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(m_points[*m_selected], 6, 6);
    }
    if (m_hovered && *m_hovered < m_points.size()) {
        painter.setPen(QPen(QColor(255, 140, 0), 2));
        painter.drawEllipse(m_points[*m_hovered], 5, 5);
    }
}

}  // namespace termiva::ui
