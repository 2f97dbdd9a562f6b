#pragma once

#include "toolkit/printing.h"

class QIODevice;

namespace termiva {
struct Navrh;
struct Schedule;
}  // namespace termiva

namespace termiva::ui {

// The result window of one design as a picture: its chart, table and three
// results, painted by the window itself, built for the design without the
// windows before it and never shown. The schedule and a navrh that has
// passed the parameter check. False when the design cannot be calculated or
// the picture cannot be written.
bool writeResultPicture(const Schedule& schedule, const Navrh& navrh, PictureFormat format, QIODevice& out);

}  // namespace termiva::ui
