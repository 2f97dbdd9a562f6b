// termiva-chart.so: the result window of termiva-calc's design written as a
// picture, by the windows' own painting. termiva-calc loads it only for
// --chart and --save-design (cli/chart_file.h), so that Qt is started only
// then.

#include "cli/chart_file.h"
#include "cli/chart_fonts.h"
#include "cli/report_file.h"
#include "core/report_layout.h"
#include "report_document.h"
#include "result_export.h"
#include "toolkit/app_style.h"
#include "toolkit/file_save.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

using termiva::cli::ChartFormat;
using termiva::ui::PictureFormat;

PictureFormat pictureFormat(ChartFormat format)
{
    switch (format) {
    case ChartFormat::Svg:
        return PictureFormat::Svg;
    case ChartFormat::Pdf:
        return PictureFormat::Pdf;
    case ChartFormat::Png:
        break;
    }
    return PictureFormat::Png;
}

// The calculator's stderr carries its own fault lines only; what Qt has to
// say about the machine (no runtime directory, fonts) is not for its users.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "termiva-calc: Qt: %s\n", qPrintable(message));
        std::abort();
    }
}

// The calculator's step before a file takes its place, as the writer takes it.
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

QApplication* app = nullptr;

// Qt for the pictures and the report of one run: started by the first that
// needs it and ended as the program ends, before Qt's own statics go.
void startQt()
{
    if (app)
        return;
    // No display is needed for a picture; a platform the user chose stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQt);
    termiva::cli::useTheWindowFaceAlone();
    static int argc = 1;
    static char name[] = "termiva-calc";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    std::atexit([] {
        delete app;
        app = nullptr;
    });
    // With the platform loaded, nothing a picture needs comes from a plugin.
    // Without the search, the window's menu bar no longer loads every icon
    // engine and image format to draw an arrow no picture shows.
    QCoreApplication::setLibraryPaths({});
    // A picture has no window frame: the icon is not rendered.
    termiva::ui::applyWindowFont(*app);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool termiva_write_report(const termiva::cli::ReportRequest& request,
                                                                            std::string& problem)
{
    startQt();
    const auto inputs = termiva::ui::reportInputs(QString::fromStdString(request.caption),
                                                  QString::fromStdString(request.source));
    const auto failure = termiva::ui::saveFileWhole(QFile::decodeName(request.path.c_str()), [&](QIODevice& out) {
        return termiva::ui::writeReportPdf(out, *request.result, *request.schedule, *request.navrh, inputs);
    }, asQt(request.beforeReplace));
    if (failure) {
        // The window's sentence, as a line: no capital, no full stop.
        QString line = *failure;
        if (line.endsWith(u'.'))
            line.chop(1);
        problem = line.left(1).toLower().toStdString() + line.mid(1).toStdString();
        return false;
    }
    return true;
}

extern "C" __attribute__((visibility("default"))) bool termiva_write_chart(const termiva::cli::ChartRequest& request,
                                                                           std::string& problem)
{
    startQt();

    const auto beforeReplace = asQt(request.beforeReplace);
    const auto saved = termiva::ui::saveResultPicture(*request.schedule, *request.navrh, pictureFormat(request.format),
                                                      QFile::decodeName(request.path.c_str()), beforeReplace);
    if (saved) {
        problem = saved->toStdString();
        return false;
    }
    return true;
}
