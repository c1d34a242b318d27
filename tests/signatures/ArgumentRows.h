#pragma once

#include "ArgumentTable.h"

#include <array>
#include <string>
#include <vector>

namespace testdata {

// One argument row as five texts: name, type, range, default, note.
using Row = std::array<std::string, 5>;

inline std::vector<Row> rowsOf(const std::string& name) {
    std::vector<Row> rows;
    const signatures::ArgumentEntry* entry = signatures::argumentsOf(name);
    if (entry == nullptr) return rows;
    for (const signatures::ArgumentRow& r : entry->rows)
        rows.push_back({r.name, r.type, r.range, r.defaultValue, r.note});
    return rows;
}

// A range without the blanks that pad it.
inline std::string spanOf(const std::string& range) {
    const std::size_t first = range.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return range.substr(first, range.find_last_not_of(' ') - first + 1);
}

} // namespace testdata
