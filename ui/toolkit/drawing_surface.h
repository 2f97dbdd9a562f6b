#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class QPainter;

namespace termiva::ui {

// Persistent drawing on a window: a surface behind the controls that draws
// itself from its paint routine whenever it is painted, so what it shows
// survives covering and repainting, and printing or exporting the window
// draws it again the same way. Mouse presses pass through to the window.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    using PaintRoutine = std::function<void(QPainter&)>;

    explicit DrawingSurface(QWidget* parent);
    void setPaintRoutine(PaintRoutine routine);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintRoutine m_paint;
};

// A line control of a layout: one black stroke, a pixel wide, between two
// points in twips of whatever it stands on.
struct LineLayout {
    QString name;
    int x1;
    int y1;
    int x2;
    int y2;
};

void drawLines(QPainter& painter, std::span<const LineLayout> lines);

}  // namespace termiva::ui
