#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace termiva::ui {

// Registers the pictures and data compiled into this static library, whose
// resource registration the linker would otherwise drop. Cheap to repeat.
void registerAssets();

// The tap with running water, drawn for 16 pixels and for every larger size.
QIcon applicationIcon();

// The storage tank of the result window at its natural 159 x 262 pixels,
// sharp at the given device pixel ratio.
QPixmap tankPicture(qreal devicePixelRatio);

// The tank from the top-left corner at its natural size: the ready picture
// where the painter paints pixels at their own size (the screen, an image of
// it), the drawing itself where the painter records vectors or enlarges (a
// printout, a PDF or SVG export), so that the tank is as sharp as the lines.
void drawTank(QPainter& painter, const QPixmap& tank);

// The application icon as a picture of the given size in pixels.
QPixmap iconPicture(int size, qreal devicePixelRatio);

}  // namespace termiva::ui
