#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

namespace termiva {
struct HeatingVariant;
}

namespace termiva::ui {

// The heating windows as table rows: window, length, E, volume, power,
// whether the window is on the front and whether it crosses midnight.
// Sorting goes by the numbers behind the texts (Qt::UserRole), never by the
// texts themselves.
class VariantsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Window, Length, Energy, Volume, Power, Front, AcrossMidnight, ColumnCount };

    explicit VariantsTableModel(QObject* parent = nullptr);

    // The rows follow the given windows, which must outlive their use here.
    void setVariants(const std::vector<HeatingVariant>* variants);

    // The longest text of a column, found from the numbers behind it rather
    // than by making every cell's text.
    QString longestText(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<HeatingVariant>* m_variants = nullptr;
};

// Only the windows of one length, or all of them.
class VariantsLengthFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit VariantsLengthFilter(QObject* parent = nullptr);

    void setVariants(const std::vector<HeatingVariant>* variants);
    // In half hours; empty shows every window.
    void setLength(std::optional<int> halfHours);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const std::vector<HeatingVariant>* m_variants = nullptr;
    std::optional<int> m_length;
};

}  // namespace termiva::ui
