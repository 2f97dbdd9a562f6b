#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace termiva::ui {

// One table of the standard as its reference window shows it, read from the
// data file that holds its values (assets/tables/reference_tables.json).
// Geometry is in twips.
struct ReferenceTable {
    struct Row {
        int height = 0;
        bool header = false;
        QString group;  // a heading across the whole row, instead of cells
        QStringList cells;
    };

    int id = 0;
    QSize size;  // the picture's natural size
    QStringList title;
    int titleHeight = 0;
    QList<int> columns;  // widths, left to right
    QList<Row> rows;
    QStringList notes;
    QRect notesArea;  // where the notes stand; empty: below the table
};

// The five tables; empty when the data cannot be read.
QList<ReferenceTable> loadReferenceTables(const QString& path = QStringLiteral(":/tables/reference_tables.json"));

// What the picture shows, placed: every text with the rectangle it is drawn
// in, and every rule. The painting only draws these.
struct TableText {
    QRect rect;
    QString text;
    enum class Role { Title, Header, Group, Cell, Note } role = Role::Cell;
};

struct TableLayout {
    QList<TableText> texts;
    QList<QLine> rules;
};

TableLayout layOut(const ReferenceTable& table);

void paintReferenceTable(QPainter& painter, const ReferenceTable& table);

// The picture at its natural size, sharp at the given device pixel ratio.
QPixmap referenceTablePixmap(const ReferenceTable& table, qreal devicePixelRatio);

}  // namespace termiva::ui
