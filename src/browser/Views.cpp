#include "Views.h"

#include "FunctionGroupTable.h"

namespace browser {

namespace {

const ViewParts views[] = {
    {View::ByGroup, "lsFunctionsByGroup", functionGroupCount,
     &wnReference::setUpFunctionsByGroupList},
    {View::ByName, "lsFunctionsByName", 0, nullptr},
    {View::Constants, "lsConstants", 64, &wnReference::setUpConstantList},
    {View::Formats, "lsFormats", 2, &wnReference::setUpFormatList},
    {View::Notes, "lsNotes", 0, nullptr},
};

} // namespace

const ViewParts& partsOf(View view) {
    return *viewAtRow(selectorRow(view));
}

const ViewParts* viewAtRow(int row) {
    for (const ViewParts& parts : views)
        if (selectorRow(parts.view) == row) return &parts;
    return nullptr;
}

} // namespace browser
