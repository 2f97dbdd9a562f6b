/*
 * Turns tables described in JSON into pictures in three steps: loading into plain structs, placing
 * the texts and rules in twips, and painting what was placed. layOut decides the positions, and
 * paintReferenceTable draws its lists. referenceTablePixmap lays the table out once for the size
 * and again through the painting, so layOut has to give the same answer for the same table.
 * tableFont serves both measuring and drawing, which keeps wrapped notes within the heights
 * reserved for them.
 */
#include "reference_table.h"

#include "toolkit/pictures.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

constexpr int cellPadding = 60;  // twips between a rule and its text

// A value that is not an array gives an empty list. An item that is not a string becomes an empty
// string and keeps its position, so later cells stay in their columns.
QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

// Missing or mistyped keys raise no error: they turn into 0, false or empty text, and the layout
// runs with those.
ReferenceTable tableFrom(const QJsonObject& object)
{
    ReferenceTable table;
    table.id = object[u"id"_s].toInt();
    const QJsonArray size = object[u"size"_s].toArray();
    table.size = QSize(size[0].toInt(), size[1].toInt());
    table.title = strings(object[u"title"_s]);
    table.titleHeight = object[u"titleHeight"_s].toInt();
    for (const QJsonValue& width : object[u"columns"_s].toArray())
        table.columns << width.toInt();
    for (const QJsonValue& value : object[u"rows"_s].toArray()) {
        const QJsonObject row = value.toObject();
        table.rows << ReferenceTable::Row{row[u"height"_s].toInt(), row[u"header"_s].toBool(),
                                          row[u"group"_s].toString(), strings(row[u"cells"_s])};
    }
    table.groupsInFirstColumn = object[u"groupsInFirstColumn"_s].toBool();
    table.legend = object[u"legend"_s].toString();
    table.legendRight = object[u"legendRight"_s].toInt();
    table.notes = strings(object[u"notes"_s]);
    return table;
}

constexpr int titleMargin = 2 * cellPadding;  // the title stands clear of the picture's edge
constexpr int noteGap = 60;                   // between the table and its notes, and below the last

}  // namespace

QFont tableFont(TableText::Role role)
{
    // Sizes in twips, as the painter draws in twips. Notes and the legend
    // are read as closely as the cells, so they share the cells' size.
    QFont font(u"Liberation Serif"_s);
    font.setFamilies({u"Liberation Serif"_s, u"DejaVu Serif"_s});
    // After the scaling in referenceTablePixmap, 150 twips come out as 10 pixels and the title's
    // 180 as 12.
    font.setPixelSize(150);
    switch (role) {
    case TableText::Role::Title:
        font.setPixelSize(180);
        font.setBold(true);
        break;
    case TableText::Role::Header:
    case TableText::Role::Group:
        font.setBold(true);
        break;
    case TableText::Role::Legend:
    case TableText::Role::Cell:
    case TableText::Role::Note:
        break;
    }
    return font;
}

QList<ReferenceTable> loadReferenceTables(const QString& path)
{
    // The default path is a Qt resource, so the assets are registered before the file is opened.
    registerAssets();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ReferenceTable> tables;
    // Text that is not valid JSON ends like an unreadable file: the chained lookups give an empty
    // array and the loop does not run.
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll())[u"tables"_s].toArray())
        tables << tableFrom(value.toObject());
    return tables;
}

