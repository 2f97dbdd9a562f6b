#pragma once

#include "toolkit/form.h"

namespace termiva::ui {

// Form101 to Form105: one table of ČSN 06 0320 as a picture at its natural
// size from the inner area's corner, cut off at the right and bottom until
// the user enlarges the window, with the window's own lines over it.
class TableWindow : public Form {
    Q_OBJECT
public:
    // number: 1 to 5
    explicit TableWindow(int number);
};

}  // namespace termiva::ui
