#pragma once

#include "toolkit/form.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace termiva {
struct Design;
struct HeatingVariants;
struct Navrh;
struct Schedule;
}  // namespace termiva

namespace termiva::ui {

class VariantsChart;
class VariantsLengthFilter;
class VariantsTableModel;

// "Varianty ohřevu": every heating window of the design at once. The chart
// of volume against power with the front, beside it the table of windows
// with a filter by window length and the best start for that length. A
// chosen window, confirmed, goes back to the heater window's bars and is
// computed there as "Výpočet" computes it.
class VariantsWindow : public Form {
    Q_OBJECT
public:
    VariantsWindow();
    ~VariantsWindow() override;

    // Computes and shows every window of the design's parameters (its
    // heating times are not read), with the total volume the heater window
    // shows; a failing parameter check shows its message and nothing else.
    void showVariants(const Schedule& schedule, const Navrh& navrh, const Design& parameters,
                      std::string_view totalVolume);
    // Only the message, when there is no design to vary.
    void showProblem(const std::string& message);
    // What a confirmed window does, in half hours of the heater window's bars.
    void setConfirmHandler(std::function<void(int startPosition, int endPosition)> handler);

private:
    void createControls();
    void choose(std::optional<std::size_t> index, bool fromTable);
    void showDetail(std::optional<std::size_t> index);
    void filterChanged();
    void confirm();

    std::unique_ptr<HeatingVariants> m_variants;
    std::optional<std::size_t> m_chosen;
    std::function<void(int, int)> m_confirmHandler;

    QLabel* m_problem = nullptr;    // the check's message, alone
    QWidget* m_content = nullptr;   // everything else
    VariantsChart* m_chart = nullptr;
    QTableView* m_table = nullptr;
    VariantsTableModel* m_model = nullptr;
    VariantsLengthFilter* m_filter = nullptr;
    QLineEdit* m_length = nullptr;
    QLabel* m_best = nullptr;
    QLabel* m_detail = nullptr;
    QPushButton* m_confirm = nullptr;
};

}  // namespace termiva::ui
