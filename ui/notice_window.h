#pragma once

#include "toolkit/form.h"

class QFontMetrics;
class QPushButton;
class QRect;
class QString;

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

    // Where the contact block stands, in pixels of the inner area: as laid
    // out while its lines fit there, each line whole, wider and taller
    // where they need it, clear of the other controls.
    static QRect contactBlockPlace(const QString& text, const QFontMetrics& metrics);

private:
    void createControls();
    void connectEvents();
    void onAccept();

    Shell& m_shell;
    QPushButton* m_accept = nullptr;
    QPushButton* m_decline = nullptr;
};

}  // namespace termiva::ui
