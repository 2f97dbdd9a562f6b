#pragma once

#include "printing.h"

class QWidget;

namespace termiva::ui {

// Prints a window's inner area on the system's default printer through
// CUPS, scaled to the width of the printer's default page, as a PDF of
// vectors and text. False when there is no default printer, the queue
// refuses the job or the print server does not answer.
//
// No wait on the print server lasts more than a few seconds, and the
// windows go on drawing themselves meanwhile (under a wait cursor; the
// user's clicks and keys wait). The program installs it as its print
// handler (setPrintHandler); apart from the windows, so that what only
// draws windows into files does not load CUPS.
bool printOnDefaultPrinter(QWidget* area);

// Prints a document of its own pages on the system's default printer, as
// the PDF its painting makes, with the same bounded waits as above. False
// when there is no default printer, the queue refuses the job or the print
// server does not answer. The program installs it as its document print
// handler (setDocumentPrintHandler).
bool printDocumentOnDefaultPrinter(const QString& title, const PagePainter& paint);

}  // namespace termiva::ui
