#include "result_window.h"

#include "chart_painter.h"
#include "core/design.h"
#include "core/design_inputs.h"
#include "core/design_state.h"
#include "core/report_layout.h"
#include "core/report_page.h"
#include "core/result_layout.h"
#include "core/schedule.h"
#include "core/window_chart.h"
#include "design_files.h"
#include "output/file_save.h"
#include "output/report_document.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/core_text.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"
#include "toolkit/printing.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPagedPaintDevice>
#include <QStandardPaths>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

using Kind = ControlLayout::Kind;

constexpr int timeLabelTop = 4080;
constexpr int drawnTimeLabels = 25;  // Label8(0..24): the time labels of 12 rows

// The Δ before the storage energy, the rule under the table headings and
// the leaders from "Objem" and "Výkon" to the tank.
const LineLayout windowLines[] = {
    {u"Line14"_s, 6840, 3120, 6720, 3240},
    {u"Line15"_s, 6720, 3240, 6960, 3240},
    {u"Line16"_s, 6840, 3120, 6960, 3240},
    {u"Line1"_s, 600, 4560, 3720, 4560},
    {u"Line8"_s, 7920, 4920, 6720, 4920},
    {u"Line11"_s, 6840, 6480, 7440, 6480},
    {u"Line10"_s, 7920, 6720, 7440, 6480},
};

// The leaders go on inside the tank picture: "Objem" into the water,
// "Výkon" to the lower pipe end of the heating coil.
const LineLayout pictureLines[] = {
    {u"Line7"_s, 0, 1080, 960, 1440},
    {u"Line9"_s, 240, 3000, 0, 2880},
    {u"Line12"_s, 240, 3000, 0, 3000},
    {u"Line13"_s, 240, 3000, 120, 2760},
};

const QString captionQuestion = u"Chcete napsat popisek k tisknutému grafu?"_s;
// English on purpose: the one message of the program that is not Czech.
const QString printFailure = u"The form can't be printed."_s;

// The real cause where the printer handler could tell it.
QString reportPrintFailure(output::PrintFailure failure)
{
    switch (failure) {
    case output::PrintFailure::NoServer:
        return u"Protokol nelze vytisknout: tiskový server neběží, tiskárny nejsou k dispozici."_s;
    case output::PrintFailure::NoAnswer:
        return u"Protokol nelze vytisknout: tiskový server neodpověděl do 5 sekund."_s;
    case output::PrintFailure::NoPrinter:
        return u"Protokol nelze vytisknout: není nastavena výchozí tiskárna."_s;
    case output::PrintFailure::Refused:
        return u"Protokol nelze vytisknout: tiskárna tisk odmítla."_s;
    case output::PrintFailure::NoPrintSystem:
        return u"Protokol nelze vytisknout: tiskový systém CUPS není nainstalován (chybí knihovna libcups.so.2)."_s;
    case output::PrintFailure::Unknown:
        break;
    }
    return u"Protokol nelze vytisknout: není nastavena výchozí tiskárna, nebo tiskárna tisk odmítla."_s;
}

QString reportFileName(const QString& caption)
{
    const QString name = fileNameFromCaption(caption);
    QString file = name.isEmpty() ? u"protokol TUV"_s : u"protokol TUV – "_s + name;
    // A name longer than a file system takes (255 bytes) would leave the
    // dialog's "Uložit" greyed out without a word: the caption is cut.
    while ((file + u".pdf"_s).toUtf8().size() > 255)
        file.chop(file.at(file.size() - 1).isLowSurrogate() ? 2 : 1);
    return file.trimmed() + u".pdf"_s;
}

const QString zeroHeatNote =
    u"Rozpis neobsahuje žádný odběr vody, potřeba tepla je nulová: zásobník ani ohřev nejsou potřeba."_s;

}  // namespace

// The design the window shows, as the report states it.
struct ResultWindow::ShownDesign {
    Schedule schedule;
    Navrh navrh;
    DesignResult result;
    // The windows' design it was calculated from; none for an export.
    std::optional<Design> calculated;
};

ResultWindow::ResultWindow(Shell& shell) : Form(u"Form3"_s, 10605, 8805), m_shell(shell)
{
    setWindowTitle(u" Graf TUV"_s);
    // No border and no task-bar entry, like the schedule window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    createMenu();
    createInputsPanel();
    placeAtTwips(1830, 2025);
    createControls();
    createTableRows(result_layout::drawnRows);
    createTimeLabels(drawnTimeLabels);
    connectEvents();
}

