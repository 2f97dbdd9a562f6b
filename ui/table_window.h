#pragma once

#include "toolkit/drawing_surface.h"
#include "toolkit/form.h"

#include <span>

namespace termiva::ui {

// Form101 to Form105: one table of ČSN 06 0320 as a picture at its natural
// size from the inner area's corner, cut off at the right and bottom until
// the user enlarges the window, with the window's own lines over it.
class TableWindow : public Form {
    Q_OBJECT
public:
    // number: 1 to 5
    explicit TableWindow(int number);

    // The lines the window draws over its picture (Line1, Line2), in twips.
    static std::span<const LineLayout> lines(int number);
};

}  // namespace termiva::ui
