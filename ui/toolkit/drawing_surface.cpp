/*
 * Paints by calling a stored routine afresh at each paint event, so the surface keeps no picture
 * of its own; drawLines strokes layout lines with whatever painter it is given.
 */
#include "drawing_surface.h"

#include "twips.h"

#include <QPainter>

namespace termiva::ui {

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawingSurface::setPaintRoutine(PaintRoutine routine)
{
    m_paint = std::move(routine);
    update();
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    if (!m_paint)
        return;
    QPainter painter(this);
    m_paint(painter);
}

void drawLines(QPainter& painter, std::span<const LineLayout> lines)
{
    painter.save();
    // Width 1 is in the painter's own units, so a scaled painter scales the stroke.
    painter.setPen(QPen(Qt::black, 1));
    for (const LineLayout& line : lines)
        painter.drawLine(twipsPointF(line.x1, line.y1), twipsPointF(line.x2, line.y2));
    painter.restore();
}

}  // namespace termiva::ui
