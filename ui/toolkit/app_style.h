#pragma once

class QApplication;

namespace termiva::ui {

// The face every window is laid out for: a small sans face with Czech
// letters. All a window drawn into a file needs.
void applyWindowFont(QApplication& app);

// The program on the desktop: the windows' face, its name and icon, Qt's
// own texts in Czech, and the program living on until it ends itself.
void applyApplicationStyle(QApplication& app);

}  // namespace termiva::ui
