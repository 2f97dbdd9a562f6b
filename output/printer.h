#pragma once

#include "output/printing.h"

#include <QString>

#include <functional>

class QPainter;

namespace termiva::output {

// The system's default printer, through CUPS. The library is loaded at the
// first printout, not at the program's start; without it every printout
// fails with PrintFailure::NoPrintSystem.
//
// No wait on the print server lasts more than a few seconds, and the
// windows go on drawing themselves meanwhile (under a wait cursor; the
// user's clicks and keys wait).

// What one page shows, painted within the page's printable area (the
// painter's viewport).
using PagePainting = std::function<void(QPainter& painter)>;

// Prints one page, of the printer's default paper inside the margins it can
// print, as a PDF of vectors and text. False when there is no default
// printer, the queue refuses the job or the print server does not answer.
bool printPageOnDefaultPrinter(const QString& title, const PagePainting& paint);

// Prints a document of its own pages, as the PDF its painting makes, with
// the same bounded waits. False as above. The program installs it as its
// document print handler (setDocumentPrintHandler).
bool printDocumentOnDefaultPrinter(const QString& title, const PagePainter& paint);

}  // namespace termiva::output