ResultWindow::~ResultWindow() = default;

void ResultWindow::createControls()
{
    client()->setAutoFillBackground(true);
    QPalette palette = client()->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    client()->setPalette(palette);

    // First, so that every control stands in front of the drawing.
    m_surface = new DrawingSurface(client());
    m_surface->setObjectName(u"drawing"_s);
    m_surface->setGeometry(client()->rect());
    m_surface->setPaintRoutine([this](QPainter& painter) { paintSurface(painter); });

    auto label = [this](const ControlLayout& entry) { return static_cast<Label*>(createControl(*this, entry)); };
    const ControlLayout whiteLabels[] = {
        {Kind::Label, u"Label21(0)"_s, 600, 480, 495, 375, u"kWh"_s},
        {Kind::Label, u"Label21(1)"_s, 7560, 4080, 255, 255, u" h"_s},
        {Kind::Label, u"Label20"_s, 6960, 3120, 2415, 495},
        {Kind::Label, u"Label18"_s, 6720, 4560, 1095, 255, u"Objem"_s},
        {Kind::Label, u"Label16"_s, 6600, 5040, 975, 375},
        {Kind::Label, u"Label19"_s, 6720, 6120, 1095, 255, u"Výkon"_s},
        {Kind::Label, u"Label17"_s, 6720, 6600, 975, 375},
    };
    for (const ControlLayout& entry : whiteLabels)
        label(entry)->setBackColor(colors::white());
    const ControlLayout transparentLabels[] = {
        {Kind::Label, u"Label7(1)"_s, 0, 3600, 1095, 255, u" "_s},
        {Kind::Label, u"Label7(2)"_s, 0, 3360, 975, 255, u" "_s},
        {Kind::Label, u"Label12"_s, 720, 4320, 1215, 255, u"časový interval"_s},
        {Kind::Label, u"Label14"_s, 2520, 4320, 855, 255, u"objem   (l)"_s},
    };
    for (const ControlLayout& entry : transparentLabels)
        label(entry)->setTransparent(true);
    m_totalHeat.add(1, client()->findChild<Label*>(u"Label7(1)"_s));
    m_totalHeat.add(2, client()->findChild<Label*>(u"Label7(2)"_s));
    m_energy = client()->findChild<Label*>(u"Label20"_s);
    m_volume = client()->findChild<Label*>(u"Label16"_s);
    m_power = client()->findChild<Label*>(u"Label17"_s);

    // The caption a printout may carry; hidden until printing asks for it.
    m_caption = static_cast<QLineEdit*>(
        createControl(*this, {Kind::TextBox, u"Textpopis"_s, 1680, 120, 6615, 420, u"Graf 1"_s, false}));
    m_caption->setFrame(false);
    // The report takes this caption too; a caption of pages would freeze it.
    m_caption->setMaxLength(static_cast<int>(maxCaptionLength));
    QFont captionFont = font();
    captionFont.setPointSize(12);
    captionFont.setUnderline(true);
    m_caption->setFont(captionFont);

    // The tank at its natural size, the leaders drawn over it.
    m_picture = new DrawingSurface(client());
    m_picture->setObjectName(u"Picture1"_s);
    m_picture->setGeometry(twipsRect(7920, 3840, 2385, 3930));
    m_picture->setPaintRoutine([tank = tankPicture(devicePixelRatioF())](QPainter& painter) {
        drawTank(painter, tank);
        drawLines(painter, pictureLines);
    });
}

void ResultWindow::createTableRows(int rows)
{
    auto cell = [this](const QString& name, result_layout::Cell place, int top) {
        auto* label = static_cast<Label*>(
            createControl(*this, {Kind::Label, name, place.left, top, place.width, result_layout::rowHeight, u" "_s}));
        label->setBackColor(colors::white());
        label->setClockTip(name.startsWith(u"cas"_s));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    };
    for (int r = 1; r <= rows; ++r) {
        if (m_volumes.contains(r))
            continue;
        const result_layout::RowPlace place = result_layout::tableRow(r);
        m_times.add(2 * r - 1, cell(controlName(u"cas"_s, 2 * r - 1), place.start, place.top));
        m_times.add(2 * r, cell(controlName(u"cas"_s, 2 * r), place.end, place.top));
        m_volumes.add(r, cell(controlName(u"objem"_s, r), place.volume, place.top));
    }

    // A longer table than the window was drawn for goes on beside the
    // first rows, under headings of its own; the window keeps its size.
    if (rows > result_layout::drawnRows && !m_secondBlock) {
        const result_layout::BlockHeading heading = result_layout::blockHeading(1);
        const ControlLayout headings[] = {
            {Kind::Label, u"Label12(1)"_s, heading.times.left, heading.top, heading.times.width, 255,
             u"časový interval"_s},
            {Kind::Label, u"Label14(1)"_s, heading.volume.left, heading.top, heading.volume.width, 255,
             u"objem   (l)"_s},
        };
        for (const ControlLayout& entry : headings)
            static_cast<Label*>(createControl(*this, entry))->setTransparent(true);
        m_secondBlock = true;
        m_surface->update();
    }
}

