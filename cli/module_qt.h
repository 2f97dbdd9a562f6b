#pragma once

// What both output modules of termiva-calc (output_module.h) do with Qt.

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QGuiApplication;

namespace termiva::cli {

// Starts Qt for the pictures and the report of one run, once: on the
// offscreen platform unless the user chose one, with the window face alone
// and Qt's own messages kept off stderr. Ended as the program ends, before
// Qt's own statics go.
void startQt();

// The module's own application: a QGuiApplication in the report's module, a
// QApplication where the windows are drawn (each module defines it).
QGuiApplication* makeApplication(int& argc, char** argv);

// Qt's messages kept off stderr, which carries the calculator's own fault
// lines only; a fatal one still ends the program with its reason.
void quietQt();

// The calculator's step before a file takes its place, as the writer takes it.
std::function<std::optional<QString>()> asQt(const std::function<std::optional<std::string>()>& beforeReplace);

}  // namespace termiva::cli
