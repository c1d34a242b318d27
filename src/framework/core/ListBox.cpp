/*
 * Holds a list box's rows, each with per-column text, bold and alignment, along with the
 * selection, the top visible row and folder expansion. Setters notify the observer only on real
 * changes, and operations that shift indices keep the selection on its row. While ExpandRow runs,
 * an expansion record makes addRow and addFolder insert directly under the folder being expanded.
 * Key and mouse input end in setListIndex, which scrolls the selection into view and raises
 * Change.
 */
#include "ListBox.h"

#include "Exceptions.h"
#include "Window.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fw {

namespace {

// A column out of range, a negative one included, reads as the fallback, so a row stores only the
// columns actually set.
template <class T> T valueAt(const std::vector<T>& v, int column, T fallback) {
    return column >= 0 && static_cast<std::size_t>(column) < v.size()
               ? v[static_cast<std::size_t>(column)]
               : fallback;
}

// Stores `value` at `column`, where a column beyond `v` holds `fallback`; true when that changed
// it.
template <class T> bool storeChanged(std::vector<T>& v, int column, T value, T fallback) {
    if (valueAt(v, column, fallback) == value) return false;
    // Storing grows the vector with fallbacks: setting column 3 on a one-cell row adds two empty
    // cells.
    if (static_cast<std::size_t>(column) >= v.size())
        v.resize(static_cast<std::size_t>(column) + 1, fallback);
    v[static_cast<std::size_t>(column)] = std::move(value);
    return true;
}

// A field of a width list: digits, with blanks around them allowed; anything else is no width.
// Widths too large for Int32 saturate.
bool parseWidth(const Text& field, std::int64_t& width) {
    // Blanks and tabs around the digits are allowed: " 42 " gives 42, while "4 2", "-5" and an
    // empty field give no width.
    const auto first = field.find_first_not_of(" \t");
    if (first == Text::npos) return false;
    const auto last = field.find_last_not_of(" \t");
    width = 0;
    for (auto i = first; i <= last; ++i) {
        const char c = field[i];
        if (c < '0' || c > '9') return false;
        // Clamping at each step keeps the product within 64 bits.
        width = std::min<std::int64_t>(width * 10 + (c - '0'), std::numeric_limits<Int32>::max());
    }
    return true;
}

} // namespace

void ListBox::setColumnWidths(const Text& widths) {
    if (widths == columnWidths_) return;
    columnWidths_ = widths;
    notify(Aspect::Columns);
}

std::vector<Int32> ListBox::columnLayout(Int32 width) const {
    // A column count of 0 or less is laid out as one column.
    const std::size_t columns = static_cast<std::size_t>(std::max<Int32>(1, columnCount));
    std::vector<std::int64_t> given(columns, -1);
    std::int64_t used = 0;
    std::int64_t open = 0;
    const TextArray fields = Split(columnWidths_, ",");
    for (std::size_t i = 0; i < columns; ++i) {
        std::int64_t w = 0;
        if (static_cast<int>(i) < fields.Count() && parseWidth(fields[static_cast<int>(i)], w)) {
            given[i] = w;
            used += w;
        } else {
            ++open;
        }
    }
    // Example: 3 columns, widths "100,,50", width 300. That gives used 150, one open column and a
    // share of 150, so the layout is 100, 150 and the remaining 50. The last column always takes
    // what is left, whatever width it was given. At width 120 the layout is 100, 0, 20.
    const std::int64_t total = std::max<Int32>(0, width);
    const std::int64_t share = open > 0 ? std::max<std::int64_t>(0, total - used) / open : 0;
    std::vector<Int32> layout(columns, 0);
    std::int64_t left = total;
    for (std::size_t i = 0; i + 1 < columns; ++i) {
        const std::int64_t w = std::min(given[i] >= 0 ? given[i] : share, left);
        layout[i] = static_cast<Int32>(w);
        left -= w;
    }
    layout[columns - 1] = static_cast<Int32>(left);
    return layout;
}

void ListBox::setListIndex(int v) {
    // -1 clears the selection, and any value outside -1 to count-1 throws.
    if (v < -1 || v >= listCount()) throw OutOfBoundsException("ListBox::ListIndex");
    if (v == index_) return;
    index_ = v;
    // The new row is scrolled into view before observers and Change see it.
    if (v >= 0) scrollIntoView(v);
    notify(Aspect::Selection);
    Change.raise();
}

Text ListBox::text() const {
    return index_ >= 0 ? cell(index_, 0) : Text();
}

const ListBox::Row* ListBox::findRow(int row) const {
    if (row < 0 || row >= listCount()) return nullptr;
    return &rows_[static_cast<std::size_t>(row)];
}

ListBox::Row& ListBox::rowAt(int row, int column) {
    if (row < 0 || row >= listCount() || column < 0)
        throw OutOfBoundsException("ListBox cell " + Str(row) + "," + Str(column));
    return rows_[static_cast<std::size_t>(row)];
}

