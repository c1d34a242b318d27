/*
 * Fills the constants list box from constantTable, with one folder row per group showing the group
 * name in bold and its member text beside it.
 */
#include "wnReference.h"

#include "ConstantTable.h"

void wnReference::setUpConstantList() {
    auto& list = need<fw::ListBox>("lsConstants");
    // Emptying the list first makes each new row's index equal k.
    list.deleteAllRows();
    const auto& table = browser::constantTable();
    for (std::size_t k = 0; k < table.size(); ++k) {
        const int row = static_cast<int>(k);
        list.addFolder("");
        list.setCell(row, 0, table[k].name);
        list.setCell(row, 1, table[k].members);
    }
    for (int row = 0; row < list.listCount(); ++row)
        list.setCellBold(row, 0, true);
}

void wnReference::lsConstants_Open() {
    setUpConstantList();
    need<fw::ListBox>("lsConstants").setVisible(true);
}
