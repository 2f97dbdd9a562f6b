/*
 * Builds a window for one reference table: layoutOf gives its size, place and lines, the picture
 * shows the table, and a drawing surface above it draws the lines. The window finally grows to the
 * picture's size where needed and is kept on the screen.
 */
#include "table_window.h"

#include "reference/reference_table.h"
#include "toolkit/twips.h"

#include <QLabel>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

struct TableWindowLayout {
    int clientWidth;
    int clientHeight;
    int left;
    int top;
    std::vector<LineLayout> lines;
};

const TableWindowLayout& layoutOf(int number)
{
    // Built once and kept until the program ends, so the references and the span that lines()
    // returns stay valid. Entries stand in the order of the table numbers, table 1 at index 0.
    static const std::array<TableWindowLayout, 5> layouts{{
        {9480, 2265, 2220, 3315, {{u"Line1"_s, 0, 960, 9600, 960}, {u"Line2"_s, 0, 1560, 9480, 1560}}},
        {8040, 4920, 2910, 5295, {}},
        {8160, 8505, 1665, 1455, {{u"Line1"_s, 3120, 240, 3120, 8280}}},
        {7215, 2535, 1260, 5910, {{u"Line1"_s, 1560, 600, 1560, 2280}, {u"Line2"_s, 1560, 960, 5400, 960}}},
        {8925, 1170, 735, 2325, {}},
    }};
    return layouts.at(static_cast<std::size_t>(number - 1));
}

}  // namespace

std::span<const LineLayout> TableWindow::lines(int number)
{
    return layoutOf(number).lines;
}

TableWindow::TableWindow(int number)
    : Form(u"Form10%1"_s.arg(number), layoutOf(number).clientWidth, layoutOf(number).clientHeight)
{
    const TableWindowLayout& layout = layoutOf(number);
    setWindowTitle(u"tab%1"_s.arg(number));
    setSizable();
    placeAtTwips(layout.left, layout.top);
    leaveOnEscape();

    auto* picture = new QLabel(client());
    picture->setObjectName(u"Picture1"_s);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QList<ReferenceTable> tables = loadReferenceTables();
    for (const ReferenceTable& table : tables) {
        // If no table has this number, the picture stays empty and the lines are still drawn.
        if (table.id != number)
            continue;
        picture->setPixmap(referenceTablePixmap(table, devicePixelRatioF()));
        const QSize size = layOut(table).size;
        picture->setGeometry(QRect(QPoint(0, 0), twipsSize(size.width(), size.height())));
    }

    auto* surface = new DrawingSurface(client());
    // Created after the picture, so it lies above it. It covers both the picture and the inner
    // area, so lines running past the smaller of them still show.
    surface->setGeometry(picture->geometry().united(client()->rect()));
    surface->setPaintRoutine([lines = layout.lines](QPainter& painter) { drawLines(painter, lines); });

    // The whole table, its last column and its notes, from the first look:
    // the window takes the picture's size where that is larger, and keeps
    // to the screen.
    resize(size().expandedTo(picture->size()));
    keepOnScreen();
}

}  // namespace termiva::ui
