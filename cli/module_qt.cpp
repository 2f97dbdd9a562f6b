#include "cli/module_qt.h"

#include "output/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace termiva::cli {
namespace {

// What Qt has to say about the machine (no runtime directory, fonts) is not
// for the calculator's users.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "termiva-calc: Qt: %s\n", qPrintable(message));
        std::abort();
    }
}

QGuiApplication* app = nullptr;

}  // namespace

void quietQt()
{
    qInstallMessageHandler(quietHandler);
}

void startQt()
{
    if (app)
        return;
    // No display is needed for a picture; a platform the user chose stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietQt();
    output::useTheWindowFaceAlone();
    static int argc = 1;
    static char name[] = "termiva-calc";
    static char* argv[] = {name, nullptr};
    app = makeApplication(argc, argv);
    std::atexit([] {
        delete app;
        app = nullptr;
    });
    // With the platform loaded, nothing a picture needs comes from a plugin.
    // Without the search, the window's menu bar no longer loads every icon
    // engine and image format to draw an arrow no picture shows.
    QCoreApplication::setLibraryPaths({});
}

std::function<std::optional<QString>()> asQt(const std::function<std::optional<std::string>()>& beforeReplace)
{
    if (!beforeReplace)
        return {};
    return [&beforeReplace]() -> std::optional<QString> {
        if (auto problem = beforeReplace())
            return QString::fromStdString(*problem);
        return std::nullopt;
    };
}

}  // namespace termiva::cli
