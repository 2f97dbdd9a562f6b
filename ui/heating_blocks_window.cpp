/*
 * Lets the user edit a list of heating blocks as rows of paired time bars, counted in half hours
 * from the start of a period. The bars hold the values: labels are rewritten from them and
 * blocks() collects them again. edit() stores the period and fills the rows, so it has to run
 * before the window is used. Adding or removing a row takes the current list, changes it and lays
 * it out again through showRows(). Bar changes refresh the line under the rows, and OK runs the
 * same check before it emits accepted().
 */
#include "heating_blocks_window.h"

#include "core/number_format.h"
#include "core/parameters.h"
#include "core/schedule_entry.h"
#include "core/design_editor.h"
#include "toolkit/control_array.h"
#include "toolkit/core_text.h"
#include "toolkit/label.h"
#include "toolkit/layout.h"
#include "toolkit/message_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/typed_entry.h"

#include <QPushButton>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

using Kind = ControlLayout::Kind;

constexpr int firstRowTop = 600;
constexpr int rowPitch = 480;
constexpr int timeHeight = 255;
// A new row starts where the one before it ends and heats an hour.
constexpr int newBlockHalfHours = 2;

}  // namespace

HeatingBlocksWindow::HeatingBlocksWindow(QWidget* owner) : Form(u"HeatingBlocksWindow"_s, 6840, 3600, owner)
{
    // A window of its own over the heater window, which waits for it.
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(u"Bloky ohřevu"_s);
    // The controls come first because connectEvents() connects through the pointers that
    // createControls() and createRow() store.
    createControls();
    connectEvents();
}

void HeatingBlocksWindow::createControls()
{
    const ControlLayout headings[] = {
        {Kind::Label, u"nadpisZacatek"_s, 1080, 240, 2400, 255, u"začátek (h)"_s},
        {Kind::Label, u"nadpisKonec"_s, 3960, 240, 2400, 255, u"konec (h)"_s},
    };
    for (const ControlLayout& entry : headings)
        createControl(*this, entry);
    for (int i = 0; i < maxHeatingBlocks; ++i)
        createRow(i);
    // Under the rows, across the window and two lines high: the longest
    // message of the check wraps onto a second line.
    const int totalTop = firstRowTop + maxHeatingBlocks * rowPitch - 120;
    m_total = static_cast<Label*>(createControl(*this, {Kind::Label, u"celkem"_s, 240, totalTop, 6360, 540}));
    auto button = [this](const QString& name, int left, const QString& caption) {
        return static_cast<QPushButton*>(createControl(*this, {Kind::Button, name, left, 3000, 1200, 420, caption}));
    };
    m_add = button(u"pridat"_s, 240, u"Přidat"_s);
    m_remove = button(u"odebrat"_s, 1560, u"Odebrat"_s);
    m_ok = button(u"ok"_s, 4080, u"OK"_s);
    m_cancel = button(u"zrusit"_s, 5400, u"Zrušit"_s);
    m_ok->setDefault(true);
}

void HeatingBlocksWindow::createRow(int index)
{
    // Index 2 gives top 600 + 2 * 480 = 1560 and the number 3, so array places count from 0 while
    // captions and control names count from 1.
    const int top = firstRowTop + index * rowPitch;
    const int number = index + 1;
    Row& row = m_rows[static_cast<std::size_t>(index)];
    row.name = static_cast<Label*>(createControl(
        *this, {Kind::Label, controlName(u"blok"_s, number), 240, top, 780, timeHeight, u"Blok %1"_s.arg(number)}));
    row.start = static_cast<Label*>(
        createControl(*this, {Kind::Label, controlName(u"zac"_s, number), 1080, top, 555, timeHeight}));
    row.startBar = static_cast<ScrollBar*>(
        createControl(*this, {Kind::ScrollBar, controlName(u"VSzac"_s, number), 1680, top, 2040, timeHeight}));
    row.end = static_cast<Label*>(
        createControl(*this, {Kind::Label, controlName(u"kon"_s, number), 3960, top, 555, timeHeight}));
    row.endBar = static_cast<ScrollBar*>(
        createControl(*this, {Kind::ScrollBar, controlName(u"VSkon"_s, number), 4560, top, 2040, timeHeight}));
    for (ScrollBar* bar : {row.startBar, row.endBar})
        bar->setOrientation(Qt::Horizontal);
    for (Label* time : {row.start, row.end}) {
        time->setBackColor(colors::white());
        time->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        time->setClockTip(true);
    }
}