void ResultWindow::createTimeLabels(int count)
{
    for (int i = 0; i < count; ++i) {
        if (m_timeLabels.contains(i))
            continue;
        auto* label = static_cast<Label*>(
            createControl(*this, {Kind::Label, controlName(u"Label8"_s, i), 0, timeLabelTop, 735, 255}));
        label->setTransparent(true);
        m_timeLabels.add(i, label);
    }
}

void ResultWindow::createMenu()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menu"_s);
    auto entry = [menuBar](const QString& name, const QString& caption) {
        QAction* item = menuBar->addAction(caption);
        item->setObjectName(name);
        return item;
    };
    // The design behind the result can be kept as a file; files come first,
    // where desktop programs keep them.
    addDesignMenu(menuBar, m_shell, this, DesignMenu::CompleteDesign);
    QAction* blank = entry(u"kokokonec"_s, u" "_s);
    QAction* quit = entry(u"soubor"_s, u"&Konec"_s);
    QAction* print = entry(u"kone"_s, u" &Tisk"_s);
    connect(blank, &QAction::triggered, this, [this] { m_shell.endAfterAsking(this); });
    connect(quit, &QAction::triggered, this, [this] { m_shell.endAfterAsking(this); });
    connect(print, &QAction::triggered, this, &ResultWindow::printWindow);
    // The report for the project's documentation, after the window's own
    // printout.
    QMenu* report = menuBar->addMenu(u"&Protokol"_s);
    report->setObjectName(u"protokol"_s);
    report->menuAction()->setObjectName(u"protokol"_s);
    QAction* saveReport = report->addAction(u"Uložit protokol PDF…"_s);
    saveReport->setObjectName(u"ulozitProtokol"_s);
    QAction* printReport = report->addAction(u"Tisk protokolu"_s);
    printReport->setObjectName(u"tiskProtokolu"_s);
    connect(saveReport, &QAction::triggered, this, &ResultWindow::saveReport);
    connect(printReport, &QAction::triggered, this, &ResultWindow::printReport);
    QAction* variants = entry(u"varianty"_s, u"&Varianty ohřevu"_s);
    connect(variants, &QAction::triggered, this, [this] { m_shell.showVariantsWindow(); });
    setMenuBar(menuBar);
}

// What the result was calculated from stands beside the results, outside
// the inner area: the printout and the exported picture keep the window as
// it was drawn.
void ResultWindow::createInputsPanel()
{
    constexpr int panelWidth = 3600;
    auto* panel = new QWidget;
    panel->setObjectName(u"vstupy"_s);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    panel->setPalette(palette);
    setSidePanel(panel, panelWidth);
    m_inputs = new Label(panel);
    m_inputs->setObjectName(u"vstupyText"_s);
    m_inputs->setTransparent(true);
    m_inputs->setTextFormat(Qt::RichText);
    // Level with the storage energy, the first of the results.
    m_inputs->setGeometry(twipsRect(120, 3120, panelWidth - 240, 3600));
}

void ResultWindow::showInputs(const Schedule& schedule, const Navrh& navrh,
                              const std::vector<HeatingBlock>& heatingBlocks)
{
    QString rows;
    for (const InputEntry& entry : calculationInputs(schedule, navrh, heatingBlocks))
        rows += u"<tr><td>%1</td><td style=\"padding-left: 8px\">%2</td></tr>"_s.arg(
            fromUtf8(entry.label).toHtmlEscaped(), fromUtf8(entry.value).toHtmlEscaped());
    m_inputs->setText(u"<b>Vstupy výpočtu</b><table cellspacing=\"0\" cellpadding=\"1\">%1</table>"_s.arg(rows));
}

