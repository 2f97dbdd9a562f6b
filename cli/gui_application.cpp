// The report's module paints with Qt's GUI library alone.

#include "cli/module_qt.h"

#include <QGuiApplication>

QGuiApplication* termiva::cli::makeApplication(int& argc, char** argv)
{
    return new QGuiApplication(argc, argv);
}
