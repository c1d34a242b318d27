#include "ConstantTable.h"

namespace browser {

const std::vector<ConstantGroup>& constantTable() {
    static const std::vector<ConstantGroup> table = {};
    return table;
}

} // namespace browser
