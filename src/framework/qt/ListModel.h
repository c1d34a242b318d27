#pragma once

#include <QAbstractTableModel>

namespace fw {
class ListBox;
}

namespace fwqt {

// The rows of a core list as a flat table. The core announces each change before and after
// it makes it, so the model brackets it as Qt requires.
class ListModel : public QAbstractTableModel {
public:
    ListModel(fw::ListBox& list, QObject* parent);

    void detach();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void rowsAboutToBeInserted(int first, int last) { beginInsertRows({}, first, last); }
    void rowsInserted() { endInsertRows(); }
    void rowsAboutToBeRemoved(int first, int last) { beginRemoveRows({}, first, last); }
    void rowsRemoved() { endRemoveRows(); }
    void aboutToReset() { beginResetModel(); }
    void reset() { endResetModel(); }
    void rowChanged(int row);

private:
    fw::ListBox* list_;
};

} // namespace fwqt
