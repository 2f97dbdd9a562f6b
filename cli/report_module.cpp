// termiva-calc's report and design file, through the output library alone:
// Qt's painting and the file writer, no widgets. Built into both modules
// (cli/output_module.h): termiva-report.so, which termiva-calc loads for
// --report and --save-design, and termiva-chart.so, whose application
// paints the report of a run that also draws the chart.

#include "cli/chart_file.h"
#include "cli/module_qt.h"
#include "cli/report_file.h"
#include "core/report_layout.h"
#include "output/file_save.h"
#include "output/report_document.h"

#include <QFile>

extern "C" __attribute__((visibility("default"))) bool termiva_write_report(const termiva::cli::ReportRequest& request,
                                                                            std::string& problem)
{
    termiva::cli::startQt();
    const auto inputs = termiva::output::reportInputs(QString::fromStdString(request.caption),
                                                      QString::fromStdString(request.source));
    const auto failure =
        termiva::output::saveFileWhole(QFile::decodeName(request.path.c_str()), [&](QIODevice& out) {
            return termiva::output::writeReportPdf(out, *request.result, *request.schedule, *request.navrh, inputs);
        }, termiva::cli::asQt(request.beforeReplace));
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

// termiva-calc --save-design: the design file through the program's one
// writer, whole or not at all. No application is needed for a file.
extern "C" __attribute__((visibility("default"))) bool termiva_write_design(const std::string& path,
                                                                            const std::string& text,
                                                                            const std::function<std::optional<std::string>()>& beforeReplace,
                                                                            std::string& problem)
{
    termiva::cli::quietQt();
    const auto failure = termiva::output::saveFileWhole(QFile::decodeName(path.c_str()), [&](QIODevice& file) {
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    }, termiva::cli::asQt(beforeReplace));
    if (failure) {
        problem = failure->toStdString();
        return false;
    }
    return true;
}
