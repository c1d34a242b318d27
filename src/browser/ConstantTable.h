#pragma once

#include <vector>

namespace browser {

// One constant group: its name and its members joined by a bare "," (blanks kept).
struct ConstantGroup {
    const char* name;
    const char* members;
};

// The 64 constant groups in list order.
const std::vector<ConstantGroup>& constantTable();

} // namespace browser
