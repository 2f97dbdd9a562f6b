#include "printer.h"

#include "printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace termiva::ui {

bool printOnDefaultPrinter(QWidget* area)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return false;
    // The printer's own resolution: the widgets paint their text and lines
    // into it as vectors rather than as a screen-sized picture blown up.
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(area->window()->windowTitle().trimmed());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    renderScaledToFit(area, painter);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool printDocumentOnDefaultPrinter(const QString& title, const PagePainter& paint)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return false;
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(title);
    // The document places itself on the paper; its margins are its own.
    printer.setFullPage(true);
    return paint(printer) && printer.printerState() != QPrinter::Error;
}

}  // namespace termiva::ui
