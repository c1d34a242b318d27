/*
 * Switches the main window between its five views when ppDispatcher changes. The function
 * selection is carried over first, because the test for coming from a function view needs the list
 * visibility before it changes. After that the view's controls are shown, focus and the web link
 * are set, and the open/close-all triangle is synced.
 */
#include "wnReference.h"

#include "Label.h"
#include "PopupMenu.h"
#include "TextArea.h"
#include "Views.h"
#include "zqTriangle.h"

using browser::View;

namespace {

// The function the function fields show: the signature pane's text up to its first "(".
fw::Text shownFunction(const fw::TextArea& header) {
    // InStr is 1-based. For example, "AxisLine(a; b)" has "(" at 9, and Left of 8 characters gives
    // "AxisLine"; a text without "(" is returned whole, so an empty header gives an empty name.
    const fw::Text& text = header.text();
    const int paren = fw::InStr(text, "(");
    return paren > 0 ? fw::Left(text, paren - 1) : text;
}

} // namespace

void wnReference::ppDispatcher_Change() {
    const browser::ViewParts* parts =
        browser::viewAtRow(need<fw::PopupMenu>("ppDispatcher").listIndex());
    // The separator row and any row outside the selector show no view and change nothing.
    if (!parts) return;
    const View view = parts->view;

    // 1. Carry the selected function over between the two function views. Coming from another
    // view, the function list selects the function the fields show, so the two agree.
    const bool fromFunctionView = need<fw::ListBox>("lsFunctionsByGroup").visible() ||
                                  need<fw::ListBox>("lsFunctionsByName").visible();
    const bool functionView = view == View::ByGroup || view == View::ByName;
    // Each call copies the selection from the other function list, but only when that list is the
    // one visible.
    if (view == View::ByGroup) functionsByGroupSelect();
    if (view == View::ByName) functionsByNameSelect();
    // Coming from Constants, Formats or Notes, the fields may show a function the list does not
    // select.
    if (functionView && !fromFunctionView) selectShownFunction(need<fw::ListBox>(parts->list));

    // 2. Show the view's list and panes, hide the others.
    showHideFunctionsByGroupList(view == View::ByGroup);
    showHideFunctionsByNameList(view == View::ByName);
    // The Constants view uses the function fields too.
    showHideFunctionFields(functionView || view == View::Constants);
    showHideConstantList(view == View::Constants);
    showHideFormatList(view == View::Formats);
    showHideFormatFields(view == View::Formats);
    showHideNoteList(view == View::Notes);
    showHideNoteFields(view == View::Notes);

    // 3. The view's list takes the keyboard focus.
    need<fw::ListBox>(parts->list).setFocus();

    // 4. and 5. The web link for what the view shows.
    auto& link = need<fw::Label>("stWebLink");
    switch (view) {
    case View::ByGroup:
    case View::ByName: {
        const auto& header = need<fw::TextArea>("txFunctionHeader");
        // The link is shown only when the header has text; setUpWebLinkForFunction applies the
        // same test again and builds the address.
        link.setVisible(!header.text().empty());
        if (link.visible()) setUpWebLinkForFunction(shownFunction(header));
        break;
    }
    case View::Constants:
        link.setVisible(false);
        break;
    case View::Formats:
        link.setVisible(!need<fw::TextArea>("txFormats").text().empty());
        if (link.visible())
            setUpFormatsWebLink(selectedFormatGroup(), need<fw::ListBox>("lsFormats").text());
        break;
    case View::Notes:
        link.setVisible(!need<fw::TextArea>("txNotes").text().empty());
        if (link.visible()) setUpNotesWebLink(need<fw::ListBox>("lsNotes").text());
        break;
    }

    // 6. to 8. The triangle shows whether a folder of the view's list is open.
    auto& triangle = need<zqTriangle>("btOpenCloseAll");
    // The triangle is enabled only for a list with folders; any other list leaves it closed.
    triangle.setEnabled(parts->hierarchical());
    if (!parts->hierarchical()) {
        triangle.setValue(false);
        return;
    }
    // Cleared so that this setValue does not make btOpenCloseAll_Action rebuild the list.
    triangle.doRunActionEvent = false;
    triangle.setValue(parts->anyFolderOpen(need<fw::ListBox>(parts->list)));
}

void wnReference::functionsByNameSelect() {
    auto& groups = need<fw::ListBox>("lsFunctionsByGroup");
    auto& names = need<fw::ListBox>("lsFunctionsByName");
    if (!groups.visible()) return;
    // No selection in the group list is carried over as no selection.
    if (groups.listIndex() == -1) {
        names.setListIndex(-1);
        return;
    }
    // A folder row's name matches no function, so the name list ends with no row selected.
    selectInNameList(groups.text());
}

void wnReference::functionsByGroupSelect() {
    auto& names = need<fw::ListBox>("lsFunctionsByName");
    auto& groups = need<fw::ListBox>("lsFunctionsByGroup");
    if (!names.visible()) return;
    if (names.listIndex() == -1) {
        groups.setListIndex(-1);
        return;
    }
    selectInGroupList(names.text());
}

void wnReference::selectInNameList(const fw::Text& name) {
    auto& names = need<fw::ListBox>("lsFunctionsByName");
    const int count = names.listCount();
    for (int i = 0; i < count; ++i) {
        if (fw::TextEquals(names.cell(i, 0), name)) {
            names.setListIndex(i);
            return;
        }
    }
    names.setListIndex(-1);
}

void wnReference::selectInGroupList(const fw::Text& name) {
    auto& groups = need<fw::ListBox>("lsFunctionsByGroup");
    const int count = groups.listCount();
    for (int i = 0; i < count; ++i) {
        // The first pass matches rows already present: folder names and the children of open
        // folders.
        if (fw::TextEquals(groups.cell(i, 0), name)) {
            groups.setListIndex(i);
            return;
        }
    }
    for (int i = 0; i < count; ++i) {
        // The second pass searches each folder's stored members. The children of folder i follow
        // it, so member k (0-based) lands at row i + k + 1; for example, member 2 of the folder at
        // row 5 is row 8.
        const int k = fw::Split(groups.cell(i, 1), ",").IndexOf(name);
        if (k >= 0) {
            groups.setExpanded(i, true);
            groups.setListIndex(i + k + 1);
            return;
        }
    }
    groups.setListIndex(-1);
}

void wnReference::selectShownFunction(fw::ListBox& list) {
    const fw::Text name = shownFunction(need<fw::TextArea>("txFunctionHeader"));
    const int row = list.listIndex();
    // A folder row shows no function, so it does not count as being on one.
    const bool onFunction = row >= 0 && !list.isFolder(row);
    if (name.empty()) {
        // A folder row shows no function either and may stay selected.
        if (onFunction) list.setListIndex(-1);
        return;
    }
    // Already on the shown function, so nothing changes.
    if (onFunction && fw::TextEquals(list.text(), name)) return;
    // The two lists are told apart by address.
    if (&list == &need<fw::ListBox>("lsFunctionsByGroup"))
        selectInGroupList(name);
    else
        selectInNameList(name);
}
