// termiva-calc's report, through the output library alone: Qt's painting
// and the file writer, no widgets. Built into both modules
// (cli/output_module.h): termiva-report.so, which termiva-calc loads for
// --report, and termiva-chart.so, whose application paints the report of a
// run that also draws the chart. A design file needs neither: the core
// writes it.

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
                                                      QString::fromStdString(request.source), request.sourceInWords);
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
