#include "reference_table.h"

#include "toolkit/pictures.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace termiva::ui {
namespace {

constexpr int cellPadding = 60;  // twips between a rule and its text

QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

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
    table.notes = strings(object[u"notes"_s]);
    const QJsonArray notesAt = object[u"notesAt"_s].toArray();
    if (notesAt.size() == 3)
        table.notesArea = QRect(notesAt[0].toInt(), notesAt[1].toInt(), notesAt[2].toInt(),
                                table.size.height() - notesAt[1].toInt());
    return table;
}

QFont fontFor(TableText::Role role)
{
    // Sizes in twips, as the painter draws in twips.
    QFont font(u"Liberation Serif"_s);
    font.setFamilies({u"Liberation Serif"_s, u"DejaVu Serif"_s});
    switch (role) {
    case TableText::Role::Title:
        font.setPixelSize(180);
        font.setBold(true);
        break;
    case TableText::Role::Header:
    case TableText::Role::Group:
        font.setPixelSize(150);
        font.setBold(true);
        break;
    case TableText::Role::Cell:
        font.setPixelSize(150);
        break;
    case TableText::Role::Note:
        font.setPixelSize(120);
        font.setItalic(true);
        break;
    }
    return font;
}

}  // namespace

QList<ReferenceTable> loadReferenceTables(const QString& path)
{
    registerAssets();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ReferenceTable> tables;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll())[u"tables"_s].toArray())
        tables << tableFrom(value.toObject());
    return tables;
}

TableLayout layOut(const ReferenceTable& table)
{
    TableLayout layout;
    int width = 0;
    for (int column : table.columns)
        width += column;

    const int lineHeight = table.title.isEmpty() ? 0 : table.titleHeight / static_cast<int>(table.title.size());
    for (int i = 0; i < table.title.size(); ++i)
        layout.texts << TableText{QRect(0, i * lineHeight, width, lineHeight), table.title[i], TableText::Role::Title};

    int top = table.titleHeight;
    layout.rules << QLine(0, top, width, top);
    for (const ReferenceTable::Row& row : table.rows) {
        if (!row.group.isEmpty()) {
            layout.texts << TableText{QRect(cellPadding, top, width - 2 * cellPadding, row.height), row.group,
                                      TableText::Role::Group};
        } else {
            int left = 0;
            for (int c = 0; c < table.columns.size(); ++c) {
                const QString text = c < row.cells.size() ? row.cells[c] : QString();
                if (!text.isEmpty())
                    layout.texts << TableText{QRect(left + cellPadding, top, table.columns[c] - 2 * cellPadding,
                                                    row.height),
                                              text, row.header ? TableText::Role::Header : TableText::Role::Cell};
                if (c > 0)
                    layout.rules << QLine(left, top, left, top + row.height);
                left += table.columns[c];
            }
        }
        top += row.height;
        layout.rules << QLine(0, top, width, top);
    }
    layout.rules << QLine(0, table.titleHeight, 0, top) << QLine(width, table.titleHeight, width, top);

    const QRect notes = table.notesArea.isEmpty() ? QRect(0, top + 30, table.size.width(), table.size.height() - top - 30)
                                                  : table.notesArea;
    // Notes stand one under another; a long one wraps within its share.
    constexpr int maxNoteHeight = 400;
    const int noteHeight =
        table.notes.isEmpty() ? 0 : std::min(maxNoteHeight, notes.height() / static_cast<int>(table.notes.size()));
    for (int i = 0; i < table.notes.size(); ++i)
        layout.texts << TableText{QRect(notes.left(), notes.top() + i * noteHeight, notes.width(), noteHeight),
                                  table.notes[i], TableText::Role::Note};
    return layout;
}

void paintReferenceTable(QPainter& painter, const ReferenceTable& table)
{
    const TableLayout layout = layOut(table);
    painter.fillRect(QRect(QPoint(0, 0), table.size), Qt::white);
    painter.setPen(QPen(Qt::black, 15));  // one pixel
    painter.drawLines(layout.rules);
    for (const TableText& text : layout.texts) {
        painter.setFont(fontFor(text.role));
        const bool centred = text.role == TableText::Role::Header ||
                             (text.role == TableText::Role::Cell && text.rect.left() > table.columns.value(0));
        const int alignment = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap;
        painter.drawText(text.rect, text.role == TableText::Role::Note ? (Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
                                                                        : alignment,
                         text.text);
    }
}

QPixmap referenceTablePixmap(const ReferenceTable& table, qreal devicePixelRatio)
{
    const QSize pixels(twips(table.size.width()), twips(table.size.height()));
    QPixmap pixmap(pixels * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    paintReferenceTable(painter, table);
    return pixmap;
}

}  // namespace termiva::ui
