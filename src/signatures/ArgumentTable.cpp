/*
 * Builds the argument table on the first call by joining the entries of every function group, in
 * the order listed. Later calls return the same vector. Because lookup returns the first match, an
 * earlier group's entry would win if two entries shared a name.
 */
#include "ArgumentTable.h"

#include "ArgumentGroups.h"

namespace signatures {

const std::vector<ArgumentEntry>& argumentTable() {
    // The function-local static is built only once, and C++ makes that first build safe even when
    // several threads call at the same time.
    static const std::vector<ArgumentEntry> table = [] {
        std::vector<ArgumentEntry> all;
        for (auto part :
             {&layoutDataFormatArguments, &chartArguments, &styleBackgroundArguments,
              &movingAverageCurveFittingArguments, &axisGridArguments, &legendTitleArguments,
              &graphicsPrimitiveArguments, &barcodeOutputArguments, &dropLineErrorBarArguments}) {
            std::vector<ArgumentEntry> entries = part();
            all.insert(all.end(), entries.begin(), entries.end());
        }
        return all;
    }();
    return table;
}

} // namespace signatures
