/*
 * Fills the window's "lsArguments" list box from the argument table, one list row per argument and
 * one column per text. setUpArguments looks the name up, then calls initArguments to reset the
 * list and storeArguments for each row. The rows must exist before cells are written, so
 * initArguments always runs first. argumentCellTextPaint only picks the text colour.
 */
#include "ArgumentPane.h"

#include "ArgumentTable.h"

namespace signatures {

namespace {
fw::ListBox& argumentList(fw::Window& window) {
    return window.need<fw::ListBox>("lsArguments");
}
} // namespace

void setUpArguments(fw::Window& window, const fw::Text& name) {
    const ArgumentEntry* entry = argumentsOf(name);
    // A name the table lacks still clears the list, so rows left from an earlier name never
    // remain.
    if (!entry) {
        initArguments(window, 0);
        return;
    }
    // For example, an entry with 7 rows gives count 7: initArguments adds rows 0 to 6, and the
    // loop fills each one.
    const int count = static_cast<int>(entry->rows.size());
    initArguments(window, count);
    for (int i = 0; i < count; ++i) {
        const ArgumentRow& r = entry->rows[static_cast<std::size_t>(i)];
        storeArguments(window, i, r.name, r.type, r.range, r.defaultValue, r.note);
    }
}

void initArguments(fw::Window& window, int count) {
    argumentList(window).deleteAllRows();
    // Scrolling to 0 means a long list shown earlier does not leave the new rows scrolled out of
    // view.
    argumentList(window).setScrollPosition(0);
    for (int i = 0; i < count; ++i) {
        argumentList(window).addRow("");
        // Only columns 1 to 3 (type, range, default) are centred; columns 0 and 4 keep the list's
        // own alignment.
        argumentList(window).setCellAlignment(i, 1, fw::Alignment::Center);
        argumentList(window).setCellAlignment(i, 2, fw::Alignment::Center);
        argumentList(window).setCellAlignment(i, 3, fw::Alignment::Center);
    }
}

void storeArguments(fw::Window& window, int row, const fw::Text& name, const fw::Text& type,
                    const fw::Text& range, const fw::Text& defaultValue, const fw::Text& note) {
    argumentList(window).setCell(row, 0, name);
    argumentList(window).setCell(row, 1, type);
    argumentList(window).setCell(row, 2, range);
    argumentList(window).setCell(row, 3, defaultValue);
    argumentList(window).setCell(row, 4, note);
}

bool argumentCellTextPaint(const fw::ListBox& list, fw::Graphics& g) {
    // The colour is chosen again on each paint, so it follows the list's active state.
    g.ForeColor = list.active() ? activeTextColor : inactiveTextColor;
    return false;
}

} // namespace signatures
