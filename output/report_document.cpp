/*
 * Turns a calculated design into a paged document. layoutReport places every line and text in
 * points, measuring text with the same fonts that later draw it, and paintPage multiplies those
 * points by the device's scale as it paints. paintReport runs this for a given paged device, and
 * writeReportPdf hands it a PDF writer. The order matters: page setup first, then fonts and
 * layout, then the painter.
 */
#include "output/report_document.h"

#include "core/report_layout.h"
#include "output/chart_colours.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace termiva::output {
namespace {

// The report's faces at the device's resolution, measured and drawn alike.
class ReportFonts {
public:
    // Fonts and scale are fixed at construction, so a later change of the device's resolution
    // would leave both stale.
    explicit ReportFonts(QPaintDevice& device)
    {
        // Relies on the TextStyle values running from 0 without gaps up to SmallStrong; a style
        // added after it would index past the array.
        for (std::size_t i = 0; i < m_fonts.size(); ++i) {
            const TextLook look = textLook(static_cast<TextStyle>(i));
            QFont font(u"Liberation Sans"_s);
            font.setFamilies({u"Liberation Sans"_s, u"Arimo"_s, u"DejaVu Sans"_s});
            font.setPointSizeF(look.size);
            font.setBold(look.bold);
            // Widths from the outlines, as a PDF draws them, not from pixels.
            font.setHintingPreference(QFont::PreferNoHinting);
            // Tied to the device, so that a point size becomes the right number of device units
            // and the metrics come out in those units too.
            m_fonts[i] = QFont(font, &device);
        }
        // At 1200 dpi one point is 1200 / 72, about 16.67 device units.
        m_scale = device.logicalDpiX() / 72.0;
    }

    const QFont& font(TextStyle style) const { return m_fonts[static_cast<std::size_t>(style)]; }
    // Device units to points.
    double scale() const { return m_scale; }

    // The font measures in device units; dividing by the scale gives the points that the layout
    // works in.
    double width(std::string_view text, TextStyle style) const
    {
        return QFontMetricsF(font(style)).horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))) /
               m_scale;
    }

private:
    std::array<QFont, static_cast<std::size_t>(TextStyle::SmallStrong) + 1> m_fonts;
    double m_scale = 1;
};

QPen linePen(LineStyle style, double scale)
{
    // Flat caps end a stroke exactly at its end points, so wide lines do not grow past them.
    auto pen = [scale](QColor colour, double points, Qt::PenStyle line = Qt::SolidLine) {
        QPen p(colour, points * scale, line, Qt::FlatCap, Qt::RoundJoin);
        return p;
    };
    switch (style) {
    case LineStyle::Rule:
        return pen(Qt::black, 0.5);
    case LineStyle::Axis:
        return pen(Qt::black, 0.7);
    case LineStyle::Grid:
        return pen(QColor(205, 205, 205), 0.4);
    case LineStyle::Guide:
        return pen(QColor(150, 150, 150), 0.5, Qt::DotLine);
    case LineStyle::Demand:
        return pen(Qt::black, 1.6);
    case LineStyle::Supply:
        return pen(supplyLineColor(), 1.6);
    case LineStyle::Gap:
        return pen(QColor(0, 90, 170), 1.0);
    }
    return pen(Qt::black, 0.5);
}

// Texts come last, so that their white boxes can blank out the lines beneath them.
void paintPage(QPainter& painter, const ReportPage& page, const ReportFonts& fonts)
{
    const double k = fonts.scale();
    auto at = [k](PagePoint p) { return QPointF(p.x * k, p.y * k); };
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const PageLine& line : page.lines) {
        painter.setPen(linePen(line.style, k));
        painter.drawLine(at(line.from), at(line.to));
    }
    for (const PagePolyline& line : page.polylines) {
        QPolygonF points;
        for (const PagePoint& p : line.points)
            points.append(at(p));
        painter.setPen(linePen(line.style, k));
        painter.drawPolyline(points);
    }
    const auto width = [&fonts](std::string_view text, TextStyle style) { return fonts.width(text, style); };
    for (const PageText& text : page.texts) {
        const QFont& font = fonts.font(text.style);
        const TextSpan span = textSpan(text, width);
        const QPointF baseline(span.left * k, text.at.y * k);
        if (text.onWhite) {
            const QFontMetricsF metrics(font);
            // The box reaches 1.5 points past the text on each side: a span from 100 to 140 is
            // cleared from 98.5 to 141.5.
            painter.fillRect(QRectF(baseline.x() - 1.5 * k, baseline.y() - metrics.ascent(),
                                    (span.right - span.left + 3) * k, metrics.ascent() + metrics.descent()),
                             Qt::white);
        }
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(baseline, QString::fromStdString(text.text));
    }
}

}  // namespace

ReportInputs reportInputs(const QString& caption, const QString& source, bool sourceInWords)
{
    ReportInputs inputs;
    // Trimmed, so that a caption of spaces alone counts as empty in reportTitle.
    inputs.caption = caption.trimmed().toStdString();
    inputs.source = source.toStdString();
    inputs.sourceInWords = sourceInWords;
    inputs.date = QDate::currentDate().toString(u"d. M. yyyy"_s).toStdString();
    // The empty u"" joins the version macro into one UTF-16 literal, which needs the macro to be a
    // string literal.
    inputs.program = (u"Termiva "_s + QString::fromUtf16(u"" TERMIVA_VERSION)).toStdString();
    return inputs;
}

QString reportTitle(const ReportInputs& inputs)
{
    QString title = u"Protokol výpočtu zásobníku TUV"_s;
    if (!inputs.caption.empty())
        title += u" – "_s + QString::fromStdString(inputs.caption);
    return title;
}

bool paintReport(QPagedPaintDevice& device, const DesignResult& result, const Schedule& schedule, const Navrh& navrh,
                 const ReportInputs& inputs)
{
    // The pages place everything from the paper's corner: a printer in full
    // page mode, or a PDF without margins.
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The report is laid out on A4 with margins of its own. Other paper (a
    // queue set up for US Letter) gets each page whole: shrunk to fit, never
    // enlarged, centred across the sheet.
    const QSizeF paper = device.pageLayout().fullRectPoints().size();
    // US Letter is 612 x 792 points against A4's 595 x 842, so the height decides: 792 / 842,
    // about 0.94.
    const double shrink =
        std::min({1.0, paper.width() / report_page::width, paper.height() / report_page::height});
    const ReportFonts fonts(device);
    const auto pages =
        layoutReport(result, schedule, navrh, inputs,
                     [&fonts](std::string_view text, TextStyle style) { return fonts.width(text, style); });
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double pointsToDevice = fonts.scale();
    // Translated before scaling, so the shift itself is not shrunk. On US Letter it is (612 - 595
    // * 0.94) / 2, about 26 points; vertically the page stays at the top.
    painter.translate((paper.width() - report_page::width * shrink) / 2 * pointsToDevice, 0);
    painter.scale(shrink, shrink);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Beginning the painter has already opened the first page, so a new one is asked for only
        // from the second on.
        if (p > 0 && !device.newPage())
            return false;
        paintPage(painter, pages[p], fonts);
    }
    return painter.end();
}

bool writeReportPdf(QIODevice& out, const DesignResult& result, const Schedule& schedule, const Navrh& navrh,
                    const ReportInputs& inputs)
{
    QPdfWriter pdf(&out);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Title and creator must be set before paintReport, which both begins and ends the document.
    pdf.setTitle(reportTitle(inputs));
    pdf.setCreator(QString::fromStdString(inputs.program));
    return paintReport(pdf, result, schedule, navrh, inputs);
}

}  // namespace termiva::output
