#include "wnReference.h"

#include "HierarchicalLists.h"
#include "Label.h"
#include "PopupMenu.h"
#include "TextArea.h"

namespace {

enum View { ByGroup = 0, ByName = 1, Constants = 3, Formats = 4, Notes = 5 };

// The function the function fields show: the signature pane's text up to its first "(".
fw::Text shownFunction(const fw::TextArea& header) {
    const fw::Text& text = header.text();
    const int paren = fw::InStr(text, "(");
    return paren > 0 ? fw::Left(text, paren - 1) : text;
}

} // namespace

void wnReference::ppDispatcher_Change() {
    const int view = need<fw::PopupMenu>("ppDispatcher").listIndex();
    if (view != ByGroup && view != ByName && view != Constants && view != Formats && view != Notes)
        return;

    // 1. Carry the selected function over between the two function views. Coming from another
    // view, the function list selects the function the fields show, so the two agree.
    const bool fromFunctionView = need<fw::ListBox>("lsFunctionsByGroup").visible() ||
                                  need<fw::ListBox>("lsFunctionsByName").visible();
    if (view == ByGroup) functionsByGroupSelect();
    if (view == ByName) functionsByNameSelect();
    if ((view == ByGroup || view == ByName) && !fromFunctionView)
        selectShownFunction(
            need<fw::ListBox>(view == ByGroup ? "lsFunctionsByGroup" : "lsFunctionsByName"));

    // 2. Show the view's list and panes, hide the others.
    showHideFunctionsByGroupList(view == ByGroup);
    showHideFunctionsByNameList(view == ByName);
    showHideFunctionFields(view == ByGroup || view == ByName || view == Constants);
    showHideConstantList(view == Constants);
    showHideFormatList(view == Formats);
    showHideFormatFields(view == Formats);
    showHideNoteList(view == Notes);
    showHideNoteFields(view == Notes);

    // 3. The view's list takes the keyboard focus.
    static const char* const lists[] = {"lsFunctionsByGroup", "lsFunctionsByName", "",
                                        "lsConstants",        "lsFormats",         "lsNotes"};
    need<fw::ListBox>(lists[view]).setFocus();

    // 4. and 5. The web link for what the view shows.
    auto& link = need<fw::Label>("stWebLink");
    switch (view) {
    case ByGroup:
    case ByName: {
        const auto& header = need<fw::TextArea>("txFunctionHeader");
        link.setVisible(!header.text().empty());
        if (link.visible()) setUpWebLinkForFunction(shownFunction(header));
        break;
    }
    case Constants:
        link.setVisible(false);
        break;
    case Formats:
        link.setVisible(!need<fw::TextArea>("txFormats").text().empty());
        if (link.visible())
            setUpFormatsWebLink(selectedFormatGroup(), need<fw::ListBox>("lsFormats").text());
        break;
    case Notes:
        link.setVisible(!need<fw::TextArea>("txNotes").text().empty());
        if (link.visible()) setUpNotesWebLink(need<fw::ListBox>("lsNotes").text());
        break;
    }

    // 6. to 8. The triangle shows whether a folder of the view's list is open.
    auto& triangle = need<zqTriangle>("btOpenCloseAll");
    const bool hierarchical = view == ByGroup || view == Constants || view == Formats;
    triangle.setEnabled(hierarchical);
    if (!hierarchical) {
        triangle.setValue(false);
        return;
    }
    const int folders = view == ByGroup     ? browser::groupFolderCount
                        : view == Constants ? browser::constantFolderCount
                                            : browser::formatFolderCount;
    triangle.doRunActionEvent = false;
    triangle.setValue(need<fw::ListBox>(lists[view]).listCount() > folders);
}

void wnReference::functionsByNameSelect() {
    auto& groups = need<fw::ListBox>("lsFunctionsByGroup");
    auto& names = need<fw::ListBox>("lsFunctionsByName");
    if (!groups.visible()) return;
    if (groups.listIndex() == -1) {
        names.setListIndex(-1);
        return;
    }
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
        if (fw::TextEquals(groups.cell(i, 0), name)) {
            groups.setListIndex(i);
            return;
        }
    }
    for (int i = 0; i < count; ++i) {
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
    const bool onFunction = row >= 0 && !list.isFolder(row);
    if (name.empty()) {
        // A folder row shows no function either and may stay selected.
        if (onFunction) list.setListIndex(-1);
        return;
    }
    if (onFunction && fw::TextEquals(list.text(), name)) return;
    if (&list == &need<fw::ListBox>("lsFunctionsByGroup"))
        selectInGroupList(name);
    else
        selectInNameList(name);
}
