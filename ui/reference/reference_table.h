#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

class QFont;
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
    QSize size;  // the least size of the picture; it grows to hold the notes
    QStringList title;
    int titleHeight = 0;
    QList<int> columns;  // widths, left to right
    QList<Row> rows;
    bool groupsInFirstColumn = false;  // a group heading keeps to the first column, the rules run on
    QString legend;                    // what "–" means, at the right of the title band
    int legendRight = 0;               // the legend's right edge
    QStringList notes;                 // one under another below the table, the source last
};

// The five tables; empty when the data cannot be read.
QList<ReferenceTable> loadReferenceTables(const QString& path = QStringLiteral(":/tables/reference_tables.json"));

// What the picture shows, placed: every text with the rectangle it is drawn
// in, and every rule. The painting only draws these.
struct TableText {
    QRect rect;
    QString text;
    enum class Role { Title, Legend, Header, Group, Cell, Note } role = Role::Cell;
    Qt::Alignment alignment;
};

struct TableLayout {
    QSize size;  // of the whole picture
    QList<TableText> texts;
    QList<QLine> rules;
};

TableLayout layOut(const ReferenceTable& table);

// The face and size a text of the given role is drawn in, in twips.
QFont tableFont(TableText::Role role);

void paintReferenceTable(QPainter& painter, const ReferenceTable& table);

// The picture at its natural size (layOut's size), sharp at the given device pixel ratio.
QPixmap referenceTablePixmap(const ReferenceTable& table, qreal devicePixelRatio);

}  // namespace termiva::ui
