/*
 * Fills lsFormats with one folder per format group and, on a selection, shows the matching text in
 * txFormats and sets the web link. Each folder row keeps its members "Definition,Examples" in
 * column 1, which the shared folder code turns into child rows when the folder opens. The group of
 * a selected row is the nearest folder row at or above it.
 */
#include "wnReference.h"

#include "Descriptions.h"
#include "FormatGroups.h"
#include "Label.h"
#include "TextArea.h"

using browser::dateTimeFormats;
using browser::numberFormats;

namespace {
// Stored in column 1 of each folder row and split on "," when the folder expands.
const char* const formatEntries = "Definition,Examples";
} // namespace

void wnReference::setUpFormatList() {
    auto& list = need<fw::ListBox>("lsFormats");
    list.deleteAllRows();
    for (const char* group : browser::formatGroups) {
        list.addFolder("");
        list.setCell(list.lastIndex(), 0, group);
        list.setCell(list.lastIndex(), 1, formatEntries);
    }
    // Only folder rows exist at this point, so only the group names become bold.
    for (int row = 0; row < list.listCount(); ++row)
        list.setCellBold(row, 0, true);
}

void wnReference::lsFormats_Open() {
    setUpFormatList();
    auto& list = need<fw::ListBox>("lsFormats");
    const int count = list.listCount();
    // Folders are expanded from the last up, so rows added below an expanded folder do not shift
    // the folders still to be expanded.
    for (int i = count - 1; i >= 0; --i)
        list.setExpanded(i, true);
    // The list starts hidden; ppDispatcher_Change shows it when the Formats view is chosen.
    list.setVisible(false);
}

fw::Text wnReference::selectedFormatGroup() {
    auto& list = need<fw::ListBox>("lsFormats");
    fw::Text group = list.cell(0, 0);
    // Keeps the last group-name row up to the selection. For example, with rows Number Formats,
    // Definition, Examples, Date & Time Formats, Definition, and row 4 selected, the result is
    // "Date & Time Formats". With no selection the loop does not run and row 0's text is returned.
    for (int i = 0; i <= list.listIndex(); ++i) {
        const fw::Text text = list.cell(i, 0);
        if (fw::TextEquals(text, numberFormats) || fw::TextEquals(text, dateTimeFormats))
            group = text;
    }
    return group;
}

void wnReference::lsFormats_Change() {
    need<fw::Label>("stWebLink").setVisible(false);
    auto& list = need<fw::ListBox>("lsFormats");
    // An empty list has no row to read.
    if (list.listCount() == 0) return;
    const fw::Text item = list.text();
    const fw::Text group = selectedFormatGroup();
    // On a folder row the item equals its group, so the pane keeps its text; the web link finds no
    // page for that pair and is hidden.
    if (!fw::TextEquals(group, item)) setUpFormats(group, item);
    setUpFormatsWebLink(group, item);
}

void wnReference::setUpFormats(const fw::Text& group, const fw::Text& item) {
    auto& pane = need<fw::TextArea>("txFormats");
    // Scrolled to the top before any new text is set.
    pane.setScrollPosition(0);
    // An item other than "Definition" or "Examples" leaves the pane's text unchanged.
    if (fw::TextEquals(group, numberFormats)) {
        if (fw::TextEquals(item, "Definition"))
            pane.setText(Descriptions::getDescNumberFormatDefinition());
        else if (fw::TextEquals(item, "Examples"))
            pane.setText(Descriptions::getDescNumberFormatExamples());
    } else if (fw::TextEquals(group, dateTimeFormats)) {
        if (fw::TextEquals(item, "Definition"))
            pane.setText(Descriptions::getDescDateTimeFormatDefinition());
        else if (fw::TextEquals(item, "Examples"))
            pane.setText(Descriptions::getDescDateTimeFormatExamples());
    }
}
