#include "output/fonts.h"
#include "output/printer.h"
#include "shell.h"
#include "toolkit/app_style.h"
#include "toolkit/printing.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with a terse message; say what to do.
bool hasDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fputs("termiva: není k dispozici žádný displej (DISPLAY ani WAYLAND_DISPLAY).\n"
                   "  Bez displeje spusťte okna přes:  xvfb-run termiva\n"
                   "  nebo počítejte na příkazové řádce:  termiva-calc --help\n",
                   stderr);
        return 1;
    }
    // Before Qt reads fontconfig's configuration: the system's rule files
    // would cost a third of the start-up.
    termiva::output::useTheMachinesFontsWithoutItsRules();
    QApplication app(argc, argv);
    termiva::ui::applyApplicationStyle(app);
    termiva::ui::setPrintHandler(termiva::ui::printOnDefaultPrinter);
    termiva::output::setDocumentPrintHandler(termiva::output::printDocumentOnDefaultPrinter);
    termiva::ui::Shell shell;
    QObject::connect(&shell, &termiva::ui::Shell::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    // "termiva FILE", as a desktop opens a design file with the program.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        shell.openDesignAfterNotice(arguments.at(1));
    shell.start();
    return app.exec();
}
