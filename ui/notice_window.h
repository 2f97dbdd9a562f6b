#pragma once

#include "toolkit/form.h"

class QPushButton;

namespace termiva::ui {

class Shell;
class Label;

// Form4, "Kontakt": the notice the user accepts before working, and again
// from the menu. Accepting shows the schedule window; declining ends the
// program.
class NoticeWindow : public Form {
    Q_OBJECT
public:
    explicit NoticeWindow(Shell& shell);

private:
    void createControls();
    void connectEvents();
    void onAccept();

    Shell& m_shell;
    QPushButton* m_accept = nullptr;
    QPushButton* m_decline = nullptr;
};

}  // namespace termiva::ui