Text ListBox::cell(int row, int column) const {
    const Row* r = findRow(row);
    if (!r || column < 0)
        throw OutOfBoundsException("ListBox cell " + Str(row) + "," + Str(column));
    // A column beyond those stored reads as empty, while a bad row or a negative column throws.
    return valueAt(r->cells, column, Text());
}

void ListBox::setCell(int row, int column, const Text& text) {
    if (storeChanged(rowAt(row, column).cells, column, text, Text()) && observer())
        observer()->rowChanged(row);
}

bool ListBox::cellBold(int row, int column) const {
    const Row* r = findRow(row);
    if (!r || column < 0)
        throw OutOfBoundsException("ListBox cell " + Str(row) + "," + Str(column));
    return valueAt(r->bold, column, false);
}

void ListBox::setCellBold(int row, int column, bool bold) {
    if (storeChanged(rowAt(row, column).bold, column, bold, false) && observer())
        observer()->rowChanged(row);
}

Alignment ListBox::cellAlignment(int row, int column) const {
    const Row* r = findRow(row);
    if (!r || column < 0)
        throw OutOfBoundsException("ListBox cell " + Str(row) + "," + Str(column));
    return valueAt(r->alignment, column, Alignment::Default);
}

void ListBox::setCellAlignment(int row, int column, Alignment alignment) {
    if (storeChanged(rowAt(row, column).alignment, column, alignment, Alignment::Default) &&
        observer())
        observer()->rowChanged(row);
}

int ListBox::clampTop(int row) const {
    return std::clamp(row, 0, std::max(0, listCount() - 1));
}

void ListBox::setScrollPosition(int row) {
    if (assignChanged(scroll_, clampTop(row))) notify(Aspect::Scroll);
}

void ListBox::insertRow(Row row) {
    int pos = listCount();
    // During ExpandRow the row goes right after the rows already added under the expanding folder,
    // one level deeper. Expanding folder 2 records next 3, so the first add goes to row 3 and
    // moves next to 4.
    if (!expanding_.empty()) {
        const Expansion& e = expanding_.back();
        pos = std::min(e.next, listCount());
        row.depth = rowDepth(e.folder) + 1;
        for (Expansion& x : expanding_) {
            // Indices at or after the insertion point shift by one, so the outer expansions and
            // the current one keep pointing at the same rows.
            if (x.folder >= pos) ++x.folder;
            if (x.next >= pos) ++x.next;
        }
    }
    if (observer()) observer()->rowsAboutToBeInserted(pos, pos);
    rows_.insert(rows_.begin() + pos, std::move(row));
    lastIndex_ = pos;
    // The selection follows its row.
    if (index_ >= pos) ++index_;
    if (observer()) observer()->rowsInserted();
}

void ListBox::addRow(const Text& text) {
    Row row;
    row.cells.push_back(text);
    insertRow(std::move(row));
}

void ListBox::addFolder(const Text& text) {
    Row row;
    row.cells.push_back(text);
    row.folder = hierarchical;
    insertRow(std::move(row));
}

void ListBox::removeRow(int row) {
    if (row < 0 || row >= listCount()) throw OutOfBoundsException("ListBox::RemoveRow");
    if (observer()) observer()->rowsAboutToBeRemoved(row, row);
    rows_.erase(rows_.begin() + row);
    // Expansion records past the removed row shift up by one.
    for (Expansion& x : expanding_) {
        if (x.folder > row) --x.folder;
        if (x.next > row) --x.next;
    }
    // Removing the selected row clears the selection and raises Change. Removing a row above it
    // only moves the index, without Change.
    const bool selectedGone = index_ == row;
    if (selectedGone)
        index_ = -1;
    else if (index_ > row)
        --index_;
    if (lastIndex_ >= listCount()) lastIndex_ = listCount() - 1;
    // The top row is clamped to the shorter list. Observers learn of the removal before the scroll
    // and selection notices.
    const bool scrolled = assignChanged(scroll_, clampTop(scroll_));
    if (observer()) observer()->rowsRemoved();
    if (scrolled) notify(Aspect::Scroll);
    if (selectedGone) {
        notify(Aspect::Selection);
        Change.raise();
    }
}

void ListBox::deleteAllRows() {
    // An empty list stays as it is: its view has nothing to reset or repaint.
    const bool hadRows = !rows_.empty();
    if (hadRows && observer()) observer()->aboutToReset();
    rows_.clear();
    const bool hadSelection = index_ >= 0;
    index_ = -1;
    lastIndex_ = -1;
    const bool scrolled = assignChanged(scroll_, 0);
    if (hadRows && observer()) observer()->reset();
    // The view follows every change of the position, a hidden list's too.
    if (scrolled) notify(Aspect::Scroll);
    // Change is raised only when a row had been selected.
    if (hadSelection) {
        notify(Aspect::Selection);
        Change.raise();
    }
}

bool ListBox::isFolder(int row) const {
    const Row* r = findRow(row);
    return r && r->folder;
}

int ListBox::rowDepth(int row) const {
    const Row* r = findRow(row);
    return r ? r->depth : 0;
}

bool ListBox::expanded(int row) const {
    const Row* r = findRow(row);
    return r && r->folder && r->expanded;
}

