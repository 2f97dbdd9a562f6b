#pragma once

#include "toolkit/form.h"

namespace termiva::ui {

// Form555, "Bytové objekty": the residential demand profile, the share of the
// day's hot water in each part of the day.
class ProfileWindow : public Form {
    Q_OBJECT
public:
    ProfileWindow();
};

}  // namespace termiva::ui