void ResultWindow::connectEvents()
{
    connect(this, &Form::mouseButtonPressed, this, [this](Qt::MouseButtons buttons) {
        if (buttons & Qt::RightButton)
            m_shell.endAfterAsking(this);
    });
}

void ResultWindow::onLoad()
{
    m_shell.navrh().popisekVyzadan = false;
    // The windows' design, computed as the calculator computes a design.
    const auto design = designInWindows(m_shell);
    const auto result = design ? computeDesign(*design) : Outcome<DesignResult>(design.problem());
    if (!result) {
        m_note = fromUtf8(result.problem().message);
        return;
    }
    showDesign(design->schedule, *result);
    m_shown->calculated = designShown(m_shell);
    // A design that has its caption offers it for the printout and the report.
    if (!design->caption.empty())
        m_caption->setText(fromUtf8(design->caption));
}

void ResultWindow::showDesign(const Schedule& schedule, const DesignResult& result)
{
    showResult(result);
    showInputs(schedule, result.navrh, result.heatingBlocks);
    m_shown = std::make_unique<ShownDesign>(ShownDesign{schedule, result.navrh, result, std::nullopt});
}

void ResultWindow::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (!m_note.isEmpty())
        showMessage(this, std::exchange(m_note, QString()));
}

void ResultWindow::printWindow()
{
    Navrh& navrh = m_shell.navrh();
    // The caption is offered until the user takes it; the printout waits
    // for the user to type it and choose the entry again.
    if (!navrh.popisekVyzadan && showMessage(this, captionQuestion, MessageButtons::YesNo) == MessageResult::Yes) {
        m_caption->show();
        moveFocus(m_caption);
        m_caption->setSelection(0, static_cast<int>(m_caption->text().size()));
        navrh.popisekVyzadan = true;
        return;
    }
    if (!printArea(client()))
        showMessage(this, printFailure);
}

std::optional<QString> ResultWindow::takenCaption() const
{
    if (m_caption->isHidden())
        return std::nullopt;
    return m_caption->text();
}

std::optional<QString> ResultWindow::designCaption() const
{
    if (m_reportCaption)
        return m_reportCaption;
    return takenCaption();
}

std::optional<QString> ResultWindow::reportCaption()
{
    if (!m_caption->isHidden())
        return m_caption->text();
    QInputDialog dialog(this);
    dialog.setObjectName(u"popisekProtokolu"_s);
    dialog.setWindowTitle(u"Protokol výpočtu"_s);
    dialog.setLabelText(u"Popisek protokolu (například stavba a místo):"_s);
    // The caption typed for the saved report is the printed one's too.
    dialog.setTextValue(m_reportCaption.value_or(m_caption->text()));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(static_cast<int>(maxCaptionLength));
    dialog.setOkButtonText(u"OK"_s);
    dialog.setCancelButtonText(u"Zrušit"_s);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    m_reportCaption = dialog.textValue();
    return m_reportCaption;
}

ReportInputs ResultWindow::reportInputs(const QString& caption) const
{
    // The design file it was opened from or saved to; otherwise where its
    // rows came from.
    if (m_shown->calculated)
        if (const QString opened = m_shell.designFileSource(*m_shown->calculated); !opened.isEmpty())
            return output::reportInputs(caption, opened);
    const ScheduleSource source = scheduleSource(m_shown->schedule, m_shell.workedOutRows());
    return output::reportInputs(caption, fromUtf8(source.text), source.inWords);
}

