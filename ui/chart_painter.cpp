#include "chart_painter.h"

#include "core/window_chart.h"
#include "toolkit/twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <utility>

namespace termiva::ui {
namespace {

QPointF pixels(ChartPoint point)
{
    return twipsPointF(point.x, point.y);
}

void drawLine(QPainter& painter, float x1, float y1, float x2, float y2)
{
    painter.drawLine(twipsPointF(x1, y1), twipsPointF(x2, y2));
}

void drawDemand(QPainter& painter, const WindowChart& chart, int width)
{
    QPolygonF curve;
    curve.reserve(static_cast<qsizetype>(chart.demand.size()));
    for (const ChartPoint& point : chart.demand)
        curve.append(pixels(point));
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(curve);
}

// E where it is measured: a dashed line between the two curves with a head
// at each end and "E" beside its middle, as the report marks it.
void drawEnergyGap(QPainter& painter, const ChartLine& gap)
{
    const QPointF from = pixels(gap.from);
    const QPointF to = pixels(gap.to);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(from, to);
    painter.setPen(QPen(Qt::black, 1));
    const double direction = to.y() < from.y() ? -1 : 1;
    for (const auto& [end, sign] : {std::pair{from, -direction}, std::pair{to, direction}}) {
        painter.drawLine(end, end + QPointF(-3, -sign * 5));
        painter.drawLine(end, end + QPointF(3, -sign * 5));
    }
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const QPointF middle = (from + to) / 2;
    painter.drawText(QPointF(middle.x() + 5, middle.y() + painter.fontMetrics().capHeight() / 2.0),
                     QStringLiteral("E"));
}

}  // namespace

void paintChart(QPainter& painter, const WindowChart& chart)
{
    using G = WindowChart;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    drawLine(painter, G::origin, G::yAxisTop, G::origin, G::axisY);
    drawLine(painter, G::origin, G::axisY, G::xAxisEnd, G::axisY);

    // A time label's tick on the x axis and the running heat's tick on the
    // y axis; a row's end and the next row's start share both.
    for (std::size_t b = 0; b < chart.yTicks.size() && b < chart.timeMarks.size(); ++b) {
        drawLine(painter, G::origin - G::tickHalf, chart.yTicks[b], G::origin + G::tickHalf, chart.yTicks[b]);
        const float x = chart.timeMarks[b].x;
        drawLine(painter, x, G::axisY - G::tickHalf, x, G::axisY + G::tickHalf);
    }

    drawDemand(painter, chart, 2);
    painter.setPen(QPen(output::supplyLineColor(), 2, Qt::SolidLine, Qt::RoundCap));
    if (chart.inBlocks) {
        // Heating in blocks: through every block's edges, flat between them.
        QPolygonF supply;
        supply.reserve(static_cast<qsizetype>(chart.supplyLine.size()));
        for (const ChartPoint& point : chart.supplyLine)
            supply.append(pixels(point));
        painter.setPen(QPen(output::supplyLineColor(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(supply);
    } else {
        painter.drawLine(pixels(chart.supply.from), pixels(chart.supply.to));
    }
    // The thin stroke over the thick one keeps the demand readable where the
    // supply line crosses it.
    drawDemand(painter, chart, 1);
    if (chart.energyGap)
        drawEnergyGap(painter, *chart.energyGap);
    painter.restore();
}

}  // namespace termiva::ui
