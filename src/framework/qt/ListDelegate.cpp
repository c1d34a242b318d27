/*
 * Paints the rows of a core list in a Qt item view, asking the peer for the list on every call.
 * sizeHint gives each row the list's row height across the option's width. paint draws the style's
 * item background with selection and activation taken from the core, then a branch indicator and
 * indentation in column 0 of a hierarchical list, then the cell text with its own bold, alignment
 * and colour, which the list's paintCell may change or suppress. Without a list, sizes fall back
 * to the base class and nothing is painted.
 */
#include "ListDelegate.h"

#include "Fonts.h"
#include "Guard.h"
#include "ListBox.h"
#include "ListBoxPeer.h"

#include <QApplication>
#include <QPainter>

namespace fwqt {

namespace {

// Pixels kept clear inside each side of the text rectangle.
constexpr int Margin = 2;

// Center and Right map to their Qt flags; every other core alignment is drawn left-aligned.
Qt::Alignment horizontal(fw::Alignment alignment) {
    switch (alignment) {
    case fw::Alignment::Center:
        return Qt::AlignHCenter;
    case fw::Alignment::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

ListDelegate::ListDelegate(ListBoxPeer& peer, QObject* parent)
    : QStyledItemDelegate(parent), peer_(peer) {}

QSize ListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    fw::ListBox* list = peer_.list();
    if (!list) return QStyledItemDelegate::sizeHint(option, index);
    return {option.rect.width(), list->rowHeight()};
}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    fw::ListBox* list = peer_.list();
    // A row index the core no longer has is left unpainted.
    if (!list || index.row() >= list->listCount()) return;
    const int row = index.row();
    const int column = index.column();

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const bool selected = row == list->listIndex();
    // Selection and activation follow the core rather than the view's selection model, and the
    // focus rectangle is never drawn.
    opt.state.setFlag(QStyle::State_Selected, selected);
    opt.state.setFlag(QStyle::State_Active, list->active());
    opt.state.setFlag(QStyle::State_HasFocus, false);
    // With the text cleared the style draws only the background; the cell text is drawn below with
    // its own font and colour.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    QRect textRect = opt.rect;
    if (column == 0 && list->hierarchical) {
        const int depth = list->rowDepth(row);
        if (list->isFolder(row)) {
            QStyleOption branch;
            branch.rect =
                QRect(opt.rect.left() + depth * Indent, opt.rect.top(), Indent, opt.rect.height());
            branch.palette = opt.palette;
            branch.state = QStyle::State_Children | QStyle::State_Enabled;
            branch.state.setFlag(QStyle::State_Open, list->expanded(row));
            style->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, widget);
        }
        // Example: depth 2 with Indent 16 puts the folder triangle at 32 to 48 pixels and the text
        // from 48, before the margin.
        textRect.setLeft(textRect.left() + (depth + 1) * Indent);
    }
    textRect.adjust(Margin, 0, -Margin, 0);

    const QString text = QString::fromStdString(list->cell(row, column));
    QFont font = opt.font;
    font.setBold(list->cellBold(row, column));
    const Qt::Alignment align = horizontal(list->cellAlignment(row, column));
    const QFontMetrics metrics(font);
    int x = textRect.left();
    if (align == Qt::AlignHCenter)
        x += (textRect.width() - metrics.horizontalAdvance(text)) / 2;
    else if (align == Qt::AlignRight)
        x = textRect.right() + 1 - metrics.horizontalAdvance(text);
    // Baseline within the row: a 20 pixel row with font height 14 and ascent 11 gives (20 - 14) /
    // 2 + 11 = 14.
    const int y = (opt.rect.height() - metrics.height()) / 2 + metrics.ascent();

    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : list->active()                     ? QPalette::Active
                                                                            : QPalette::Inactive;
    const QColor standard =
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    fw::ListBox::CellPaint paint{true, toRgb(standard)};
    try {
        // paintCell gets x and y relative to the row's rectangle; if it throws, the exception is
        // reported later and the text is not drawn.
        paint = list->paintCell(row, column, toRgb(standard), x - opt.rect.left(), y);
    } catch (...) {
        reportUnhandledLater(std::current_exception());
        return;
    }
    if (!paint.draw) return;

    // Saving and restoring keeps the clip, font and pen from carrying into later cells.
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setFont(font);
    painter->setPen(toQColor(paint.color));
    // Trailing blanks count when centring, so the ".." of the range texts line up.
    painter->drawText(textRect,
                      static_cast<int>(align) | Qt::AlignVCenter | Qt::TextSingleLine |
                          Qt::TextIncludeTrailingSpaces,
                      text);
    painter->restore();
}

} // namespace fwqt
