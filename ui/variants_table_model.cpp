/*
 * Presents the heating windows as a flat, read-only table and narrows it to one window length. The
 * model gives each cell twice: as text for display and as a number under Qt::UserRole, which the
 * filter sorts by. Both classes keep a pointer to the caller's vector and use the source row as
 * the index into it, so they must be given the same vector, and it must outlive its use here.
 */
#include "variants_table_model.h"

#include "core/heating_variants.h"
#include "core/number_format.h"
#include "toolkit/core_text.h"

using namespace Qt::StringLiterals;

namespace termiva::ui {

VariantsTableModel::VariantsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void VariantsTableModel::setVariants(const std::vector<HeatingVariant>* variants)
{
    // The reset brackets the swap because the row count may change with it; views then drop their
    // old indexes and read everything anew.
    beginResetModel();
    m_variants = variants;
    endResetModel();
}

QString VariantsTableModel::longestText(int column) const
{
    // Finds the row by its number instead of measuring texts: of 9.5 and 120.0, stored as 95 and
    // 1200, the second wins. In the yes/no columns 1 beats 0, so "ano" is returned if any row has
    // it.
    if (!m_variants || m_variants->empty())
        return {};
    // More digits make a longer text, and the largest number has the most.
    std::size_t row = 0;
    for (std::size_t i = 1; i < m_variants->size(); ++i) {
        if (data(index(static_cast<int>(i), column), Qt::UserRole).toLongLong() >
            data(index(static_cast<int>(row), column), Qt::UserRole).toLongLong())
            row = i;
    }
    return data(index(static_cast<int>(row), column), Qt::DisplayRole).toString();
}

int VariantsTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() || !m_variants ? 0 : static_cast<int>(m_variants->size());
}

int VariantsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VariantsTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_variants || !index.isValid())
        return {};
    const HeatingVariant& v = (*m_variants)[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Window:
            return fromUtf8(v.windowText());
        case Length:
            return fromUtf8(v.lengthText());
        case Energy:
            return fromUtf8(tenthsText(v.energyTenths));
        case Volume:
            return fromUtf8(tenthsText(v.volumeTenths));
        case Power:
            return fromUtf8(tenthsText(v.powerTenths));
        case Front:
            return v.onFront ? u"ano"_s : QString();
        case AcrossMidnight:
            return v.acrossMidnight ? u"ano"_s : QString();
        default:
            return {};
        }
    }
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case Window:
            // By start, then by length, as the windows come.
            return v.startPosition * 1000 + v.startPosition + v.lengthPositions();
        case Length:
            return v.lengthPositions();
        case Energy:
            // Whole tenths sort as numbers: 95 comes before 100, whereas as texts the leading 9
            // would come after the 1.
            return qlonglong{v.energyTenths};
        case Volume:
            return qlonglong{v.volumeTenths};
        case Power:
            return qlonglong{v.powerTenths};
        case Front:
            return v.onFront ? 1 : 0;
        case AcrossMidnight:
            return v.acrossMidnight ? 1 : 0;
        default:
            return {};
        }
    }
    // The window column gets no value here, which leaves its alignment to the view.
    if (role == Qt::TextAlignmentRole && index.column() != Window)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant VariantsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Window:
        return u"Okno ohřevu (h)"_s;
    case Length:
        return u"Délka (h)"_s;
    case Energy:
        return u"E (kWh)"_s;
    case Volume:
        return u"Objem (l)"_s;
    case Power:
        return u"Výkon (kW)"_s;
    case Front:
        return u"Fronta"_s;
    case AcrossMidnight:
        return u"Přes půlnoc"_s;
    default:
        return {};
    }
}

VariantsLengthFilter::VariantsLengthFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    // The proxy would otherwise compare the display texts.
    setSortRole(Qt::UserRole);
}

void VariantsLengthFilter::setVariants(const std::vector<HeatingVariant>* variants)
{
    m_variants = variants;
    invalidateFilter();
}

void VariantsLengthFilter::setLength(std::optional<int> halfHours)
{
    m_length = halfHours;
    invalidateFilter();
}

bool VariantsLengthFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // Without a length or a vector nothing is filtered out. Otherwise the length must match
    // exactly: 16 half hours keep only the windows of 8 hours.
    if (!m_length || !m_variants)
        return true;
    return (*m_variants)[static_cast<std::size_t>(sourceRow)].lengthPositions() == *m_length;
}

}  // namespace termiva::ui
