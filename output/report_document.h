#pragma once

#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace termiva {
struct DesignResult;
struct Navrh;
struct ReportInputs;
struct Schedule;
}  // namespace termiva

namespace termiva::output {

// The calculation report of one calculated design, painted on A4 pages of a
// PDF file or a printer by the same routine: Liberation Sans, vectors and
// text that a reader can search and copy.

// The inputs a report of this program states besides the caller's caption
// and source: today's date and the program's name and version.
ReportInputs reportInputs(const QString& caption, const QString& source, bool sourceInWords = false);

// The document's title, for the PDF's metadata and the print job.
QString reportTitle(const ReportInputs& inputs);

// Paints every page on the device's paper, set to portrait without margins
// first: the A4 pages as they are on A4, shrunk to fit and centred on other
// paper. False when the device refuses a page or the painting.
bool paintReport(QPagedPaintDevice& device, const DesignResult& result, const Schedule& schedule, const Navrh& navrh,
                 const ReportInputs& inputs);

// The report as a PDF document, with its title, creator and date.
bool writeReportPdf(QIODevice& out, const DesignResult& result, const Schedule& schedule, const Navrh& navrh,
                    const ReportInputs& inputs);

}  // namespace termiva::output