void HeatingBlocksWindow::connectEvents()
{
    for (int i = 0; i < maxHeatingBlocks; ++i) {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        // The flag tells typedBlockTime whether the typed text is a start or an end. The lambdas
        // copy the pointers and the flag because they outlive this loop.
        for (auto [bar, time, start] : {std::tuple{row.startBar, row.start, true},
                                        std::tuple{row.endBar, row.end, false}}) {
            connect(bar, &ScrollBar::changed, this, [this, bar = bar, time = time] { onTimeChanged(bar, time); });
            connect(bar, &ScrollBar::gotFocus, this, [this, i] { select(i); });
            TypedEntry::attach(
                bar, time,
                [this, start = start](const QString& typed) {
                    // m_period is read when something is typed, not when the entry is attached, so
                    // a later edit() with another period applies here too.
                    return checkedValue(edit::typedBlockTime(m_period, start, utf8(typed)));
                },
                [bar = bar](int position) { moveBarAsIfMoved(bar, position); });
        }
    }
    connect(m_add, &QPushButton::clicked, this, &HeatingBlocksWindow::onAdd);
    connect(m_remove, &QPushButton::clicked, this, &HeatingBlocksWindow::onRemove);
    connect(m_ok, &QPushButton::clicked, this, &HeatingBlocksWindow::onOk);
    // Leaving this way does not put the rows back; the next edit() overwrites them with the blocks
    // it is given.
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
    leaveOnEscape([this] { m_cancel->click(); });
}

// Returns as soon as the window is open, not when the user is done. The caller learns the outcome
// from accepted() and then reads blocks().
void HeatingBlocksWindow::edit(const std::vector<HeatingBlock>& blocks, int periodHalfHours)
{
    // Set before showRows(), which uses it as the bars' upper limit and for the check of the
    // total.
    m_period = periodHalfHours;
    showRows(blocks);
    if (QWidget* owner = parentWidget()) {
        // Over the heater window, below its caption, and wholly on the screen.
        move(owner->mapToGlobal(QPoint(24, 24)));
        keepOnScreen();
    }
    show();
    raise();
    activateWindow();
    // No row is chosen until the user goes to one: "Odebrat" then takes the last.
    moveFocus(m_ok);
    // Comes last because a bar that takes the focus while the window opens would select its row.
    // It also clears a choice left from an earlier opening, which showRows() keeps while that row
    // still exists.
    select(-1);
}

void HeatingBlocksWindow::select(int row)
{
    // With -1 no index matches, so the names all lose their bold.
    m_selected = row;
    for (int i = 0; i < maxHeatingBlocks; ++i) {
        Label* name = m_rows[static_cast<std::size_t>(i)].name;
        QFont font = name->font();
        font.setBold(i == row);
        name->setFont(font);
    }
}

