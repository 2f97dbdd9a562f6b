#pragma once

#include <QIcon>
#include <QPixmap>

namespace termiva::ui {

// The tap with running water, drawn for 16 pixels and for every larger size.
QIcon applicationIcon();

// The storage tank of the result window at its natural 159 x 262 pixels,
// sharp at the given device pixel ratio.
QPixmap tankPicture(qreal devicePixelRatio);

// The application icon as a picture of the given size in pixels.
QPixmap iconPicture(int size, qreal devicePixelRatio);

}  // namespace termiva::ui
