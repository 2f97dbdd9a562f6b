#pragma once

#include "toolkit/form.h"

// moc cannot read the core's C++20 headers; it does not need them.
#ifndef Q_MOC_RUN
#include "core/heating_blocks.h"
#endif

#include <array>
#include <vector>

class QPushButton;

namespace termiva::ui {

class Label;
class ScrollBar;

// "Bloky ohřevu": the heating split into one to four blocks of a low
// tariff, each row a start and an end on half hours over the period, moved
// by its bar or typed over its value. Modal to the heater window that owns
// it. Under the rows stand the hours heated while the rows pass the core's
// check of blocks, and the check's message in red while they do not. "OK"
// checks the blocks over the period and, when they pass, hides the window
// and reports them accepted; a failing check is told in a message box and
// the rows stay for correcting. "Zrušit" and Escape leave without a word.
class HeatingBlocksWindow : public Form {
    Q_OBJECT
public:
    explicit HeatingBlocksWindow(QWidget* owner);

    // Shows the blocks as rows (at most four) over a period of
    // periodHalfHours from its start, and opens the window over its owner.
    void edit(const std::vector<HeatingBlock>& blocks, int periodHalfHours);

    // The rows as they stand, in their order on the window.
    std::vector<HeatingBlock> blocks() const;

signals:
    // "OK" with blocks that passed the check; blocks() gives them.
    void accepted();

private:
    struct Row {
        Label* name = nullptr;
        Label* start = nullptr;
        ScrollBar* startBar = nullptr;
        Label* end = nullptr;
        ScrollBar* endBar = nullptr;
    };

    void createControls();
    void createRow(int index);
    void connectEvents();
    void showRows(const std::vector<HeatingBlock>& blocks);
    // The row "Odebrat" takes, its name in bold; -1 for none.
    void select(int row);
    void onTimeChanged(ScrollBar* bar, Label* time);
    // The hours heated, or why the rows do not pass.
    void showTotal();
    void onAdd();
    void onRemove();
    void onOk();

    std::array<Row, maxHeatingBlocks> m_rows;
    int m_rowCount = 0;
    int m_period = dayHalfHours;  // half hours
    int m_selected = -1;          // the row whose bar had the focus last; -1 for none
    Label* m_total = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace termiva::ui
