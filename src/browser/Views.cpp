/*
 * Lists what each selectable view is made of and finds a view by its row in ppDispatcher.
 */
#include "Views.h"

#include "ConstantTable.h"
#include "FormatGroups.h"
#include "FunctionGroupTable.h"

namespace browser {

namespace {

// There is one entry for each View value. folderCount is the row count with every folder closed:
// 17 groups, the constant table's size and 2 format groups.
const ViewParts views[] = {
    {View::ByGroup, "lsFunctionsByGroup", functionGroupCount,
     &wnReference::setUpFunctionsByGroupList},
    {View::ByName, "lsFunctionsByName", 0, nullptr},
    {View::Constants, "lsConstants", static_cast<int>(constantTable().size()),
     &wnReference::setUpConstantList},
    {View::Formats, "lsFormats", formatGroupCount, &wnReference::setUpFormatList},
    {View::Notes, "lsNotes", 0, nullptr},
};

} // namespace

const ViewParts& partsOf(View view) {
    // Never null, because every View value has an entry in the table.
    return *viewAtRow(selectorRow(view));
}

const ViewParts* viewAtRow(int row) {
    // A linear search by selector row; row 2, the separator, has no entry.
    for (const ViewParts& parts : views)
        if (selectorRow(parts.view) == row) return &parts;
    return nullptr;
}

} // namespace browser