void ResultWindow::saveReport()
{
    if (!m_shown)
        return;
    const auto caption = reportCaption();
    if (!caption)
        return;
    // The user's documents, or the home folder where there are none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog& dialog =
        keptFileDialog(this, u"ulozitProtokolDialog"_s, u"Uložit protokol PDF"_s, folder, u"Dokument PDF (*.pdf)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without ".pdf" gets it inside the dialog, so that the
    // dialog's own question guards the file that would really be replaced.
    dialog.setDefaultSuffix(u"pdf"_s);
    dialog.selectFile(QDir(folder).filePath(reportFileName(*caption)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo(path).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) != 0) {
        // "zprava.txt" becomes "zprava.txt.pdf": a file the dialog never asked about.
        path += u".pdf"_s;
        if (QFileInfo::exists(path)
            && showMessage(this, u"Soubor %1 již existuje. Chcete jej nahradit?"_s.arg(QDir::toNativeSeparators(path)),
                           MessageButtons::YesNo, u"Uložit protokol PDF"_s)
                   != MessageResult::Yes)
            return;
    }
    const ReportInputs inputs = reportInputs(*caption);
    const ShownDesign& shown = *m_shown;
    const auto problem = output::saveFileWhole(path, [&](QIODevice& out) {
        return output::writeReportPdf(out, shown.result, shown.schedule, shown.navrh, inputs);
    });
    if (problem)
        showMessage(this, u"Protokol se nepodařilo uložit: %1."_s.arg(*problem));
}

void ResultWindow::printReport()
{
    if (!m_shown)
        return;
    const auto caption = reportCaption();
    if (!caption)
        return;
    const ReportInputs inputs = reportInputs(*caption);
    const ShownDesign& shown = *m_shown;
    const bool printed = output::printDocument(output::reportTitle(inputs), [&](QPagedPaintDevice& device) {
        return output::paintReport(device, shown.result, shown.schedule, shown.navrh, inputs);
    });
    if (!printed)
        showMessage(this, reportPrintFailure(output::lastPrintFailure()));
}

void ResultWindow::showResult(const DesignResult& result)
{
    showTable(result.table);
    // The chart in the window's own twips, worked out once for its labels and
    // its painting.
    m_chart = std::make_unique<WindowChart>(windowChart(result.chart));
    showChartLabels(*m_chart);
    m_energy->setText(fromUtf8(result.sizing.energyText));
    m_volume->setText(fromUtf8(result.sizing.volumeText));
    m_power->setText(fromUtf8(result.sizing.powerText));
    m_surface->update();
    if (result.sizing.zeroTotalHeat)
        m_note = zeroHeatNote;
}

void ResultWindow::showTable(const ResultTable& table)
{
    createTableRows(table.pocetRadku());
    for (int r = 1; r <= table.pocetRadku(); ++r) {
        const ResultRow& row = table.rows[static_cast<std::size_t>(r - 1)];
        m_times[2 * r - 1]->setText(fromUtf8(row.start));
        m_times[2 * r]->setText(fromUtf8(row.end));
        m_volumes[r]->setText(fromUtf8(row.volume));
    }
}

void ResultWindow::showChartLabels(const WindowChart& chart)
{
    const int marks = static_cast<int>(chart.timeMarks.size());
    createTimeLabels(marks);
    // A caption is drawn only where it stands clear of the one before: the
    // end of a row and the start of the next share their time, and the same
    // text printed twice over itself looks bold; close times would print
    // into each other. Every tick stays, and the table gives every time.
    constexpr int captionGap = 3;  // pixels
    int drawnRight = std::numeric_limits<int>::min();
    for (int i = 0; i < marks; ++i) {
        const TimeMark& mark = chart.timeMarks[static_cast<std::size_t>(i)];
        Label* label = m_timeLabels[i];
        label->move(twips(mark.x), twips(timeLabelTop));
        label->setText(fromUtf8(mark.caption));
        const bool clear = label->x() > drawnRight;
        label->setHidden(!clear);
        if (clear)
            drawnRight = label->x() + label->fontMetrics().horizontalAdvance(label->text()) + captionGap;
    }
    const QString totalHeat = fromUtf8(chart.totalHeatCaption);
    m_totalHeat[1]->move(twipsPoint(WindowChart::totalHeatLeftOuter, chart.totalHeatTop));
    m_totalHeat[2]->move(twipsPoint(WindowChart::totalHeatLeftAxis, chart.totalHeatTop));
    for (Label* label : {m_totalHeat[1], m_totalHeat[2]}) {
        label->setText(totalHeat);
        // The largest total the program accepts still reads on one line:
        // the transparent label reaches right as far as its text does.
        label->setWordWrap(false);
        const int needed = label->fontMetrics().horizontalAdvance(totalHeat) + 2 * label->margin() + 2;
        label->resize(std::max(label->width(), needed), label->height());
    }
}

void ResultWindow::paintSurface(QPainter& painter) const
{
    if (m_chart)
        paintChart(painter, *m_chart);
    drawLines(painter, windowLines);
    if (m_secondBlock) {
        const result_layout::BlockHeading heading = result_layout::blockHeading(1);
        const LineLayout rule[] = {{u"Line1(1)"_s, heading.ruleFrom, heading.ruleY, heading.ruleTo, heading.ruleY}};
        drawLines(painter, rule);
    }
}

}  // namespace termiva::ui