void ListBox::setExpanded(int row, bool value) {
    // Non-folders and unchanged states do nothing. Collapsing raises CollapseRow and removes no
    // rows itself.
    if (!isFolder(row) || expanded(row) == value) return;
    rows_[static_cast<std::size_t>(row)].expanded = value;
    if (observer()) observer()->rowChanged(row);
    if (!value) {
        CollapseRow.raise(row);
        return;
    }
    // The record is kept only while ExpandRow runs, so the rows the handler adds land under this
    // folder. It is popped on an exception too, so later adds go to the end again.
    expanding_.push_back({row, row + 1});
    try {
        ExpandRow.raise(row);
    } catch (...) {
        expanding_.pop_back();
        throw;
    }
    expanding_.pop_back();
}

ListBox::CellPaint ListBox::paintCell(int row, int column, Color defaultColor, int x, int y) {
    Graphics g(defaultColor);
    // A handler that returns true has drawn the text itself, which turns default drawing off. The
    // colour is whatever the handler left in ForeColor, or else the default.
    const bool handled = CellTextPaint.raise(g, row, column, x, y);
    return {!handled, g.ForeColor};
}

Color ListBox::paintCellForTest(int row, int column) {
    // Text is white for the selected row and black otherwise, drawn at the origin.
    return paintCell(row, column, row == index_ ? 0xFFFFFF : 0x000000, 0, 0).color;
}

int ListBox::rowHeight() const {
    if (defaultRowHeight > 0) return defaultRowHeight;
    // Without a set row height, the height is the text size plus 6, with size 0 counting as 12: 18
    // pixels.
    return (textSize() > 0 ? textSize() : 12) + 6;
}

int ListBox::visibleRowCount() const {
    // Height 100 with 18-pixel rows shows 5 rows, and at least 1 even at height 0.
    return std::max(1, height() / rowHeight());
}

void ListBox::scrollIntoView(int row) {
    const int visible = visibleRowCount();
    int top = scroll_;
    // Scrolls only as far as needed: with top 0 and 5 rows visible, row 7 gives top 3, and a row
    // above the top becomes the top.
    if (row < top)
        top = row;
    else if (row >= top + visible)
        top = row - visible + 1;
    if (assignChanged(scroll_, top)) notify(Aspect::Scroll);
}

void ListBox::userClickRow(int row, const Modifiers& modifiers) {
    runUserEvent(ControlNeeds::ShownAndEnabled, [&] {
        Keyboard::EventScope scope(modifiers);
        setFocus();
        // Focus moves first, and a click below the last row clears the selection.
        setListIndex(row >= 0 && row < listCount() ? row : -1);
    });
}

void ListBox::userClickDisclosure(int row) {
    if (!isFolder(row)) return;
    runUserEvent(ControlNeeds::ShownAndEnabled, [&] {
        setFocus();
        setExpanded(row, !expanded(row));
    });
}

void ListBox::userDoubleClickRow(int row) {
    if (row < 0 || row >= listCount()) return;
    runUserEvent(ControlNeeds::ShownAndEnabled, [&] { DoubleClick.raise(); });
}

void ListBox::userScrollTo(int row) {
    // Records the position without an observer notice, unlike setScrollPosition; viewShowsTop does
    // the same.
    scroll_ = clampTop(row);
}

void ListBox::viewShowsTop(int row) {
    scroll_ = clampTop(row);
}

void ListBox::selectByKey(int row) {
    // Clamped, so Up on the first row and Down on the last stay put and raise no Change.
    if (listCount() == 0) return;
    setListIndex(std::clamp(row, 0, listCount() - 1));
}

bool ListBox::defaultKeyHandling(const KeyPress& key) {
    if (Control::defaultKeyHandling(key)) return true;
    // Shift is allowed, but keys with Command, Control or Option are left unhandled.
    if (key.modifiers.command || key.modifiers.control || key.modifiers.option) return false;
    const std::uint32_t c = Asc(key.text);
    const int page = visibleRowCount();
    switch (c) {
    case keys::Up:
        // With no selection, Up picks the last row and Down picks the first.
        selectByKey(index_ < 0 ? listCount() - 1 : index_ - 1);
        return true;
    case keys::Down:
        selectByKey(index_ < 0 ? 0 : index_ + 1);
        return true;
    case keys::Home:
        selectByKey(0);
        return true;
    case keys::End:
        selectByKey(listCount() - 1);
        return true;
    case keys::PageUp:
        // A page is the visible row count: PageDown from row 2 with 5 visible rows selects row 7,
        // clamped to the last row.
        selectByKey(index_ < 0 ? 0 : index_ - page);
        return true;
    case keys::PageDown:
        selectByKey(index_ < 0 ? 0 : index_ + page);
        return true;
    case keys::Right:
    case keys::Left:
        // Left and Right fold or unfold the selected folder in a hierarchical list; otherwise they
        // pass on.
        if (!hierarchical || !isFolder(index_)) return false;
        setExpanded(index_, c == keys::Right);
        return true;
    default:
        return false;
    }
}

} // namespace fw
