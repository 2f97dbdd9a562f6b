/*
 * Holds one replaceable print handler and the last failure for the whole process, without a lock,
 * and passes documents to that handler.
 */
#include "output/printing.h"

#include <utility>

namespace termiva::output {
namespace {

DocumentPrintHandler& documentPrintHandler()
{
    static DocumentPrintHandler handler;
    return handler;
}

PrintFailure s_lastPrintFailure = PrintFailure::Unknown;

}  // namespace

PrintFailure lastPrintFailure()
{
    return s_lastPrintFailure;
}

void setPrintFailure(PrintFailure failure)
{
    s_lastPrintFailure = failure;
}

bool printDocument(const QString& title, const PagePainter& paint)
{
    s_lastPrintFailure = PrintFailure::Unknown;
    // With an empty handler the result is false and the failure stays `Unknown`.
    return documentPrintHandler() && documentPrintHandler()(title, paint);
}

DocumentPrintHandler setDocumentPrintHandler(DocumentPrintHandler handler)
{
    return std::exchange(documentPrintHandler(), std::move(handler));
}

}  // namespace termiva::output
