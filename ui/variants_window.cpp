/*
 * Runs a heating-variants window: computes the list of windows for a design and shows it as a
 * chart, a sortable table and a best-start text. The list lives in m_variants, while the chart,
 * the model and the filter hold bare pointers into it, so they are detached before the list is
 * replaced or dropped. A window is known throughout by its index in that list, which is also its
 * row in the source model. Clicks in the chart and row changes in the table meet in choose(), and
 * confirm() hides the form and hands the chosen positions to the handler.
 */
#include "variants_window.h"

#include "core/design.h"
#include "core/heating_variants.h"
#include "core/number_format.h"
#include "toolkit/core_text.h"
#include "variants_chart.h"
#include "variants_table_model.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

// The core's texts are UTF-8, so they are joined first and converted once; the best-start text and
// the detail line share this wording.
QString resultsText(const HeatingVariant& v)
{
    return fromUtf8(v.energyText() + ", objem " + v.volumeText() + ", výkon " + v.powerText());
}

}  // namespace

VariantsWindow::VariantsWindow() : Form(u"Varianty"_s, 15600, 8400)
{
    setWindowTitle(u"Varianty ohřevu"_s);
    setSizable();
    leaveOnEscape();
    createControls();
}

// The views let go of the windows before they go: hiding the table on the
// way out still asks its model for rows.
VariantsWindow::~VariantsWindow()
{
    // m_variants is destroyed right after this body, but the models are QObject children and go
    // only later, in the base destructor; without these calls they would point at a freed list in
    // between.
    m_chart->setVariants(nullptr, false);
    m_model->setVariants(nullptr);
    m_filter->setVariants(nullptr);
}

void VariantsWindow::createControls()
{
    auto* outer = new QVBoxLayout(client());
    m_problem = new QLabel(client());
    m_problem->setObjectName(u"problém"_s);
    m_problem->setWordWrap(true);
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->hide();
    outer->addWidget(m_problem);

    // One parent for everything but the message, so that showProblem and showVariants swap the two
    // with a single hide and show.
    m_content = new QWidget(client());
    outer->addWidget(m_content);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    auto* sides = new QHBoxLayout;
    content->addLayout(sides, 1);

    m_chart = new VariantsChart(m_content);
    m_chart->setObjectName(u"graf"_s);
    sides->addWidget(m_chart, 1);

    auto* panel = new QVBoxLayout;
    sides->addLayout(panel, 0);
    auto* lengthRow = new QHBoxLayout;
    auto* lengthCaption = new QLabel(u"Délka ohřevu (h):"_s, m_content);
    m_length = new QLineEdit(m_content);
    m_length->setObjectName(u"délkaOhřevu"_s);
    m_length->setPlaceholderText(u"všechny, nebo např. 8"_s);
    m_length->setClearButtonEnabled(true);
    lengthCaption->setBuddy(m_length);
    lengthRow->addWidget(lengthCaption);
    lengthRow->addWidget(m_length, 1);
    panel->addLayout(lengthRow);
    m_best = new QLabel(m_content);
    m_best->setObjectName(u"nejlepšíZačátek"_s);
    m_best->setWordWrap(true);
    panel->addWidget(m_best);

    m_model = new VariantsTableModel(this);
    m_filter = new VariantsLengthFilter(this);
    m_filter->setSourceModel(m_model);
    m_table = new QTableView(m_content);
    m_table->setObjectName(u"tabulka"_s);
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->setSortingEnabled(true);
    // Enabling sorting sorts at once by whatever the header indicates, so the starting order is
    // set explicitly.
    m_table->sortByColumn(VariantsTableModel::Window, Qt::AscendingOrder);
    panel->addWidget(m_table, 1);

    auto* bottom = new QHBoxLayout;
    m_detail = new QLabel(m_content);
    m_detail->setObjectName(u"podrobnosti"_s);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bottom->addWidget(m_detail, 1);
    m_confirm = new QPushButton(u"Použít okno ohřevu"_s, m_content);
    m_confirm->setObjectName(u"použít"_s);
    m_confirm->setEnabled(false);
    bottom->addWidget(m_confirm);
    content->addLayout(bottom);

    // When the pointer leaves a window the index is empty, and the line falls back to the chosen
    // one.
    connect(m_chart, &VariantsChart::hoveredChanged, this,
            [this](std::optional<std::size_t> index) { showDetail(index ? index : m_chosen); });
    connect(m_chart, &VariantsChart::clicked, this, [this](std::size_t index) { choose(index, false); });
    // Confirmed once the double click is over: the window hides, and its
    // button's release must not be left without a receiver.
    connect(
        m_chart, &VariantsChart::activated, this,
        [this](std::size_t index) {
            // confirm() reads m_chosen, so the choice has to come first.
            choose(index, false);
            confirm();
        },
        Qt::QueuedConnection);
    // The selection model comes from setModel, so this must follow it; another setModel call would
    // bring a new one without this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Table rows are positions after sorting and filtering: row 0 may be window 37 of
                // the list, and mapToSource gives the 37. An invalid row, as when the current one
                // disappears, leaves the choice as it was.
                if (current.isValid())
                    choose(static_cast<std::size_t>(m_filter->mapToSource(current).row()), true);
            });
    connect(m_table, &QTableView::activated, this, [this] { confirm(); });
    connect(m_length, &QLineEdit::textChanged, this, &VariantsWindow::filterChanged);
    connect(m_confirm, &QPushButton::clicked, this, &VariantsWindow::confirm);
}

