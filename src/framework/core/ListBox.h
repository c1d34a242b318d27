#pragma once

#include "Control.h"
#include "Graphics.h"

#include <vector>

namespace fw {

enum class Alignment { Default, Left, Center, Right };

// A list box with columns and, when hierarchical, two-level folder rows. The list never adds or
// removes child rows itself: ExpandRow and CollapseRow handlers do.
class ListBox : public Control {
public:
    bool focusable() const override { return true; }

    Int32 columnCount = 1;
    // Comma-separated pixel widths of the first columns, e.g. "140,50,90,80,150".
    const Text& columnWidths() const { return columnWidths_; }
    void setColumnWidths(const Text& widths);
    // The width of each shown column in a list `width` pixels wide: given widths first, the
    // columns without one (a blank or anything but digits) share the rest equally, and the last
    // column takes what is left. A column is cut at the list's right edge, so the widths are never
    // negative and add up to the list's width.
    std::vector<Int32> columnLayout(Int32 width) const;
    bool hierarchical = false;
    Int32 defaultRowHeight = -1; // -1: from the font
    bool hasHeading = false;

    int listCount() const { return static_cast<int>(rows_.size()); }
    int listIndex() const { return index_; }
    // v from -1 to listCount()-1, else OutOfBoundsException. A new value is stored, scrolled
    // into view and announced by Change before the call returns.
    void setListIndex(int v);
    int lastIndex() const { return lastIndex_; }
    // Cell 0 of the selected row; the empty text when none is selected.
    Text text() const;

    // Any column from 0 may hold text, also beyond the shown ones. A bad row or a negative
    // column throws OutOfBoundsException.
    Text cell(int row, int column) const;
    void setCell(int row, int column, const Text& text);
    bool cellBold(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    Alignment cellAlignment(int row, int column) const;
    void setCellAlignment(int row, int column, Alignment alignment);

    int scrollPosition() const { return scroll_; }
    void setScrollPosition(int row);

    // Adds a row (a collapsed folder row on a hierarchical list). During an ExpandRow handler of
    // this list the row becomes the expanding folder's next child; otherwise it is appended.
    void addRow(const Text& text);
    void addFolder(const Text& text);
    // Removes exactly row i; rows below move up by one.
    void removeRow(int row);
    void deleteAllRows();

    bool isFolder(int row) const;
    int rowDepth(int row) const;
    // True only for an expanded folder; false for any other row, also out of range.
    bool expanded(int row) const;
    // For an existing folder whose state differs: store it and raise ExpandRow or CollapseRow.
    // Anything else (same state, plain row, out of range) does nothing.
    void setExpanded(int row, bool value);

    Event<void()> Change;
    Event<void()> DoubleClick;
    Event<void(int row)> ExpandRow;
    Event<void(int row)> CollapseRow;
    Event<bool(const Text& key)> KeyDown;
    Event<bool(Graphics& g, int row, int column, int x, int y)> CellTextPaint;

    // Drawing: raises CellTextPaint for one cell; `draw` is false when the handler drew it.
    struct CellPaint {
        bool draw;
        Color color;
    };
    CellPaint paintCell(int row, int column, Color defaultColor, int x, int y);
    // Raises CellTextPaint as a draw would and returns the colour used.
    Color paintCellForTest(int row, int column);

    int rowHeight() const;
    int visibleRowCount() const;

    // User input.
    void userClickRow(int row, const Modifiers& modifiers = {});
    void userClickDisclosure(int row);
    void userDoubleClickRow(int row);
    void userScrollTo(int row);

    // The view shows `row` at its top: where it scrolled to show the selection, or where it
    // cannot show the core's row (rows removed at the end, a taller list). Not a user scroll;
    // raises nothing.
    void viewShowsTop(int row);

    bool keyHook(const Text& key) override { return KeyDown.raise(key); }
    bool defaultKeyHandling(const KeyPress& key) override;

private:
    struct Row {
        std::vector<Text> cells;
        std::vector<bool> bold;
        std::vector<Alignment> alignment;
        bool folder = false;
        bool expanded = false;
        int depth = 0;
    };
    // An ExpandRow handler running on this list: its folder and where its next row goes. Rows
    // inserted or removed anywhere, by nested expansions too, move both.
    struct Expansion {
        int folder;
        int next;
    };

    Row& rowAt(int row, int column);
    const Row* findRow(int row) const;
    void insertRow(Row row);
    void scrollIntoView(int row);
    int clampTop(int row) const;
    void selectByKey(int row);

    Text columnWidths_;
    std::vector<Row> rows_;
    std::vector<Expansion> expanding_;
    int index_ = -1;
    int lastIndex_ = -1;
    int scroll_ = 0;
};

} // namespace fw
