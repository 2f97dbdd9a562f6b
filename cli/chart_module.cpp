// termiva-chart.so: the result window of termiva-calc's design written as a
// picture, by the windows' own painting. termiva-calc loads it only for
// --chart (cli/output_module.h), so that the widgets are started only then;
// the report of such a run is painted here too, in the same application.

#include "cli/chart_file.h"
#include "cli/module_qt.h"
#include "result_export.h"
#include "toolkit/app_style.h"

#include <QApplication>
#include <QFile>

namespace {

using termiva::cli::ChartFormat;
using termiva::output::PictureFormat;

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

}  // namespace

QGuiApplication* termiva::cli::makeApplication(int& argc, char** argv)
{
    auto* app = new QApplication(argc, argv);
    // A picture has no window frame: the icon is not rendered.
    termiva::ui::applyWindowFont(*app);
    return app;
}

extern "C" __attribute__((visibility("default"))) bool termiva_write_chart(const termiva::cli::ChartRequest& request,
                                                                           std::string& problem)
{
    termiva::cli::startQt();
    const auto beforeReplace = termiva::cli::asQt(request.beforeReplace);
    const auto saved = termiva::ui::saveResultPicture(*request.schedule, *request.result, pictureFormat(request.format),
                                                      QFile::decodeName(request.path.c_str()), beforeReplace);
    if (saved) {
        problem = saved->toStdString();
        return false;
    }
    return true;
}
