#pragma once

#include "toolkit/control_array.h"
#include "toolkit/form.h"

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QPainter;

namespace termiva {
struct WindowChart;
struct DesignResult;
struct HeatingBlock;
struct Navrh;
struct ResultTable;
struct ReportInputs;
struct Schedule;
}  // namespace termiva

namespace termiva::ui {

class DrawingSurface;
class Label;
class Shell;

// Form3, " Graf TUV": the last window. Its load runs the rest of the
// calculation in one pass and shows the result table, the chart of the
// cumulative demand against the raised supply line, and the storage energy,
// volume and power. Afterwards it only waits: its menu prints the window, and
// its menu and the right mouse button end the program.
class ResultWindow : public Form {
    Q_OBJECT
public:
    explicit ResultWindow(Shell& shell);
    ~ResultWindow() override;

    // Shows one computed design (computeDesign): its table, chart and
    // results. The load computes the earlier windows' design; a chart export
    // hands over the calculator's without those windows.
    void showDesign(const Schedule& schedule, const DesignResult& result);

    // The chart of the loaded result, or null when the calculation stopped
    // with a problem; a printout or an export draws it with paintChart().
    const WindowChart* chart() const { return m_chart.get(); }

    // The printout's caption, once the user has taken it (" Tisk" showed
    // its box); nothing before.
    std::optional<QString> takenCaption() const;
    // The caption the design keeps when saved from here: the one given last
    // for a report, else the printout's once it was taken; none otherwise.
    std::optional<QString> designCaption() const;

protected:
    void onLoad() override;
    // A note of the load is shown over the window, once it stands there.
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createTableRows(int rows);
    void createTimeLabels(int count);
    void createMenu();
    void createInputsPanel();
    void connectEvents();

    void printWindow();
    // The calculation report: written as a PDF file the user chooses, or
    // printed on the default printer, both painted alike.
    void saveReport();
    void printReport();
    // The caption the report carries: the printout's caption once the user
    // has taken it, otherwise asked for, offering the caption given last to
    // either report (saved or printed); nothing when the user cancels.
    std::optional<QString> reportCaption();
    ReportInputs reportInputs(const QString& caption) const;
    void showResult(const DesignResult& result);
    void showTable(const ResultTable& table);
    void showChartLabels(const WindowChart& chart);
    void showInputs(const Schedule& schedule, const Navrh& navrh, const std::vector<HeatingBlock>& heatingBlocks);
    void paintSurface(QPainter& painter) const;

    Shell& m_shell;
    std::unique_ptr<WindowChart> m_chart;
    struct ShownDesign;
    std::unique_ptr<ShownDesign> m_shown;  // what the report states
    QString m_note;  // what the load has to tell the user, until it is shown
    bool m_secondBlock = false;  // the table goes on in a second block of columns

    DrawingSurface* m_surface = nullptr;  // the window's own drawing, behind every control
    DrawingSurface* m_picture = nullptr;  // Picture1, the tank with its leader lines
    QLineEdit* m_caption = nullptr;       // Textpopis
    std::optional<QString> m_reportCaption;  // given last for a report
    Label* m_energy = nullptr;            // Label20
    Label* m_volume = nullptr;            // Label16
    Label* m_power = nullptr;             // Label17
    Label* m_inputs = nullptr;            // beside the inner area: what the result was calculated from

    ControlArray<Label> m_times;       // cas(1..2R): start and end of each row
    ControlArray<Label> m_volumes;     // objem(1..R)
    ControlArray<Label> m_timeLabels;  // Label8(0..2R-1), the x axis captions
    ControlArray<Label> m_totalHeat;   // Label7(1) beside the period's end, Label7(2) beside the y axis
};

}  // namespace termiva::ui
