/*
 * Handles opening, closing and double-clicking folders for the three folder lists. A folder row
 * stores its members, joined by ",", in column 1. Expanding turns them into child rows below it,
 * and collapsing removes the same number of rows. The open/close-all triangle is updated with
 * doRunActionEvent cleared, so its Action handler does not rebuild the list.
 */
#include "HierarchicalLists.h"

#include "wnReference.h"

namespace browser {

// Each member becomes a new row with its name in column 0 only; column 1 of a child row stays
// unset.
void expandFolder(fw::ListBox& list, int row, zqTriangle& triangle) {
    const fw::Text members = list.cell(row, 1);
    const int n = fw::CountFields(members, ",");
    for (int i = 1; i <= n; ++i) {
        list.addRow("");
        list.setCell(list.lastIndex(), 0, fw::NthField(members, ",", i));
    }
    // Clearing the flag makes btOpenCloseAll_Action skip the rebuild for the Action this setValue
    // raises; that handler sets the flag back to true.
    triangle.doRunActionEvent = false;
    // After an expand at least one folder is open.
    triangle.setValue(true);
}

void collapseFolder(fw::ListBox& list, int row, const ViewParts& view, zqTriangle& triangle) {
    const int n = fw::CountFields(list.cell(row, 1), ",");
    // Removes the last child first, so the rows still to be removed keep their indices. For
    // example, a folder at row 3 with 4 members loses rows 7, 6, 5 and 4.
    for (int i = row + n; i >= row + 1; --i)
        list.removeRow(i);
    triangle.doRunActionEvent = false;
    // anyFolderOpen compares the row count with the closed-folder count, so the triangle stays
    // open while another folder still shows children.
    triangle.setValue(view.anyFolderOpen(list));
}

void toggleSelectedFolder(fw::ListBox& list) {
    const int row = list.listIndex();
    // With nothing selected there is no row to toggle.
    if (row < 0) return;
    // listIndex is read again and gives the same row as above.
    list.setExpanded(row, !list.expanded(list.listIndex()));
}

} // namespace browser

using namespace browser;

void wnReference::lsFunctionsByGroup_ExpandRow(int row) {
    expandFolder(need<fw::ListBox>("lsFunctionsByGroup"), row, need<zqTriangle>("btOpenCloseAll"));
}
void wnReference::lsFunctionsByGroup_CollapseRow(int row) {
    // Each list passes its own view's parts, so the open-folder test uses that list's folder
    // count.
    collapseFolder(need<fw::ListBox>("lsFunctionsByGroup"), row, partsOf(View::ByGroup),
                   need<zqTriangle>("btOpenCloseAll"));
}
void wnReference::lsFunctionsByGroup_DoubleClick() {
    toggleSelectedFolder(need<fw::ListBox>("lsFunctionsByGroup"));
}

void wnReference::lsConstants_ExpandRow(int row) {
    expandFolder(need<fw::ListBox>("lsConstants"), row, need<zqTriangle>("btOpenCloseAll"));
}
void wnReference::lsConstants_CollapseRow(int row) {
    collapseFolder(need<fw::ListBox>("lsConstants"), row, partsOf(View::Constants),
                   need<zqTriangle>("btOpenCloseAll"));
}
void wnReference::lsConstants_DoubleClick() {
    toggleSelectedFolder(need<fw::ListBox>("lsConstants"));
}

void wnReference::lsFormats_ExpandRow(int row) {
    expandFolder(need<fw::ListBox>("lsFormats"), row, need<zqTriangle>("btOpenCloseAll"));
}
void wnReference::lsFormats_CollapseRow(int row) {
    collapseFolder(need<fw::ListBox>("lsFormats"), row, partsOf(View::Formats),
                   need<zqTriangle>("btOpenCloseAll"));
}
void wnReference::lsFormats_DoubleClick() {
    toggleSelectedFolder(need<fw::ListBox>("lsFormats"));
}