void HeatingBlocksWindow::showRows(const std::vector<HeatingBlock>& blocks)
{
    // Blocks beyond the last row are dropped. The count is set before the bars move, since a
    // moving bar can call showTotal(), which reads this many rows through blocks().
    m_rowCount = std::min(static_cast<int>(blocks.size()), maxHeatingBlocks);
    for (int i = 0; i < maxHeatingBlocks; ++i) {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        const bool used = i < m_rowCount;
        const HeatingBlock block = used ? blocks[static_cast<std::size_t>(i)] : HeatingBlock{};
        // The bars run over the period; a time the rows held beyond it
        // stops at its end, and the check then finds nothing outside.
        moveBarAsIfMoved(row.startBar, block.start, 0, m_period);
        moveBarAsIfMoved(row.endBar, block.end, 0, m_period);
        for (QWidget* control : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.start),
                                 static_cast<QWidget*>(row.startBar), static_cast<QWidget*>(row.end),
                                 static_cast<QWidget*>(row.endBar)})
            control->setVisible(used);
    }
    if (m_selected >= m_rowCount)
        select(-1);
    m_remove->setEnabled(m_rowCount > 0);
    // While the bars were being moved the rows could be half old and half new; this call states
    // the total for the finished set, also when just the number of rows changed.
    showTotal();
}

std::vector<HeatingBlock> HeatingBlocksWindow::blocks() const
{
    std::vector<HeatingBlock> blocks;
    for (int i = 0; i < m_rowCount; ++i) {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        blocks.push_back({row.startBar->value(), row.endBar->value()});
    }
    return blocks;
}

void HeatingBlocksWindow::onTimeChanged(ScrollBar* bar, Label* time)
{
    time->setText(fromUtf8(schedule_entry::halfHoursText(bar->value())));
    showTotal();
}

void HeatingBlocksWindow::showTotal()
{
    // The rows as OK would check them: hours added up over blocks that
    // overlap or leave the period would mislead, so the check's own words
    // stand there instead until the rows pass.
    const std::vector<HeatingBlock> rows = blocks();
    if (const auto problem = checkHeatingBlocks(rows, m_period)) {
        m_total->setText(fromUtf8(problem->message));
        m_total->setForeColor(colors::problemText());
        return;
    }
    m_total->setText(u"Ohřev celkem %1 h"_s.arg(fromUtf8(heatingHoursText(rows))));
    // Takes back the problem colour that an earlier failed check may have left.
    m_total->setForeColor(palette().color(QPalette::WindowText));
}

void HeatingBlocksWindow::onAdd()
{
    std::vector<HeatingBlock> rows = blocks();
    if (m_rowCount == maxHeatingBlocks) {
        // The check's own words for one block too many.
        rows.push_back(rows.back());
        if (const auto problem = checkHeatingBlocks(rows, m_period))
            showMessage(this, fromUtf8(problem->message));
        return;
    }
    // With a period of 48, a last end of 20 gives 20 to 22, an end of 47 gives 47 to 48, half an
    // hour, and an end of 48 starts again at 0 to 2. That last one may overlap an earlier block,
    // which is left for the check to report.
    int start = rows.empty() ? 0 : rows.back().end;
    if (start >= m_period)
        start = 0;
    rows.push_back({start, std::min(start + newBlockHalfHours, m_period)});
    showRows(rows);
    moveFocus(m_rows[static_cast<std::size_t>(m_rowCount - 1)].startBar);
}

void HeatingBlocksWindow::onRemove()
{
    std::vector<HeatingBlock> rows = blocks();
    if (rows.empty())
        return;
    // The choice outlasts the bar's focus, so clicking the button still finds the row the user was
    // in. Without a valid choice the last row goes.
    const int removed = m_selected >= 0 && m_selected < m_rowCount ? m_selected : m_rowCount - 1;
    rows.erase(rows.begin() + removed);
    // Cleared before the rows are redrawn: if the second of three rows goes, the third moves up
    // into its index and would otherwise count as chosen, so a second click would remove it.
    select(-1);
    showRows(rows);
}

void HeatingBlocksWindow::onOk()
{
    // A time still being typed counts, as Enter would take it.
    if (!TypedEntry::takeTypedValues(this))
        return;
    if (const auto problem = checkHeatingBlocks(blocks(), m_period)) {
        showMessage(this, fromUtf8(problem->message));
        return;
    }
    // Hidden first, so receivers of accepted() run with the window already closed. blocks() still
    // answers them, as it goes by m_rowCount and the bars, not by what is visible.
    hide();
    emit accepted();
}

}  // namespace termiva::ui