void VariantsWindow::setConfirmHandler(std::function<void(int, int)> handler)
{
    m_confirmHandler = std::move(handler);
}

// Detaches the views, computes, then attaches them to the new list. A failed computation ends in
// showProblem, which also drops the previous list.
void VariantsWindow::showVariants(const Schedule& schedule, const Navrh& navrh, const Design& parameters,
                                  std::string_view totalVolume)
{
    // The old index means nothing in a new list.
    m_chosen.reset();
    m_confirm->setEnabled(false);
    m_detail->clear();
    m_chart->setVariants(nullptr, false);
    m_model->setVariants(nullptr);
    m_filter->setVariants(nullptr);
    auto computed = computeHeatingVariants(schedule, navrh, parameters, totalVolume);
    if (!computed) {
        showProblem(computed.problem().message);
        return;
    }
    // This frees the previous list, which is why the views were detached above.
    m_variants = std::make_unique<HeatingVariants>(std::move(computed).value());
    m_problem->hide();
    m_content->show();
    const std::vector<HeatingVariant>* variants = &m_variants->variants;
    m_chart->setVariants(variants, m_variants->zeroTotalHeat);
    // The filter has the list before the model offers it rows to judge.
    m_filter->setVariants(variants);
    m_model->setVariants(variants);
    // The column that marks windows across midnight only where there are some.
    m_table->setColumnHidden(
        VariantsTableModel::AcrossMidnight,
        std::none_of(variants->begin(), variants->end(), [](const HeatingVariant& v) { return v.acrossMidnight; }));

    // Columns as wide as their longest text, measured once rather than row
    // by row: a result beyond its pattern's digits widens its column too.
    const QFontMetrics metrics = m_table->fontMetrics();
    for (int column = 0; column < VariantsTableModel::ColumnCount; ++column) {
        const QString text = m_model->longestText(column);
        const QString header = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // The wider of text and header plus 24 pixels: 60 and 80 give 104.
        m_table->setColumnWidth(column,
                                std::max(metrics.horizontalAdvance(text), metrics.horizontalAdvance(header)) + 24);
    }
    // The whole row in view, beside the scroll bar.
    m_table->setMinimumWidth(m_table->horizontalHeader()->length() + m_table->verticalScrollBar()->sizeHint().width() +
                             2 * m_table->frameWidth());
    // The length field keeps its text between showings, so it is applied again to the new list.
    filterChanged();
}

void VariantsWindow::showProblem(const std::string& message)
{
    m_chart->setVariants(nullptr, false);
    m_model->setVariants(nullptr);
    m_filter->setVariants(nullptr);
    m_variants.reset();
    m_chosen.reset();
    m_problem->setText(fromUtf8(message).trimmed());
    m_problem->show();
    m_content->hide();
}

