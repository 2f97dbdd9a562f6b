#pragma once

class QApplication;

namespace termiva::ui {

// The look every window is laid out for: a small sans face with Czech
// letters, and the program living on until it ends itself.
void applyApplicationStyle(QApplication& app);

}  // namespace termiva::ui
