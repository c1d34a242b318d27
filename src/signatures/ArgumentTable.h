#pragma once

#include "Text.h"

#include <vector>

namespace signatures {

// One argument: five texts stored exactly as shown (blanks, quotes and backslashes included).
struct ArgumentRow {
    const char* name;
    const char* type;
    const char* range;
    const char* defaultValue;
    const char* note;
};

struct ArgumentEntry {
    const char* name;
    std::vector<ArgumentRow> rows;
};

// The argument rows of the 171 script functions.
const std::vector<ArgumentEntry>& argumentTable();

// The entry stored under `name` (letter case ignored), or null.
const ArgumentEntry* argumentsOf(const fw::Text& name);

} // namespace signatures
