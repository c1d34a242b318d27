/*
 * Builds the two function lists from the group table and sends any selection in either one to
 * showFunction. The group list holds one folder per group, with its members in column 1. The name
 * list is the sorted union of those member strings, so it must be built after the group list.
 */
#include "wnReference.h"

#include "FunctionGroupTable.h"
#include "HierarchicalLists.h"

void wnReference::setUpFunctionsByGroupList() {
    auto& list = need<fw::ListBox>("lsFunctionsByGroup");
    list.deleteAllRows();
    for (int k = 1; k <= browser::functionGroupCount; ++k) {
        list.addFolder("");
        // The list was emptied and only folders are added, so row k - 1 is the folder just added.
        list.setCell(k - 1, 0, fw::NthField(browser::functionGroupNames, ",", k));
        list.setCell(k - 1, 1, browser::functionGroupMembers(k));
    }
    for (int row = 0; row < list.listCount(); ++row)
        list.setCellBold(row, 0, true);
}

void wnReference::setUpFunctionsByNameList() {
    auto& groups = need<fw::ListBox>("lsFunctionsByGroup");
    fw::TextArray names;
    // Reads column 1 of the group list as it stands, so that list must be filled first.
    for (int i = 0; i < groups.listCount(); ++i) {
        const fw::Text members = groups.cell(i, 1);
        for (int j = 1; j <= fw::CountFields(members, ","); ++j)
            names.Append(fw::NthField(members, ",", j));
    }
    names.Sort();
    auto& list = need<fw::ListBox>("lsFunctionsByName");
    // Rows are appended to the name list without emptying it first.
    for (const fw::Text& name : names.items())
        list.addRow(name);
}

void wnReference::lsFunctionsByGroup_Open() {
    setUpFunctionsByGroupList();
    need<fw::ListBox>("lsFunctionsByGroup").setVisible(true);
}

void wnReference::lsFunctionsByName_Open() {
    setUpFunctionsByNameList();
    // Filled but hidden; the group list is the one shown at start.
    need<fw::ListBox>("lsFunctionsByName").setVisible(false);
}

void wnReference::lsFunctionsByGroup_Change() {
    // The selected row's text goes on as is, a folder row's text as well.
    showFunction(need<fw::ListBox>("lsFunctionsByGroup").text());
}

void wnReference::lsFunctionsByName_Change() {
    showFunction(need<fw::ListBox>("lsFunctionsByName").text());
}

// The header is set before the web link, because setUpWebLinkForFunction checks whether the header
// text is empty.
void wnReference::showFunction(const fw::Text& name) {
    setUpFunctionHeader(name);
    setUpArguments(name);
    setUpExamples(name);
    setUpDescription(name);
    setUpWebLinkForFunction(name);
}
