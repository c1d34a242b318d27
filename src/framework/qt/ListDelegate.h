#pragma once

#include <QStyledItemDelegate>

namespace fwqt {

class ListBoxPeer;

// Draws the cells of a core list: the selection as the core holds it, folder triangles and
// indentation, bold and alignment per cell, and the text in the colour CellTextPaint leaves.
class ListDelegate : public QStyledItemDelegate {
public:
    // Width of one outline level and of the disclosure zone at its left.
    static constexpr int Indent = 16;

    ListDelegate(ListBoxPeer& peer, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ListBoxPeer& peer_;
};

} // namespace fwqt