TableLayout layOut(const ReferenceTable& table)
{
    using Role = TableText::Role;
    constexpr Qt::Alignment middleLeft = Qt::AlignLeft | Qt::AlignVCenter;
    TableLayout layout;
    int width = 0;
    for (int column : table.columns)
        width += column;

    // Guards the division for a table without a title. With titleHeight 600 and two lines, each
    // gets 300, and the legend starts at 600 - 300 = 300, beside the second.
    const int lineHeight = table.title.isEmpty() ? 0 : table.titleHeight / static_cast<int>(table.title.size());
    for (int i = 0; i < table.title.size(); ++i)
        layout.texts << TableText{QRect(titleMargin, i * lineHeight, width - 2 * titleMargin, lineHeight),
                                  table.title[i], Role::Title, middleLeft};
    if (!table.legend.isEmpty()) {
        // Beside the last title line, in what the window shows unenlarged.
        const int right = table.legendRight > 0 ? std::min(table.legendRight, width) : width;
        const int top = table.titleHeight - std::max(lineHeight, 1);
        layout.texts << TableText{QRect(titleMargin, top, right - 2 * titleMargin, table.titleHeight - top),
                                  table.legend, Role::Legend, Qt::AlignRight | Qt::AlignVCenter};
    }

    int top = table.titleHeight;
    layout.rules << QLine(0, top, width, top);
    for (const ReferenceTable::Row& row : table.rows) {
        if (!row.group.isEmpty() && !table.groupsInFirstColumn) {
            layout.texts << TableText{QRect(cellPadding, top, width - 2 * cellPadding, row.height), row.group,
                                      Role::Group, middleLeft};
        } else {
            // Cells left to right; the last one given spans the columns after it.
            const QStringList cells = row.group.isEmpty() ? row.cells : QStringList{row.group};
            // Cells beyond the number of columns are dropped. A group counts all columns though it
            // has one text: value(c) gives an empty string for the others, so their rules are
            // still drawn.
            const qsizetype count = row.group.isEmpty() ? std::min(cells.size(), table.columns.size())
                                                        : table.columns.size();
            int left = 0;
            for (qsizetype c = 0; c < count; ++c) {
                int cellWidth = table.columns[c];
                // With columns of 1000, 500 and 500 and two cells, the second cell is 500 + 500 =
                // 1000 wide and no rule parts the last two columns.
                if (row.group.isEmpty() && c == cells.size() - 1)
                    for (qsizetype rest = c + 1; rest < table.columns.size(); ++rest)
                        cellWidth += table.columns[rest];
                const QString text = cells.value(c);
                const Role role = row.header ? Role::Header : (row.group.isEmpty() ? Role::Cell : Role::Group);
                const Qt::Alignment alignment = c == 0 && !row.header ? middleLeft : Qt::AlignCenter;
                if (!text.isEmpty())
                    layout.texts << TableText{QRect(left + cellPadding, top, cellWidth - 2 * cellPadding, row.height),
                                              text, role, alignment};
                // Column 0 gets no rule here; the outer edges are drawn in one piece after the
                // loop.
                if (c > 0)
                    layout.rules << QLine(left, top, left, top + row.height);
                left += cellWidth;
            }
        }
        top += row.height;
        layout.rules << QLine(0, top, width, top);
    }
    layout.rules << QLine(0, table.titleHeight, 0, top) << QLine(width, table.titleHeight, width, top);

    // Notes one under another, each wrapped within the table's width.
    int noteTop = top + noteGap;
    const QFontMetrics metrics(tableFont(Role::Note));
    for (const QString& note : table.notes) {
        // Measured at the width and with the wrapping the painter uses, or a note could run into
        // the next. The 100000 only leaves the height open.
        const int height =
            metrics.boundingRect(QRect(0, 0, width - 2 * cellPadding, 100000), Qt::TextWordWrap, note).height();
        layout.texts << TableText{QRect(cellPadding, noteTop, width - 2 * cellPadding, height), note, Role::Note,
                                  Qt::AlignLeft | Qt::AlignTop};
        noteTop += height;
    }
    // The right edge is drawn at x = width, so the picture needs one twip more to hold it.
    layout.size = QSize(std::max(table.size.width(), width + 1), std::max(table.size.height(), noteTop + noteGap));
    return layout;
}

// Expects a painter already scaled so that one unit is a twip; its pen and font are left changed.
void paintReferenceTable(QPainter& painter, const ReferenceTable& table)
{
    const TableLayout layout = layOut(table);
    painter.fillRect(QRect(QPoint(0, 0), layout.size), Qt::white);
    painter.setPen(QPen(Qt::black, 15));  // one pixel
    painter.drawLines(layout.rules);
    for (const TableText& text : layout.texts) {
        painter.setFont(tableFont(text.role));
        painter.drawText(text.rect, static_cast<int>(text.alignment) | Qt::TextWordWrap, text.text);
    }
}

QPixmap referenceTablePixmap(const ReferenceTable& table, qreal devicePixelRatio)
{
    const QSize size = layOut(table).size;
    const QSize pixels(twips(size.width()), twips(size.height()));
    QPixmap pixmap(pixels * devicePixelRatio);
    // Set before the painter is opened, so that it draws in logical pixels. A picture of 3000 by
    // 1500 twips is 200 by 100 of them, and 400 by 200 device pixels at a ratio of 2.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    paintReferenceTable(painter, table);
    return pixmap;
}

}  // namespace termiva::ui
