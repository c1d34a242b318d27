/*
 * Exposes a core list as a flat table with no child rows, showing at least one column. After
 * detach, which nulls the list inside a model reset, every count is zero and data returns nothing;
 * rowChanged refreshes every column of an in-range row.
 */
#include "ListModel.h"

#include "ListBox.h"

#include <algorithm>

namespace fwqt {

ListModel::ListModel(fw::ListBox& list, QObject* parent)
    : QAbstractTableModel(parent), list_(&list) {}

void ListModel::detach() {
    beginResetModel();
    list_ = nullptr;
    endResetModel();
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !list_ ? 0 : list_->listCount();
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !list_ ? 0 : std::max(1, static_cast<int>(list_->columnCount));
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!list_ || !index.isValid() || index.row() >= list_->listCount()) return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(list_->cell(index.row(), index.column()));
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ListModel::rowChanged(int row) {
    if (row < 0 || row >= rowCount()) return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

} // namespace fwqt