// Runs on every edit of the length and after a new list. An empty or refused text shows all
// windows, differing only in the message; an accepted one filters the table and names the best
// start.
void VariantsWindow::filterChanged()
{
    if (!m_variants)
        return;
    const QString typed = m_length->text().trimmed();
    // In half hours, as the parsed length is: a period of 24 h is 48, and a typed 8 becomes 16.
    const int periodLength = m_variants->periodLength();
    std::optional<int> length;
    if (!typed.isEmpty()) {
        length = parseLengthText(utf8(typed));
        if (!length || *length > periodLength) {
            length.reset();
            m_best->setText(u"Délka ohřevu musí být násobkem 0,5 h od 0,5 do %1 h."_s.arg(
                fromUtf8(tenthsText(halfHoursInTenths(periodLength)))));
        }
    } else {
        m_best->setText(u"Zadejte délku ohřevu, například 8 pro osmihodinové okno nízkého tarifu."_s);
    }
    m_filter->setLength(length);
    std::optional<std::size_t> best;
    if (length) {
        // Across midnight included; when a window of the day needs less,
        // the least across midnight is named too, since a night tariff
        // leaves no other choice.
        best = bestStartForLength(m_variants->variants, *length);
        const HeatingVariant& v = m_variants->variants[*best];
        QString text = u"Nejmenší zásobník pro %1 h: %2 h, %3"_s.arg(fromUtf8(v.lengthText()), fromUtf8(v.windowText()),
                                                                     resultsText(v));
        // The second search takes only windows across midnight. It is skipped when the overall
        // best already crosses, and finds nothing when no window of this length does.
        const auto night = v.acrossMidnight ? std::nullopt : bestStartForLength(m_variants->variants, *length, true);
        if (night) {
            const HeatingVariant& n = m_variants->variants[*night];
            text += u"\nNejmenší přes půlnoc: %1 h, %2"_s.arg(fromUtf8(n.windowText()), resultsText(n));
        }
        m_best->setText(text);
    }
    // Reached with both values empty too, so the chart is not left with the previous length.
    m_chart->setHighlightedLength(length, best);
}

// The one place that changes the choice to a window, keeping button, chart, detail and table in
// step. With fromTable the row is already current, so the table is left alone.
void VariantsWindow::choose(std::optional<std::size_t> index, bool fromTable)
{
    m_chosen = index;
    m_confirm->setEnabled(index.has_value());
    m_chart->setSelected(index);
    showDetail(index);
    if (fromTable || !index)
        return;
    // Invalid when the length filter hides the window.
    const QModelIndex row = m_filter->mapFromSource(m_model->index(static_cast<int>(*index), 0));
    // Otherwise currentRowChanged would call choose() again as if the user had picked the row. The
    // blocker silences the view's own connections as well, hence the explicit repaint at the end.
    const QSignalBlocker quiet(m_table->selectionModel());
    if (row.isValid()) {
        m_table->selectionModel()->setCurrentIndex(
            row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_table->scrollTo(row);
    } else {
        // The window stays chosen though its row is filtered out; clearing keeps another row from
        // looking chosen.
        m_table->selectionModel()->clear();
    }
    m_table->viewport()->update();
}

// Leaves m_chosen untouched, so hovering can use it without changing the choice.
void VariantsWindow::showDetail(std::optional<std::size_t> index)
{
    if (!index || !m_variants) {
        m_detail->clear();
        return;
    }
    const HeatingVariant& v = m_variants->variants[*index];
    // The texts go into one arg() call, so a percent sign inside one is not taken for a
    // placeholder.
    m_detail->setText(u"Okno ohřevu %1 h (%2 h): %3%4"_s.arg(fromUtf8(v.windowText()), fromUtf8(v.lengthText()), resultsText(v),
                                                              v.onFront ? u" – na frontě"_s : QString()));
}

void VariantsWindow::confirm()
{
    // Activating a table row can arrive here with nothing chosen.
    if (!m_chosen || !m_variants || !m_confirmHandler)
        return;
    const HeatingVariant& v = m_variants->variants[*m_chosen];
    hide();
    // The positions are passed as plain ints, so the handler may have the list replaced without
    // affecting them.
    m_confirmHandler(v.startPosition, v.endPosition);
}

}  // namespace termiva::ui
